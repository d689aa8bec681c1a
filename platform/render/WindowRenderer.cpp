#include "platform/render/WindowRenderer.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/core/PlatformLog.h"

namespace platform::render {

WindowRenderer::WindowRenderer(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("SDL window could not be created: ") + SDL_GetError());
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        PlatformLog::Warning(std::string("[Renderer] No accelerated renderer (") + SDL_GetError() +
                             "), drawing in software");
        renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        _software = true;
    }
    Attach(renderer);
}

WindowRenderer::~WindowRenderer() {
    Detach();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int WindowRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Sdl(), &w, &h);
    return w;
}

int WindowRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Sdl(), &w, &h);
    return h;
}

std::uint32_t WindowRenderer::WindowId() const { return SDL_GetWindowID(_window); }

void WindowRenderer::EndFrame() { SDL_RenderPresent(Sdl()); }

std::optional<PixelImage> WindowRenderer::ReadPixels() {
    PixelImage image(Width(), Height());
    if (SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0) {
        PlatformLog::Error(std::string("[Renderer] Could not read the window's pixels: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

}  // namespace platform::render
