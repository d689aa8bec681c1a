#pragma once
// A vertical two-colour background on a raw image: bottomColor at the bottom, topColor at the top.
//
// The gradient is a two-texel texture sampled bilinearly with clamped edges: flat in the bottom and
// top quarters, blending between them. Our renderer samples every texture nearest, so the texture
// holds that sampling already worked out over GRADIENT_TEXELS rows; it looks the same.
#include <memory>

#include "platform/ui/RawImage.h"
#include "platform/ui/Texture2D.h"

namespace VorbelGames::UI {

class GradientBackground : public platform::Component {
public:
    static constexpr int GRADIENT_TEXELS = 256;

    std::weak_ptr<platform::RawImage> image;
    platform::Color bottomColor = platform::Color::white();
    platform::Color topColor = platform::Color::black();
    std::shared_ptr<platform::Texture2D> backgroundTexture;

    // Builds the texture for the current colours and shows it (at start; again after a change).
    void Apply();
    // The colour a bilinear, clamped 1 × 2 texture shows at height v (0 bottom … 1 top).
    static platform::Color SampleAt(platform::Color bottom, platform::Color top, float v);

protected:
    void Start() override;
};

}  // namespace VorbelGames::UI
