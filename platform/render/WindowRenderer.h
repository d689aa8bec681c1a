#pragma once
// The desktop window: an SDL window with an accelerated, vsynced SDL_Renderer (software when no
// accelerated one exists, as under the dummy video driver).
#include <optional>
#include <string>

#include "platform/render/SdlRendererBase.h"

struct SDL_Window;

namespace platform::render {

class WindowRenderer final : public SdlRendererBase {
public:
    // Initialises SDL's video subsystem for as long as the window lives.
    WindowRenderer(const std::string& title, int width, int height);
    ~WindowRenderer() override;

    // Output pixels (larger than the window size on high-density displays): the content area's
    // size when one is set, else the window's.
    int Width() const override;
    int Height() const override;
    void BeginFrame(Color clear) override;
    void BeginPartialFrame() override;
    void EndFrame() override;
    // The software renderer draws into the window's surface, which lasts from frame to frame; an
    // accelerated one's back buffer does not.
    bool KeepsFrame() const override { return _software; }
    // The whole window, bars and all.
    std::optional<PixelImage> ReadPixels() override;

    // Draws into this part of the window only (output pixels, origin top-left), as when the game's
    // screen is letterboxed in a window of another shape; the rest keeps the clear colour.
    void SetContentArea(int x, int y, int width, int height);
    void ClearContentArea();

    SDL_Window* Window() const { return _window; }
    std::uint32_t WindowId() const;
    bool IsSoftware() const { return _software; }

private:
    struct Area {
        int x, y, width, height;
    };
    void ApplyContentArea();

    SDL_Window* _window = nullptr;
    bool _software = false;
    std::optional<Area> _content;
};

}  // namespace platform::render
