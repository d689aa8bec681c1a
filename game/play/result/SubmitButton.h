#pragma once
// A reusable submit button with an automatic submission: a bar counts `autoSubmitTime` down once
// per rendered frame; at the end the time-over action runs and, when `isSubmitDuringTimeOver`,
// the button submits by itself. A tap submits at once. The result panel has a countdown of its
// own and does not use this widget.
#include <functional>

#include "platform/core/Subject.h"
#include "platform/core/Subscription.h"

namespace platform {
class MainLoop;
}

// What the widget's view draws.
class SubmitButtonView {
public:
    virtual ~SubmitButtonView() = default;
    virtual void SetTimeBar(float fill) = 0;  // 0 .. 1
    virtual void RewindAni() = 0;
    virtual void PlayAni() = 0;
};

class SubmitButton {
public:
    static constexpr float DEFAULT_AUTO_SUBMIT_TIME = 15.0f;

    // Counts down on the loop's frames (scaled frame time) while the timer runs.
    explicit SubmitButton(platform::MainLoop& loop);
    SubmitButton(const SubmitButton&) = delete;
    SubmitButton& operator=(const SubmitButton&) = delete;

    void SetView(SubmitButtonView* view) { _view = view; }

    // Bar full, animation rewound, timer stopped.
    void Initialize();
    // Plays the animation and starts counting down from autoSubmitTime.
    void StartTimer();
    void StopTimer();
    // A tap: stops the timer and raises onSubmit.
    void OnClick();
    // Disabling the widget stops its timer.
    void SetEnabled(bool enabled);

    bool IsTimerRunning() const { return _running; }
    float RemainTime() const { return _remainTime; }

    float autoSubmitTime = DEFAULT_AUTO_SUBMIT_TIME;
    bool isSubmitDuringTimeOver = true;
    std::function<void()> onTimeOver;
    platform::Subject<platform::Unit> onSubmit;

private:
    void Tick(float deltaTime);
    void Submit();
    void ShowBar();

    platform::MainLoop& _loop;
    platform::Subscription _update;
    SubmitButtonView* _view = nullptr;
    bool _running = false;
    bool _enabled = true;
    float _remainTime = 0.0f;
};
