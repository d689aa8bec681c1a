#pragma once
// Turns SDL's events into the application's: mouse and touch into pointer events on the input
// queue (screen pixels, origin bottom-left), Escape and the Android back key into the back key,
// closing the window into a quit request, focus lost and gained (and the mobile background
// events) into application pause and resume, and resizes into the screen size. It is an input
// source, so the input module pumps it at the start of every frame.
#include <functional>
#include <map>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/input/InputModule.h"

union SDL_Event;

namespace platform::render {

class WindowRenderer;

class SdlEventPump final : public IInputSource {
public:
    // Follows the window's size; the screen is its renderer's output.
    SdlEventPump(MainLoop& loop, WindowRenderer& window);
    // A fixed window whose points are screen pixels (no window of its own: tests, tools).
    SdlEventPump(MainLoop& loop, int windowWidth, int windowHeight);
    ~SdlEventPump() override;
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // Every pending SDL event, translated.
    void Pump(InputQueue& queue) override;
    void Translate(const SDL_Event& event, InputQueue& queue);

    // Mouse buttons as pointer ids, as engines number them.
    static constexpr int MOUSE_LEFT = -1;
    static constexpr int MOUSE_RIGHT = -2;
    static constexpr int MOUSE_MIDDLE = -3;

private:
    struct Sizes {
        Vector2 window;
        Vector2 screen;
    };
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromTouch(float x, float y) const;
    int TouchId(long long finger, bool allocate);
    void SetFocus(bool focused, InputQueue& queue);
    void RefreshScreen();

    MainLoop& _loop;
    std::function<Sizes()> _sizes;
    Sizes _current;
    std::map<long long, int> _touches;  // SDL finger id to pointer id
    std::vector<int> _pressed;          // pointers down now
};

}  // namespace platform::render
