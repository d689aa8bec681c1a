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

// Writes an image as PNG through platform::EncodePng (platform/image); false (and a logged error) on
// failure.
bool SavePng(const PixelImage& image, const std::filesystem::path& file);
// Files above this size are not read.
constexpr size_t MAX_PNG_FILE_BYTES = size_t{64} * 1024 * 1024;

// Reads a PNG file through platform::DecodePng (platform/image); none, and a logged warning with the
// decoder's reason, when it cannot be read or decoded.
std::optional<PixelImage> LoadPng(const std::filesystem::path& file);

}  // namespace platform::render
