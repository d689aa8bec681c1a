#pragma once
// What the UI needs to know of a sprite to build an image's vertices (native size for
// preserveAspect and SetNativeSize, nine-slice borders). The sprite registry of the renderer
// installs the lookup; without one every sprite is borderless and has no native size.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace platform {

struct SpriteMetrics {
    Vector2 size{0, 0};          // pixels (= canvas units at the reference resolution)
    Vector4 border{0, 0, 0, 0};  // left, bottom, right, top in pixels
};

class SpriteMetricsProvider {
public:
    using Lookup = std::function<std::optional<SpriteMetrics>(const std::string& path)>;
    // Per thread; returns the previous lookup.
    static Lookup Set(Lookup lookup);
    static std::optional<SpriteMetrics> Find(const std::string& path);
};

}  // namespace platform
