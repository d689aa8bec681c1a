#pragma once
// The countdown bar of a selection phase: it shows the core's selection timer (InGame_SelectTimer,
// MAX_ITEM_SELECT_TIME seconds on the fixed step), refreshed on every fixed step while it shows.
#include <cstdint>

#include "game/core/InGame_Items.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Node.h"

namespace platform {
class Image;
}

class InGame_ItemTimeInfo final : public platform::Component {
public:
    void SetBar(platform::Image* bar) { _bar = bar; }
    // The timer this bar shows.
    void Bind(const InGame_SelectTimer* timer);
    const InGame_SelectTimer& Timer() const;
    void ShowBar();
    float GetBarFill() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const InGame_SelectTimer* _timer = nullptr;
    platform::Image* _bar = nullptr;
    platform::Subscription _fixedUpdate;
};
