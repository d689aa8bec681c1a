#pragma once
// Draws with SDL's software renderer into a memory surface: identical pixels run to run, so
// screenshots and golden images come from here.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/render/SdlRendererBase.h"

struct SDL_Surface;

namespace platform::render {

class OffscreenRenderer final : public SdlRendererBase {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer() override;

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void EndFrame() override;
    std::optional<PixelImage> ReadPixels() override;
    // The surface holds the last frame until the next draws over it.
    bool KeepsFrame() const override { return true; }

    // Writes the surface as PNG; false (and a logged error) when the file cannot be written.
    bool SavePng(const std::filesystem::path& file);

private:
    int _width;
    int _height;
    SDL_Surface* _surface = nullptr;
};

// Writes an image as PNG through SDL_image; false (and a logged error) on failure.
bool SavePng(const PixelImage& image, const std::filesystem::path& file);
// Pictures above this many pixels (64 MiB of RGBA) are refused before decoding: a small file can
// announce a huge picture.
constexpr size_t MAX_DECODED_PIXELS = size_t{4096} * 4096;
// Files above this size are not read.
constexpr size_t MAX_PNG_FILE_BYTES = size_t{64} * 1024 * 1024;

// Reads a PNG file; none (and a logged warning) when it cannot be read, is not a whole PNG (every
// chunk within the file, an end chunk), announces more than MAX_DECODED_PIXELS or does not decode.
std::optional<PixelImage> LoadPng(const std::filesystem::path& file);
// The same for PNG bytes in memory (a download); `what` names them in the warning.
std::optional<PixelImage> DecodePng(std::span<const uint8_t> bytes, const std::string& what = "image data");

}  // namespace platform::render
