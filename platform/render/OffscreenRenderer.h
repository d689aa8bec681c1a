#pragma once
// Draws with SDL's software renderer into a memory surface: identical pixels run to run, so
// screenshots and golden images come from here.
#include <filesystem>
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

    // Writes the surface as PNG; false (and a logged error) when the file cannot be written.
    bool SavePng(const std::filesystem::path& file);

private:
    int _width;
    int _height;
    SDL_Surface* _surface = nullptr;
};

// Writes an image as PNG through SDL_image; false (and a logged error) on failure.
bool SavePng(const PixelImage& image, const std::filesystem::path& file);

}  // namespace platform::render
