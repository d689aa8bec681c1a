#pragma once
// The game's screen is 9:16 whatever the window's shape: it is drawn as the largest 9:16 area
// centred in the window, with bars on the other two sides, and a click is mapped through the same
// box so that it lands where the buttons are drawn. The window's default size comes from the
// display's usable area (without panels and docks), at 9:16.
#include "platform/core/Math.h"

namespace app {

inline constexpr int GAME_ASPECT_WIDTH = 9;
inline constexpr int GAME_ASPECT_HEIGHT = 16;

// Window points (origin top-left, y down).
struct WindowBox {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const WindowBox&) const = default;
};

// The largest 9:16 box centred in a window of this size (at least one point each way).
WindowBox FitLetterbox(int windowWidth, int windowHeight);
// The same box in the window's output pixels, which high-density displays make larger.
WindowBox ScaleBox(const WindowBox& box, int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
// A window point as a point of the game's screen (points, origin bottom-left, y up).
platform::Vector2 WindowToGame(const WindowBox& box, float x, float y);

// A 9:16 window filling most of the usable area's height (narrow areas: its width), centred in it;
// `width` or `height` when given (0: not given) fix it, the other side following at 9:16.
WindowBox DefaultWindowBox(const WindowBox& usable, int width = 0, int height = 0);

}  // namespace app
