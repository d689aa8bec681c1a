/*
 * Turns a left-button gesture into a click at the configured point (down, click or up), with an
 * optional scale tween and a cooldown. While _coolingDown is set, new presses, clicks and submits
 * are turned away. StartCooldown sets the flag and hooks StepCooldown into the main loop, which
 * clears it when the time is up; disabling the button ends the cooldown early. Handlers read
 * CurrentSettings afresh on each event.
 */
#include "vorbel.ui.runtime/Button/CooldownButtonBase.h"

#include "platform/core/MainLoop.h"
#include "platform/uitween/NodeTweens.h"

namespace VorbelGames::UI {

using platform::PointerButton;
using platform::PointerEventData;

namespace {
// Frame sums meet a duration within this much (1/60 s frames add up to 0.49999… for 0.5 s).
constexpr double COOLDOWN_EPSILON = 1e-7;
}  // namespace

void CooldownButtonBase::Awake() {
    Button::Awake();
    _originalScale = Transform().localScale;
}

void CooldownButtonBase::OnEnable() {
    Button::OnEnable();
    // Disabling may have killed a scale tween halfway, so the button starts again from its
    // original size.
    Transform().localScale = _originalScale;
}

void CooldownButtonBase::OnDisable() {
    _coolingDown = false;
    _buttonDown = false;
    // The tick's callback holds a bare this, so the subscription must not outlast the button's
    // active time.
    _cooldownTick.Dispose();
    const Settings s = CurrentSettings();
    if (s.killScaleTweenOnDisable && s.scaleEnable) KillScaleTween();
    Button::OnDisable();
}

void CooldownButtonBase::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (!IsInteractable() || _coolingDown) return;
    const Settings s = CurrentSettings();
    _buttonDown = true;
    if (s.scaleEnable) ScaleTo(s.scaleToValue, s.scaleDuration, false);
    Button::OnPointerDown(e);
    if (s.clickPoint == ClickPoint::Down) {
        FireClick();
        StartCooldown(s.cooldownDuration);
    }
}

void CooldownButtonBase::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    const Settings s = CurrentSettings();
    if (!IsInteractable() || _coolingDown || s.clickPoint != ClickPoint::Click) return;
    FireClick();
    // The click handler may have deactivated the node. OnDisable has then already cleared the
    // cooldown, and starting one here would bring it back on an inactive button.
    if (s.cooldownEnable && GetNode().activeInHierarchy()) StartCooldown(s.cooldownDuration);
}

void CooldownButtonBase::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (!IsInteractable() || !_buttonDown) return;
    // A press that started the cooldown itself (click point Down) still gets its release, so the
    // button does not stay scaled up and tinted as pressed; it only fires nothing while cooling.
    const bool mayClick = !_coolingDown;
    const Settings s = CurrentSettings();
    _buttonDown = false;
    Button::OnPointerUp(e);
    if (s.scaleEnable) {
        Transform().localScale = s.scaleToValue;
        // With scaling on, a click on Up waits for the spring-back and fires when the tween
        // completes, scaleDuration seconds after the release.
        ScaleTo(_originalScale, s.scaleDuration, mayClick && s.clickPoint == ClickPoint::Up);
    } else if (mayClick && s.clickPoint == ClickPoint::Up) {
        FireClick();
        if (s.cooldownEnable) StartCooldown(s.cooldownDuration);
    }
}

void CooldownButtonBase::OnSubmit() {
    if (_coolingDown) return;
    Button::OnSubmit();
    const Settings s = CurrentSettings();
    if (s.cooldownEnable) StartCooldown(s.cooldownDuration);
}

void CooldownButtonBase::FireClick() {
    Press();
}

void CooldownButtonBase::ScaleTo(platform::Vector3 scale, float seconds, bool clickWhenDone) {
    KillScaleTween();
    _scaleTween = platform::DOScale(GetNode(), scale, seconds);
    if (clickWhenDone) {
        // Held weakly because the tween may complete after the button is gone.
        std::weak_ptr<CooldownButtonBase> self = platform::WeakOf(this);
        _scaleTween->OnComplete([self] {
            if (auto b = self.lock(); b && !b->IsDestroyed()) b->FireClick();
        });
    }
}

void CooldownButtonBase::KillScaleTween() {
    if (_scaleTween && _scaleTween->IsActive()) _scaleTween->Kill();
    _scaleTween.reset();
}

void CooldownButtonBase::StartCooldown(float seconds) {
    _coolingDown = true;
    _cooldownElapsed = 0;
    _cooldownSeconds = seconds;
    _cooldownTick = platform::MainLoop::Current().OnUpdate([this] { StepCooldown(); });
}

void CooldownButtonBase::StepCooldown() {
    _cooldownElapsed += platform::Time::State().unscaledDeltaTime;
    // The cooldown ends on the first frame that reaches the duration: with 0.1 s frames and 0.25 s
    // to wait, the sums 0.1 and 0.2 return here and 0.3 ends it.
    if (_cooldownElapsed + COOLDOWN_EPSILON < _cooldownSeconds) return;
    _coolingDown = false;
    _cooldownTick.Dispose();
}

}  // namespace VorbelGames::UI
