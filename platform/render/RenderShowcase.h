#pragma once
// A fixed scene that shows what the renderer draws: Latin and Hangul labels with rich text, the
// five balls, a card of cells with marks, fills of every kind, item icons, buttons, rotation,
// scale and canvas-group alpha. The screenshot mode renders it; the tests pin it.
#include <filesystem>

#include "platform/ui/Node.h"

namespace platform::render {

inline constexpr int SHOWCASE_WIDTH = 1080;
inline constexpr int SHOWCASE_HEIGHT = 1920;

// A root canvas (1080 x 1920 reference) holding the scene. Sets the thread's screen size.
NodePtr BuildShowcaseScene();

// Renders the scene with the software renderer and writes it as PNG; false (logged) on failure.
bool RenderShowcasePng(const std::filesystem::path& file);

}  // namespace platform::render
