#pragma once
// A texture made in code (gradients, downloaded icons, video frames): pixels bottom row first.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Texture2D {
    enum class FilterMode { Point, Bilinear };
    enum class WrapMode { Repeat, Clamp };

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // width × height, row 0 at the bottom
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    int version = 0;  // bump after changing pixels so renderers upload again

    Texture2D() = default;
    Texture2D(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h)) {}
    Color GetPixel(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    void SetPixel(int x, int y, Color c) { pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = c; }
};

}  // namespace platform
