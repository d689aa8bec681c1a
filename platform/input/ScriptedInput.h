#pragma once
// A scripted player: taps, drags and back-key presses queued on frames from now, pumped into the
// input queue by the input module like any other source. Tests and bots press exactly where a
// finger would, so everything the hit test decides (blocking overlays, disabled groups) applies.
#include <deque>

#include "platform/core/Math.h"
#include "platform/input/InputModule.h"

namespace platform {

class Node;

class ScriptedInput : public IInputSource {
public:
    // Down on the next frame, up `holdFrames` frames later.
    void Tap(Vector2 screenPoint, int pointerId = 0, int holdFrames = 1);
    // A tap at the centre of the node's rect as it is now.
    void TapNode(const Node& node, int pointerId = 0, int holdFrames = 1);
    // Down at `from`, then one move per frame to `to` over `frames` frames, up with the last move.
    void Drag(Vector2 from, Vector2 to, int frames, int pointerId = 0);
    void BackKey();
    // A raw event `delayFrames` frames after the next one.
    void Queue(const InputEvent& e, int delayFrames = 0);

    bool Idle() const { return _pending.empty(); }
    void Pump(InputQueue& queue) override;

    // The centre of a node's rect in screen pixels.
    static Vector2 ScreenCenterOf(const Node& node);

private:
    struct Timed {
        long frame;
        InputEvent event;
    };
    std::deque<Timed> _pending;  // kept in frame order; equal frames in queueing order
    long _pumps = 0;
};

}  // namespace platform
