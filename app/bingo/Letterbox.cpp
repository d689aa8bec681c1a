/*
 * Computes the game's 9:16 area inside a window and converts between the coordinate systems around
 * it. FitLetterbox yields the box in window points; ScaleBox carries it to output pixels for
 * drawing and WindowToGame maps clicks through it, so both must start from the same box.
 */
#include "app/bingo/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Room for the window's title bar and frame, which the usable area does not leave out.
constexpr double DEFAULT_FILL = 0.9;

// Rounds to the nearest point and never gives zero: a height of 1000 gives 562.5, so 563.
int WidthFor(int height) {
    return std::max(1,
                    static_cast<int>(std::lround(height * GAME_ASPECT_WIDTH / double(GAME_ASPECT_HEIGHT))));
}
int HeightFor(int width) {
    return std::max(1, static_cast<int>(std::lround(width * GAME_ASPECT_HEIGHT / double(GAME_ASPECT_WIDTH))));
}

}  // namespace

WindowBox FitLetterbox(int windowWidth, int windowHeight) {
    windowWidth = std::max(1, windowWidth);
    windowHeight = std::max(1, windowHeight);
    WindowBox box;
    // Wider than 9:16: bars left and right; narrower: above and below.
    if (static_cast<long>(windowWidth) * GAME_ASPECT_HEIGHT >=
        static_cast<long>(windowHeight) * GAME_ASPECT_WIDTH) {
        // A 1920 x 1080 window keeps its height, gets a width of 608 (from 607.5) and x = 656.
        box.height = windowHeight;
        box.width = std::min(windowWidth, WidthFor(windowHeight));
    } else {
        box.width = windowWidth;
        box.height = std::min(windowHeight, HeightFor(windowWidth));
    }
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

WindowBox ScaleBox(const WindowBox& box, int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // With no window size there is no scale to compute, so the box comes back unchanged.
    if (windowWidth <= 0 || windowHeight <= 0) return box;
    const double sx = static_cast<double>(pixelWidth) / windowWidth,
                 sy = static_cast<double>(pixelHeight) / windowHeight;
    auto scale = [](int v, double s) { return static_cast<int>(std::lround(v * s)); };
    return {scale(box.x, sx), scale(box.y, sy), std::max(1, scale(box.width, sx)),
            std::max(1, scale(box.height, sy))};
}

platform::Vector2 WindowToGame(const WindowBox& box, float x, float y) {
    // Flips y: the box's top edge maps to its height, its bottom edge to 0. Points on the bars
    // fall outside that range and are not clamped.
    return {x - static_cast<float>(box.x), static_cast<float>(box.height) - (y - static_cast<float>(box.y))};
}

WindowBox DefaultWindowBox(const WindowBox& usable, int width, int height) {
    WindowBox box;
    if (width > 0 || height > 0) {
        // When both sides are given, both are kept, even if they are not 9:16.
        box.width = width > 0 ? width : WidthFor(height);
        box.height = height > 0 ? height : HeightFor(width);
    } else {
        const WindowBox fit = FitLetterbox(static_cast<int>(usable.width * DEFAULT_FILL),
                                           static_cast<int>(usable.height * DEFAULT_FILL));
        box.width = fit.width;
        box.height = fit.height;
    }
    box.x = usable.x + (usable.width - box.width) / 2;
    // A window taller than the area starts at its top edge, not above it.
    box.y = usable.y + std::max(0, (usable.height - box.height) / 2);
    return box;
}

}  // namespace app
