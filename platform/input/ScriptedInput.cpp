/*
 * Keeps scripted events in a deque ordered by due frame and releases the due ones on each pump.
 * The gestures all go through Queue, which adds the pump counter to a relative delay, so a delay
 * of 0 means the next Pump.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

#include "platform/ui/Node.h"

namespace platform {

void ScriptedInput::Queue(const InputEvent& e, int delayFrames) {
    const long frame = _pumps + std::max(0, delayFrames);
    // upper_bound lands after entries of the same frame, so a tap held for 0 frames still sends
    // down before up.
    auto at = std::upper_bound(_pending.begin(), _pending.end(), frame, [](long f, const Timed& t) { return f < t.frame; });
    _pending.insert(at, Timed{frame, e});
}

void ScriptedInput::Tap(Vector2 screenPoint, int pointerId, int holdFrames) {
    Queue({InputEventType::PointerDown, pointerId, screenPoint}, 0);
    Queue({InputEventType::PointerUp, pointerId, screenPoint}, std::max(0, holdFrames));
}

void ScriptedInput::TapNode(const Node& node, int pointerId, int holdFrames) { Tap(ScreenCenterOf(node), pointerId, holdFrames); }

void ScriptedInput::Drag(Vector2 from, Vector2 to, int frames, int pointerId) {
    frames = std::max(1, frames);
    Queue({InputEventType::PointerDown, pointerId, from}, 0);
    for (int i = 1; i <= frames; ++i)
        Queue({InputEventType::PointerMove, pointerId, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))}, i);
    // Shares its frame with the last move but is queued after it: frames = 2 gives down at 0,
    // halfway at 1, then `to` and up at 2.
    Queue({InputEventType::PointerUp, pointerId, to}, frames);
}

void ScriptedInput::BackKey() { Queue({InputEventType::BackKey, 0, {}}, 0); }

void ScriptedInput::Pump(InputQueue& queue) {
    while (!_pending.empty() && _pending.front().frame <= _pumps) {
        queue.Push(_pending.front().event);
        _pending.pop_front();
    }
    ++_pumps;
}

Vector2 ScriptedInput::ScreenCenterOf(const Node& node) {
    const auto corners = node.Transform().GetWorldCorners();
    return (corners[0] + corners[2]) / 2;
}

}  // namespace platform
