/*
 * Runs a countdown that can submit by itself. StartTimer arms it, the loop's update drives Tick,
 * and both a tap and the time running out end in Submit, which stops the timer before it raises
 * onSubmit.
 */
#include "game/play/result/SubmitButton.h"

#include <algorithm>

#include "platform/core/MainLoop.h"

SubmitButton::SubmitButton(platform::MainLoop& loop) : _loop(loop) {
    // The callback captures this, so the subscription is kept as a member and ends with the
    // button.
    _update = _loop.OnUpdate([this] { Tick(static_cast<float>(_loop.GetTime().deltaTime)); });
}

void SubmitButton::Initialize() {
    _running = false;
    _remainTime = autoSubmitTime;
    ShowBar();
    if (_view) _view->RewindAni();
}

void SubmitButton::StartTimer() {
    if (!_enabled) return;
    _remainTime = autoSubmitTime;
    _running = true;
    ShowBar();
    if (_view) _view->PlayAni();
}

void SubmitButton::StopTimer() {
    _running = false;
}

void SubmitButton::OnClick() {
    if (!_enabled) return;
    Submit();
}

void SubmitButton::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) StopTimer();
}

void SubmitButton::Tick(float deltaTime) {
    if (!_running || _remainTime <= 0.0f) return;
    _remainTime -= deltaTime;
    ShowBar();
    if (_remainTime > 0.0f) return;
    // Cleared before the callbacks, so they find the timer stopped and the end is reported once.
    _running = false;
    if (onTimeOver) onTimeOver();
    if (isSubmitDuringTimeOver) Submit();
}

void SubmitButton::Submit() {
    StopTimer();
    onSubmit.OnNext(platform::Unit{});
}

void SubmitButton::ShowBar() {
    if (!_view) return;
    // With 3.75 of 15 seconds left the bar is at 0.25. The last frame can take the time below
    // zero, which the clamp turns into 0, and a zero autoSubmitTime gives an empty bar instead of
    // a division by zero.
    const float fill = autoSubmitTime > 0.0f ? std::clamp(_remainTime / autoSubmitTime, 0.0f, 1.0f) : 0.0f;
    _view->SetTimeBar(fill);
}
