#pragma once
// Watches a platform toggle's value for the toggle helpers: reports the current value when bound
// and then every change to a different value (a group that refuses a switch-off reports "on"
// again; that is not a change).
#include <functional>
#include <memory>

#include "platform/core/Subscription.h"
#include "platform/ui/Toggle.h"

namespace VorbelGames::UI {

class ToggleWatch {
public:
    void Bind(platform::Toggle& toggle, std::function<void(bool)> onChange);
    void Unbind() { _subscription.Dispose(); }
    bool IsBound() const { return _subscription.IsActive(); }

private:
    platform::Subscription _subscription;
};

// The toggle behind a weak handle, or null once it has gone.
inline platform::Toggle* Live(const std::weak_ptr<platform::Toggle>& weak) {
    auto t = weak.lock();
    return t && !t->IsDestroyed() ? t.get() : nullptr;
}

}  // namespace VorbelGames::UI
