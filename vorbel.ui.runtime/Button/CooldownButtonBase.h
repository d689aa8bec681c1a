#pragma once
// The common part of the press-scaling buttons (VXButton, FreezeButton): while pressed the button
// tweens its scale up (on game time), on release it springs back, and after a click it ignores
// presses and clicks for a cooldown counted on real time, so pausing the game does not hold it.
// Where the click fires (on click, on press or once the release animation ends) is a setting.
#include "platform/core/Math.h"
#include "platform/core/Subscription.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace VorbelGames::UI {

class CooldownButtonBase : public platform::Button {
public:
    enum class ClickPoint { Click = 0, Down = 1, Up = 2 };

    bool IsCoolingDown() const { return _coolingDown; }
    bool IsButtonDown() const { return _buttonDown; }
    platform::Vector3 OriginalScale() const { return _originalScale; }

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnPointerClick(platform::PointerEventData& e) override;
    void OnSubmit() override;

protected:
    // The derived buttons keep these under their own field names.
    struct Settings {
        bool scaleEnable;
        platform::Vector3 scaleToValue;
        float scaleDuration;
        bool cooldownEnable;
        float cooldownDuration;
        ClickPoint clickPoint;
        bool killScaleTweenOnDisable;
    };
    virtual Settings CurrentSettings() const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FireClick();
    void StartCooldown(float seconds);
    void StepCooldown();
    void ScaleTo(platform::Vector3 scale, float seconds, bool clickWhenDone);
    void KillScaleTween();

    bool _coolingDown = false;
    bool _buttonDown = false;
    platform::Vector3 _originalScale{1, 1, 1};
    double _cooldownElapsed = 0;
    double _cooldownSeconds = 0;
    platform::Subscription _cooldownTick;
    std::shared_ptr<platform::Tweener> _scaleTween;
};

}  // namespace VorbelGames::UI
