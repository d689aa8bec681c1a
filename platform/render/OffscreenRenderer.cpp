/*
 * Gives SDL's software renderer a memory surface as its target, and moves pixel images to and from
 * PNG files. A frame is finished by EndFrame, after which ReadPixels copies the surface and the
 * member SavePng hands that copy to the free one. The free SavePng and LoadPng need no renderer
 * and report failure through the log and their return value.
 */
#include "platform/render/OffscreenRenderer.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"
#include "platform/image/PngCodec.h"
#include "platform/render/SurfaceImage.h"

namespace platform::render {

OffscreenRenderer::OffscreenRenderer(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("OffscreenRenderer: size must be positive");
    // A screen has no alpha: without one in the surface, SDL's blending keeps every pixel opaque.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (_surface == nullptr)
        throw std::runtime_error(std::string("SDL_CreateRGBSurface failed: ") + SDL_GetError());
    Attach(SDL_CreateSoftwareRenderer(_surface));
}

OffscreenRenderer::~OffscreenRenderer() {
    // The SDL renderer draws into the surface, so it is detached before the surface is freed.
    Detach();
    SDL_FreeSurface(_surface);
}

void OffscreenRenderer::EndFrame() {
    EndArea();
    // SDL may queue draw commands; presenting flushes them, so the surface is complete only after
    // this.
    SDL_RenderPresent(Sdl());
}

std::optional<PixelImage> OffscreenRenderer::ReadPixels() {
    std::optional<PixelImage> image = SurfaceToImage(_surface);
    if (!image) PlatformLog::Error(std::string("[Renderer] Could not read the frame: ") + SDL_GetError());
    return image;
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) {
    const std::optional<PixelImage> frame = ReadPixels();
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return frame && render::SavePng(*frame, file);
}

bool SavePng(const PixelImage& image, const std::filesystem::path& file) {
    RgbaImage rgba{image.Width(), image.Height(), {}};
    const auto* bytes = reinterpret_cast<const uint8_t*>(image.Data());
    // Rgba8 is four single bytes in r, g, b, a order, so the pixels copy as raw bytes: 1080 x 1920
    // gives 8,294,400. Widening the width first keeps the product out of int range trouble.
    rgba.rgba.assign(bytes, bytes + static_cast<size_t>(image.Width()) * image.Height() * sizeof(Rgba8));
    const std::string png = EncodePng(rgba);
    if (png.empty()) {
        PlatformLog::Error("[Renderer] Could not encode " + file.string() + " as PNG (an empty image?)");
        return false;
    }
    // The optional carries the error text, so an empty one means success.
    if (const std::optional<std::string> error = WriteWholeFile(file, png)) {
        PlatformLog::Error("[Renderer] Could not save the PNG: " + *error);
        return false;
    }
    return true;
}

std::optional<PixelImage> LoadPng(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadWholeFile(file, MAX_PNG_FILE_BYTES);
    if (!bytes) {
        PlatformLog::Warning("[Renderer] Could not read " + file.string() + ": missing, unreadable or over " +
                             std::to_string(MAX_PNG_FILE_BYTES) + " bytes");
        return std::nullopt;
    }
    PngDecodeResult decoded = DecodePng({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
    if (!decoded.image) {
        PlatformLog::Warning("[Renderer] Could not read " + file.string() + ": " + decoded.error);
        return std::nullopt;
    }
    PixelImage image(decoded.image->width, decoded.image->height);
    // The length comes from the decoded buffer, so this relies on the decoder returning width *
    // height * 4 bytes.
    std::memcpy(image.Data(), decoded.image->rgba.data(), decoded.image->rgba.size());
    return image;
}

}  // namespace platform::render
