/*
 * Opens an SDL window with a renderer and shows finished frames in it, optionally confined to a
 * content area. That area is applied as SDL's viewport and also answers Width and Height, so
 * callers size their drawing to it. Each frame sets the viewport again before the base class
 * begins drawing, and EndFrame presents the result.
 */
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
    // The destructor does not run when a constructor throws, so the subsystems started above are
    // released here.
    if (_window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("SDL window could not be created: ") + SDL_GetError());
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        PlatformLog::Warning(std::string("[Renderer] No accelerated renderer (") + SDL_GetError() +
                             "), drawing in software");
        renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    Attach(renderer);
    // SDL_RENDER_DRIVER=software gives the software renderer whatever was asked.
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Detach runs while the window still exists, because an SDL renderer belongs to its window.
WindowRenderer::~WindowRenderer() {
    Detach();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last SDL user also lets go of what SDL's start-up took (its D-Bus connection).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Asks SDL on each call, so a resize shows at once. The answer is in output pixels, which can
// outnumber window units on a high-density display.
int WindowRenderer::Width() const {
    if (_content) return _content->width;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Sdl(), &w, &h);
    return w;
}

int WindowRenderer::Height() const {
    if (_content) return _content->height;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Sdl(), &w, &h);
    return h;
}

// Takes effect at once and is kept, so later frames can apply it again.
void WindowRenderer::SetContentArea(int x, int y, int width, int height) {
    _content = Area{x, y, width, height};
    ApplyContentArea();
}

void WindowRenderer::ClearContentArea() {
    _content.reset();
    ApplyContentArea();
}

void WindowRenderer::ApplyContentArea() {
    if (!_content) {
        // A null rectangle makes the viewport the whole output.
        SDL_RenderSetViewport(Sdl(), nullptr);
        return;
    }
    const SDL_Rect area{_content->x, _content->y, _content->width, _content->height};
    SDL_RenderSetViewport(Sdl(), &area);
}

void WindowRenderer::BeginFrame(Color clear) {
    // SDL puts the viewport back to the whole window when the window's size changes.
    ApplyContentArea();
    SdlRendererBase::BeginFrame(clear);
}

void WindowRenderer::BeginPartialFrame() {
    ApplyContentArea();
    SdlRendererBase::BeginPartialFrame();
}

std::uint32_t WindowRenderer::WindowId() const {
    return SDL_GetWindowID(_window);
}

void WindowRenderer::EndFrame() {
    EndArea();
    SDL_RenderPresent(Sdl());
}

// Returns the whole window even when a content area is set, so the image can be larger than Width
// and Height say.
std::optional<PixelImage> WindowRenderer::ReadPixels() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Sdl(), &w, &h);
    PixelImage image(w, h);
    // SDL reads within the viewport; the whole window is wanted.
    SDL_RenderSetViewport(Sdl(), nullptr);
    const int read =
        SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch());
    // Put back before the result is checked, so a failed read restores the content area too.
    ApplyContentArea();
    if (read != 0) {
        PlatformLog::Error(std::string("[Renderer] Could not read the window's pixels: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

}  // namespace platform::render
