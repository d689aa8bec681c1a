#include "platform/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/PlatformLog.h"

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
    Detach();
    SDL_FreeSurface(_surface);
}

void OffscreenRenderer::EndFrame() {
    EndArea();
    SDL_RenderPresent(Sdl());
}

std::optional<PixelImage> OffscreenRenderer::ReadPixels() {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        PlatformLog::Error(std::string("[Renderer] Could not read the frame: ") + SDL_GetError());
        return std::nullopt;
    }
    PixelImage image(_width, _height);
    SDL_LockSurface(rgba);
    for (int y = 0; y < _height; ++y) {
        std::memcpy(
            image.Data() + static_cast<std::size_t>(y) * _width,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(_width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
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
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.Data()), image.Width(), image.Height(),
                                           32, image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        PlatformLog::Error(std::string("[Renderer] Could not wrap an image for PNG: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) PlatformLog::Error("[Renderer] Could not write " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

namespace {

uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

// The picture size from the PNG signature and header chunk, read before anything is decoded, once
// every chunk is seen to lie within the bytes and an end chunk closes them. The decoder trusts a
// chunk's announced length and would otherwise read (and checksum) gigabytes past a short file.
std::optional<std::pair<uint32_t, uint32_t>> PngSize(std::span<const uint8_t> bytes) {
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 33 || std::memcmp(bytes.data(), SIGNATURE, 8) != 0 || BigEndian32(bytes, 8) != 13 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    size_t at = 8;
    while (true) {
        if (bytes.size() - at < 12) return std::nullopt;
        const uint64_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - 12) return std::nullopt;
        const bool end = std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0;
        at += static_cast<size_t>(length) + 12;
        if (end) break;
    }
    return std::pair{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

std::optional<PixelImage> FromSurface(SDL_Surface* loaded) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return std::nullopt;
    PixelImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            reinterpret_cast<const Rgba8*>(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
        std::copy(row, row + rgba->w, image.Data() + static_cast<std::size_t>(y) * rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

std::optional<PixelImage> DecodePng(std::span<const uint8_t> bytes, const std::string& what) {
    if (bytes.size() > MAX_PNG_FILE_BYTES) {
        PlatformLog::Warning("[Renderer] Could not read " + what + ": over " +
                             std::to_string(MAX_PNG_FILE_BYTES) + " bytes");
        return std::nullopt;
    }
    const auto size = PngSize(bytes);
    if (!size) {
        PlatformLog::Warning("[Renderer] Could not read " + what + ": not a whole PNG");
        return std::nullopt;
    }
    if (size->first == 0 || size->second == 0 || uint64_t{size->first} * size->second > MAX_DECODED_PIXELS) {
        PlatformLog::Warning("[Renderer] Could not read " + what + ": a picture of " +
                             std::to_string(size->first) + " x " + std::to_string(size->second) +
                             " pixels is over the limit of " + std::to_string(MAX_DECODED_PIXELS) +
                             " pixels");
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = source ? IMG_LoadPNG_RW(source) : nullptr;
    if (source) SDL_RWclose(source);
    if (loaded == nullptr) {
        PlatformLog::Warning("[Renderer] Could not read " + what + ": " + IMG_GetError());
        return std::nullopt;
    }
    return FromSurface(loaded);
}

std::optional<PixelImage> LoadPng(const std::filesystem::path& file) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(file, ec);
    if (ec || bytes > MAX_PNG_FILE_BYTES) {
        PlatformLog::Warning(
            "[Renderer] Could not read " + file.string() + ": " +
            (ec ? ec.message() : "the file is over " + std::to_string(MAX_PNG_FILE_BYTES) + " bytes"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> data(static_cast<size_t>(bytes));
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) {
        PlatformLog::Warning("[Renderer] Could not read " + file.string());
        return std::nullopt;
    }
    return DecodePng(data, file.string());
}

}  // namespace platform::render
