#pragma once
// The one copy of an SDL surface's pixels into a PixelImage, whatever the surface's format.
#include <optional>

#include "platform/render/PixelImage.h"

struct SDL_Surface;

namespace platform::render {

// The surface as straight RGBA8, rows top to bottom; none when SDL cannot convert it. The caller
// keeps (and frees) the surface.
std::optional<PixelImage> SurfaceToImage(SDL_Surface* surface);

}  // namespace platform::render
