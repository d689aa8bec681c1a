#include "platform/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "platform/core/PlatformLog.h"

namespace platform::render {

OffscreenRenderer::OffscreenRenderer(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("OffscreenRenderer: size must be positive");
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface == nullptr) throw std::runtime_error(std::string("SDL_CreateRGBSurface failed: ") + SDL_GetError());
    Attach(SDL_CreateSoftwareRenderer(_surface));
}

OffscreenRenderer::~OffscreenRenderer() {
    Detach();
    SDL_FreeSurface(_surface);
}

void OffscreenRenderer::EndFrame() { SDL_RenderPresent(Sdl()); }

std::optional<PixelImage> OffscreenRenderer::ReadPixels() {
    PixelImage image(_width, _height);
    SDL_LockSurface(_surface);
    for (int y = 0; y < _height; ++y) {
        std::memcpy(image.Data() + static_cast<std::size_t>(y) * _width,
                    static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::size_t>(y) * _surface->pitch,
                    static_cast<std::size_t>(_width) * 4);
    }
    SDL_UnlockSurface(_surface);
    return image;
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) {
    if (IMG_SavePNG(_surface, file.string().c_str()) != 0) {
        PlatformLog::Error("[Renderer] Could not write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

bool SavePng(const PixelImage& image, const std::filesystem::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.Data()), image.Width(),
                                                              image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        PlatformLog::Error(std::string("[Renderer] Could not wrap an image for PNG: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) PlatformLog::Error("[Renderer] Could not write " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace platform::render
