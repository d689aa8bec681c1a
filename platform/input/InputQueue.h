#pragma once
// The queue of raw input of one application: pointer down / move / up / cancel and mouse wheel at
// screen points and the device's back key. The window front end fills it from its window's events, scripted
// sources (tests, bots) fill it the same way; the input module drains it once per frame.
//
// Screen points are pixels with the origin at the bottom-left corner and y up; a window front end
// converts its top-left, y-down coordinates with WindowToScreen.
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class InputEventType { PointerDown, PointerMove, PointerUp, PointerCancel, BackKey, Scroll };

struct InputEvent {
    InputEvent() = default;
    InputEvent(InputEventType t, int pointer, Vector2 at, Vector2 wheel = {})
        : type(t), pointerId(pointer), position(at), scrollDelta(wheel) {}

    InputEventType type = InputEventType::PointerMove;
    int pointerId = 0;  // below 0: the mouse; 0 and above: touches
    Vector2 position;
    Vector2 scrollDelta;  // Scroll: wheel notches, y > 0 away from the user
    bool operator==(const InputEvent&) const = default;
};

class InputQueue {
public:
    void Push(const InputEvent& e) { _events.push_back(e); }
    void PushPointerDown(int pointerId, Vector2 position) {
        Push({InputEventType::PointerDown, pointerId, position});
    }
    void PushPointerMove(int pointerId, Vector2 position) {
        Push({InputEventType::PointerMove, pointerId, position});
    }
    void PushPointerUp(int pointerId, Vector2 position) {
        Push({InputEventType::PointerUp, pointerId, position});
    }
    void PushPointerCancel(int pointerId) { Push({InputEventType::PointerCancel, pointerId, {}}); }
    void PushBackKey() { Push({InputEventType::BackKey, 0, {}}); }
    void PushScroll(int pointerId, Vector2 position, Vector2 delta) {
        Push({InputEventType::Scroll, pointerId, position, delta});
    }

    // Everything queued so far, oldest first; the queue is empty afterwards.
    std::vector<InputEvent> Drain();
    size_t Count() const { return _events.size(); }
    bool Empty() const { return _events.empty(); }
    void Clear() { _events.clear(); }

    // A window point (origin top-left, y down) as a screen point.
    static Vector2 WindowToScreen(float x, float y, int screenHeight) {
        return {x, static_cast<float>(screenHeight) - y};
    }

private:
    std::vector<InputEvent> _events;
};

}  // namespace platform
