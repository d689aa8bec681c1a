#pragma once
// The window's SDL events as the game's input: mouse and touches become pointer events at points of
// the game's screen (origin bottom-left, y up), which is the window's 9:16 letterbox (Letterbox.h);
// Escape and the Android back key become the back key, and the window's close, focus and size
// changes are reported to the front end.
#include <cstdint>
#include <unordered_map>

#include "app/bingo/Letterbox.h"
#include "platform/input/InputQueue.h"

union SDL_Event;

namespace app {

struct WindowChanges {
    bool quit = false;
    bool focusLost = false;
    bool focusGained = false;
    bool resized = false;
    bool exposed = false;  // the window's contents must be drawn again
    int width = 0;         // the window's size in points after a resize
    int height = 0;
    WindowBox game;  // after a resize: where the game's screen now is in the window
};

class SdlEventPump {
public:
    static constexpr int MOUSE_POINTER = -1;

    SdlEventPump(platform::InputQueue& queue, int windowWidth, int windowHeight)
        : _queue(queue),
          _width(windowWidth),
          _height(windowHeight),
          _game(FitLetterbox(windowWidth, windowHeight)) {}

    // Where the game's screen is in the window (points).
    const WindowBox& Game() const { return _game; }

    // Drains every pending SDL event.
    WindowChanges Pump();
    // One event; public for tests, which feed made-up events.
    void Translate(const SDL_Event& event, WindowChanges& changes);

private:
    platform::Vector2 WindowPoint(float x, float y) const;
    int FingerPointer(int64_t touch, int64_t finger, bool allocate);

    platform::InputQueue& _queue;
    int _width;
    int _height;
    WindowBox _game;
    // Touch fingers get pointer ids 0, 1, ... while they are down.
    std::unordered_map<int64_t, int> _fingers;
    bool _mouseDown = false;
};

}  // namespace app
