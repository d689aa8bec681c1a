#pragma once
// A countdown that reports the time left every `period` seconds of game time: it emits the full
// count at the start, then period × ceil(left / period) whenever a little more than one period has
// passed since the last report, and finally 0 before it completes. Time added meanwhile is reported
// on its own stream.
#include <memory>

#include "platform/core/Cancellation.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Subject.h"

namespace VorbelGames::Utility {

class RxCountDownTimer {
public:
    static std::shared_ptr<RxCountDownTimer> Create(float countTime, float period);
    RxCountDownTimer(float countTime, float period);
    ~RxCountDownTimer();
    RxCountDownTimer(const RxCountDownTimer&) = delete;
    RxCountDownTimer& operator=(const RxCountDownTimer&) = delete;

    // Subscribe before Start to see the first report. Cancelling `cancellation` (or Stop) ends the
    // count without completing it.
    platform::Observable<float> CountStream() const { return _count.AsObservable(); }
    platform::Observable<float> AddedTimeStream() const { return _added.AsObservable(); }

    void Start(platform::CancellationToken cancellation = {});
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    void AddTime(float seconds);
    void Stop();

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    bool IsPaused() const { return _isPaused; }
    bool IsRunning() const { return _frames.IsActive(); }
    float LeftTime() const { return _leftTime; }

private:
    void Tick();

    float _countTime, _period;
    float _leftTime = 0, _prevTime = 0;
    float _timeScale = 1;
    bool _isPaused = false;
    platform::Subject<float> _count, _added;
    platform::CancellationTokenSource _cts;
    platform::Subscription _frames, _cancelLink;
};

}  // namespace VorbelGames::Utility
