/*
 * Builds pixel buffers, copies blocks between them and raises the error for a pixel outside the
 * image. The constructor sizes the buffer to width * height in row order, and Blit depends on that
 * layout because it copies rows through pointers, past the index check.
 */
#include "platform/render/PixelImage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::render {

PixelImage::PixelImage(int width, int height, Rgba8 fill) : _width(width), _height(height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("PixelImage: negative size " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    // Widened before multiplying, so a large image does not overflow int. A zero side is allowed
    // and gives an empty image.
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void PixelImage::OutOfRange(int x, int y) const {
    throw std::out_of_range("PixelImage: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") outside " + std::to_string(_width) + "x" + std::to_string(_height));
}

void PixelImage::Blit(const PixelImage& source, int x, int y) {
    // Clips to the target: a 10 wide source at x = -3 on a 100 wide image gives x0 = 0 and x1 = 7,
    // so each row copies 7 pixels from source column 3.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(_width, x + source.Width()), y1 = std::min(_height, y + source.Height());
    for (int row = y0; row < y1; ++row) {
        const Rgba8* from = source.Data() + static_cast<std::size_t>(row - y) * source.Width() + (x0 - x);
        std::copy(from, from + (x1 - x0), _pixels.data() + static_cast<std::size_t>(row) * _width + x0);
    }
}

}  // namespace platform::render
