#pragma once
// Streams driven by the current main loop: every frame, one-shot timers and intervals.
#include "platform/core/MainLoop.h"
#include "platform/core/Subject.h"

namespace platform {

class Streams {
public:
    // Emits once per frame (in the update phase), starting next frame.
    static Observable<long> EveryUpdate();
    // Emits once after `seconds`, then completes.
    static Observable<long> Timer(double seconds, TimeKind kind = TimeKind::Game);
    // Emits 0, 1, 2, ... every `period` seconds, the first after one period.
    static Observable<long> Interval(double period, TimeKind kind = TimeKind::Game);
};

}  // namespace platform
