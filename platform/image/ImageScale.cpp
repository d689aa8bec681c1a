/*
 * Resizes an RGBA picture by mapping each target pixel back into the source and blending the four
 * texels around that point. The blend runs along x on two rows, then along y between them, for
 * each channel on its own, alpha included.
 */
#include "platform/image/ImageScale.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float Channel(const RgbaImage& s, int x, int y, int c) {
    // Clamping repeats the edge texels, since the sampler asks for columns and rows one step
    // outside the picture.
    x = std::clamp(x, 0, s.width - 1);
    y = std::clamp(y, 0, s.height - 1);
    return s.rgba[(static_cast<size_t>(y) * static_cast<size_t>(s.width) + static_cast<size_t>(x)) * 4 +
                  static_cast<size_t>(c)];
}

}  // namespace

RgbaImage ScaleBilinear(const RgbaImage& source, int width, int height) {
    RgbaImage out;
    // An empty source or a target without area gives an empty picture.
    if (source.Empty() || width <= 0 || height <= 0) return out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        // Texel centres at half-integers, as a GPU's bilinear sampler places them.
        const float sy =
            static_cast<float>(y) / static_cast<float>(height) * static_cast<float>(source.height) - 0.5f;
        const int y0 = static_cast<int>(std::floor(sy));
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float sx =
                static_cast<float>(x) / static_cast<float>(width) * static_cast<float>(source.width) - 0.5f;
            // Floor, not a plain cast, because sx can be negative. Scaling width 2 to 4, x = 0
            // gives sx = -0.5, x0 = -1 and fx = 0.5, and both neighbours clamp to column 0; x = 2
            // gives sx = 0.5, an even mix of columns 0 and 1.
            const int x0 = static_cast<int>(std::floor(sx));
            const float fx = sx - static_cast<float>(x0);
            for (int c = 0; c < 4; ++c) {
                const float top = Channel(source, x0, y0, c) * (1 - fx) + Channel(source, x0 + 1, y0, c) * fx;
                const float bottom =
                    Channel(source, x0, y0 + 1, c) * (1 - fx) + Channel(source, x0 + 1, y0 + 1, c) * fx;
                const float v = top * (1 - fy) + bottom * fy;
                out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
                         static_cast<size_t>(c)] = static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
            }
        }
    }
    return out;
}

}  // namespace platform
