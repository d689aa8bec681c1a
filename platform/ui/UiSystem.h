#pragma once
// Ties the node tree to a main loop: colour cross-fades advance in the tween phase; the layout pass
// (pending Start hooks, deferred destroys, layout groups, selectable states) runs in the layout
// phase, just before rendering. It owns the thread's event system.
#include "platform/core/MainLoop.h"
#include "platform/core/Subscription.h"
#include "platform/ui/EventSystem.h"

namespace platform {

class UiSystem {
public:
    explicit UiSystem(MainLoop& loop);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    EventSystem& GetEventSystem() { return _events; }

    // One layout pass; the loop runs it every frame, tests may call it directly.
    static void RunLayoutPass();

private:
    EventSystem _events;
    Subscription _tween;
    Subscription _layout;
};

}  // namespace platform
