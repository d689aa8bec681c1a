#pragma once
// A button that opens the tabbed list: hidden and not interactive until the connector's campaign
// fetch has ended, then shown and interactive exactly when there is a list to open
// (CanCallScrollPromotion).
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/ui/Button.h"

namespace VorbelGames {

class ScrollCrossPromotionButton : public platform::Component {
public:
    explicit ScrollCrossPromotionButton(platform::Button* button) : _button(button) {}

    platform::Button* button() const { return _button; }

protected:
    void Awake() override;
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    platform::Task<void> WaitForPromotion();

    platform::Button* _button;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace VorbelGames
