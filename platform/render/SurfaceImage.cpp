/*
 * Converts an SDL surface to RGBA bytes through a temporary surface, which is freed here once its
 * rows are copied.
 */
#include "platform/render/SurfaceImage.h"

#include <SDL.h>

#include <cstring>

namespace platform::render {

std::optional<PixelImage> SurfaceToImage(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return std::nullopt;
    PixelImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied by row because SDL's pitch may include padding after the pixels, while the
        // image's rows are w pixels apart.
        std::memcpy(
            image.Data() + static_cast<std::size_t>(y) * rgba->w,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * sizeof(Rgba8));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace platform::render
