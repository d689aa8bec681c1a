/*
 * Translates SDL events into pointer and back-key entries on the input queue and gathers window
 * changes for the caller. Pump drains the pending events in order; Translate handles one at a time
 * and maps positions through the current letterbox. The mouse has a fixed pointer id, while
 * fingers borrow small ids from a map for as long as they are down.
 */
#include "app/bingo/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

namespace app {

namespace {

bool IsBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

// Joins the touch device and the finger into one map key, since SDL's finger ids belong to a
// device.
int64_t FingerKey(int64_t touch, int64_t finger) {
    return touch * 1000003 + finger;
}

}  // namespace

// Merges all pending events into one result: flags stay set once raised, and of several resizes
// the last size wins.
WindowChanges SdlEventPump::Pump() {
    WindowChanges changes;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Translate(event, changes);
    return changes;
}

platform::Vector2 SdlEventPump::WindowPoint(float x, float y) const {
    return WindowToGame(_game, x, y);
}

// Hands out the lowest id not in use: with fingers 0 and 1 down, lifting 0 lets the next finger
// take 0 again. Without permission to allocate, an unknown finger yields -2, which the caller
// drops.
int SdlEventPump::FingerPointer(int64_t touch, int64_t finger, bool allocate) {
    const int64_t key = FingerKey(touch, finger);
    if (auto it = _fingers.find(key); it != _fingers.end()) return it->second;
    if (!allocate) return -2;
    int id = 0;
    while (
        std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& entry) { return entry.second == id; }))
        ++id;
    _fingers[key] = id;
    return id;
}

void SdlEventPump::Translate(const SDL_Event& e, WindowChanges& changes) {
    switch (e.type) {
        case SDL_QUIT:
            changes.quit = true;
            return;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key counts as one press.
            if (IsBackKey(e.key.keysym.sym) && e.key.repeat == 0) _queue.PushBackKey();
            return;
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as fingers; their mouse copies would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            _mouseDown = true;
            _queue.PushPointerDown(
                MOUSE_POINTER, WindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return;
        case SDL_MOUSEBUTTONUP:
            // Filters exactly as the press does, so that only releases of accepted presses get
            // through.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            _mouseDown = false;
            _queue.PushPointerUp(MOUSE_POINTER,
                                 WindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            _queue.PushPointerMove(
                MOUSE_POINTER, WindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            // Only a touch-down may claim an id; a motion or release whose start was not seen is
            // ignored.
            const int id = FingerPointer(e.tfinger.touchId, e.tfinger.fingerId, down);
            if (id < 0) return;
            // SDL reports finger positions as fractions of the window, so they are scaled to
            // points first: 0.5 in a window 600 wide is 300.
            const auto point = WindowPoint(e.tfinger.x * static_cast<float>(_width),
                                           e.tfinger.y * static_cast<float>(_height));
            if (down) {
                _queue.PushPointerDown(id, point);
            } else if (e.type == SDL_FINGERMOTION) {
                _queue.PushPointerMove(id, point);
            } else {
                _queue.PushPointerUp(id, point);
                // The id is freed only after the release is queued under it.
                _fingers.erase(FingerKey(e.tfinger.touchId, e.tfinger.fingerId));
            }
            return;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    changes.focusLost = true;
                    // A press held while the window loses the mouse never sees its release.
                    if (_mouseDown) _queue.PushPointerCancel(MOUSE_POINTER);
                    // Cleared so that losing focus again does not cancel the same press twice.
                    _mouseDown = false;
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    changes.focusGained = true;
                    return;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                    changes.exposed = true;
                    return;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    _width = e.window.data1;
                    _height = e.window.data2;
                    // Updated at once, so that later events of the same Pump already map through
                    // the new box.
                    _game = FitLetterbox(_width, _height);
                    changes.resized = true;
                    changes.width = _width;
                    changes.height = _height;
                    changes.game = _game;
                    return;
                default:
                    return;
            }
        default:
            return;
    }
}

}  // namespace app
