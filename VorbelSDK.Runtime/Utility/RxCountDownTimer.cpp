/*
 * Counts down on the main loop's update callback and publishes the time left through a subject.
 * Start registers the callback, Tick does the counting, and reaching zero, Stop or a cancelled
 * token disposes it.
 */
#include "VorbelSDK.Runtime/Utility/RxCountDownTimer.h"

#include <cmath>

#include "platform/core/Time.h"

namespace VorbelGames::Utility {

std::shared_ptr<RxCountDownTimer> RxCountDownTimer::Create(float countTime, float period) {
    return std::make_shared<RxCountDownTimer>(countTime, period);
}

RxCountDownTimer::RxCountDownTimer(float countTime, float period) : _countTime(countTime), _period(period) {}

RxCountDownTimer::~RxCountDownTimer() {
    Stop();
}

void RxCountDownTimer::Start(platform::CancellationToken cancellation) {
    // Drops the previous run's callback first, so a restart doesn't tick twice a frame.
    Stop();
    _cts = platform::CancellationTokenSource::CreateLinked({cancellation});
    _cancelLink = _cts.Token().Register([this] { _frames.Dispose(); });
    _leftTime = _prevTime = _countTime;
    _isPaused = false;
    _frames = platform::MainLoop::Current().OnUpdate([this] { Tick(); });
    _count.OnNext(_countTime);
}

void RxCountDownTimer::Tick() {
    if (_isPaused) return;
    _leftTime -= platform::Time::deltaTime() * _timeScale;
    if (_leftTime <= 0) {
        // The end reports 0 once: no period report of 0 before it.
        _leftTime = 0;
        _frames.Dispose();
        _count.OnNext(0);
        _count.OnCompleted();
        _cancelLink.Dispose();
        _cts.Cancel();
        return;
    }
    if (_prevTime - _leftTime > _period) {
        _prevTime = _leftTime;
        // With period 1 and the last mark at 10, a time left of 8.98 reports 9.
        _count.OnNext(_period * std::ceil(_leftTime / _period));
    }
}

void RxCountDownTimer::AddTime(float seconds) {
    _leftTime += seconds;
    // Moves the last report's mark along, so added time doesn't delay the next report.
    _prevTime += seconds;
    _added.OnNext(seconds);
}

void RxCountDownTimer::Stop() {
    _frames.Dispose();
    _cancelLink.Dispose();
    _cts.Cancel();
}

}  // namespace VorbelGames::Utility
