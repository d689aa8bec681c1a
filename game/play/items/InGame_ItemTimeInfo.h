#pragma once
// The countdown bar of a selection phase: MAX_ITEM_SELECT_TIME seconds on the fixed step, then the
// action given to PlayTimer runs. It asks again on every step while the flow is left on, so the
// action must stop it (SetActiveFlowSelectTime(false)) or leave the phase some other way.
#include <cstdint>
#include <functional>

#include "platform/core/Subscription.h"
#include "platform/ui/Node.h"

namespace platform {
class Image;
}

class InGame_ItemTimeInfo final : public platform::Component {
public:
    int32_t maxFlowSelectTime = 0;
    float flowSelectTime = 0;
    bool isFlowSelectTime = false;

    void SetBar(platform::Image* bar) { _bar = bar; }

    // Full time, full bar, counting; `didEnd` runs when the time is up.
    void PlayTimer(std::function<void()> didEnd);
    void SetActiveFlowSelectTime(bool flow) { isFlowSelectTime = flow; }
    // One fixed step; the component steps itself while it is enabled.
    void FixedStep(float deltaTime);
    float GetBarFill() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBar();

    std::function<void()> _didEnd;
    platform::Image* _bar = nullptr;
    platform::Subscription _fixedUpdate;
};
