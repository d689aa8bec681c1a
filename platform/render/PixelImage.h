#pragma once
// A CPU image in straight-alpha RGBA, 8 bits a channel, rows top to bottom: what procedural
// sprites are painted into, what textures are made from and what a frame reads back as.
#include <cstdint>
#include <vector>

namespace platform::render {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Rgba8 fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }

    Rgba8 At(int x, int y) const { return _pixels[Index(x, y)]; }
    void Set(int x, int y, Rgba8 c) { _pixels[Index(x, y)] = c; }
    const Rgba8* Data() const { return _pixels.data(); }
    Rgba8* Data() { return _pixels.data(); }
    int Pitch() const { return _width * 4; }

    // Copies `source` with its top-left corner at (x, y), clipped, replacing the pixels.
    void Blit(const PixelImage& source, int x, int y);

    bool operator==(const PixelImage&) const = default;

private:
    // Inline: sprites and glyphs are read and written pixel by pixel.
    std::size_t Index(int x, int y) const {
        if (x < 0 || y < 0 || x >= _width || y >= _height) [[unlikely]]
            OutOfRange(x, y);
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }
    [[noreturn]] void OutOfRange(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Rgba8> _pixels;
};

}  // namespace platform::render
