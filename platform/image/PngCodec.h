#pragma once
// PNG files as bytes in and out, for pictures that come from outside (downloaded icons, cached
// files). The bytes are untrusted: every entry point is a plain function over a byte span that
// fails with a reason instead of crashing, and refuses pictures too large to be an icon before
// any pixel is decoded. Fuzz targets call these functions directly.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Straight-alpha RGBA, 8 bits a channel, rows top to bottom.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width × height × 4

    bool Empty() const { return width <= 0 || height <= 0; }
};

struct PngDecodeResult {
    std::optional<RgbaImage> image;
    std::string error;  // why there is no image; empty on success
};

struct PngSize {
    int width = 0;
    int height = 0;
};

// The largest width or height accepted; anything above is refused before decoding.
inline constexpr int MAX_PNG_DIMENSION = 4096;

// Width and height as the icon cache reads them: big-endian 16-bit numbers at byte offsets 18 and
// 22 (the low halves of the header's 32-bit fields). Nullopt when the bytes are too short, lack
// the PNG signature, or give a zero or oversized dimension.
std::optional<PngSize> ReadPngHeaderSize(std::span<const uint8_t> bytes);

// Decodes any PNG colour type and depth into RGBA8: the one PNG decoder, for sprites and icons alike.
// Fails on a bad signature, a chunk that runs past the bytes or no end chunk (checked before libpng
// sees them), a corrupt stream, or a picture over `maxDimension` on either side.
PngDecodeResult DecodePng(std::span<const uint8_t> bytes, int maxDimension = MAX_PNG_DIMENSION);

// Encodes RGBA8 as a PNG file; empty on failure (an empty or inconsistent image).
std::string EncodePng(const RgbaImage& image);

}  // namespace platform
