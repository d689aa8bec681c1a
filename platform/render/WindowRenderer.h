#pragma once
// The desktop window: an SDL window with an accelerated, vsynced SDL_Renderer (software when no
// accelerated one exists, as under the dummy video driver).
#include <string>

#include "platform/render/SdlRendererBase.h"

struct SDL_Window;

namespace platform::render {

class WindowRenderer final : public SdlRendererBase {
public:
    // Initialises SDL's video subsystem for as long as the window lives.
    WindowRenderer(const std::string& title, int width, int height);
    ~WindowRenderer() override;

    // Output pixels (larger than the window size on high-density displays).
    int Width() const override;
    int Height() const override;
    void EndFrame() override;
    std::optional<PixelImage> ReadPixels() override;

    SDL_Window* Window() const { return _window; }
    std::uint32_t WindowId() const;
    bool IsSoftware() const { return _software; }

private:
    SDL_Window* _window = nullptr;
    bool _software = false;
};

}  // namespace platform::render
