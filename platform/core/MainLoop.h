#pragma once
// The frame loop: input → fixed steps → per-frame updates → scheduler → late updates → tweens →
// layout → render. One loop per thread; it is the "current" loop of its thread while it lives.
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/core/CallbackList.h"
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Subject.h"
#include "platform/core/Time.h"

namespace platform {

enum class FramePhase { Input, FixedUpdate, Update, LateUpdate, Tween, Layout, Render, Count };

class MainLoop {
public:
    explicit MainLoop(Clock& clock);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // The loop of this thread; throws std::logic_error when none runs.
    static MainLoop& Current();
    static MainLoop* TryCurrent();

    // Runs one frame at whatever time the clock now reads.
    void Tick();
    // One frame for an owner that drives all of the frame's work itself (a match on the core
    // alone): time advances as in Tick, then `input` runs, `step` for each due fixed step, the
    // scheduler's due calls and `animate`, where Tick runs those phases. No phase list runs: none
    // may hold callbacks.
    template <typename Input, typename Step, typename Animate>
    void TickDriven(Input&& input, Step&& step, Animate&& animate) {
        MainLoop* saved = Enter();
        AdvanceTime();
        input();
        RunFixedStepsWith(step);
        if (_scheduler.PendingCount() != 0) _scheduler.Run();
        animate();
        Leave(saved);
    }

    Subscription OnUpdate(std::function<void()> fn) { return Add(FramePhase::Update, std::move(fn)); }
    Subscription OnFixedUpdate(std::function<void()> fn) {
        return Add(FramePhase::FixedUpdate, std::move(fn));
    }
    Subscription OnLateUpdate(std::function<void()> fn) { return Add(FramePhase::LateUpdate, std::move(fn)); }
    Subscription Add(FramePhase phase, std::function<void()> fn);

    Scheduler& GetScheduler() { return _scheduler; }
    TimeState& GetTime() { return _time; }
    Clock& GetClock() { return _clock; }

    // Application focus: the front end reports pause (true) and resume (false).
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return _paused; }
    Subject<bool>& OnApplicationPause() { return _onPause; }

    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

private:
    // Inline: a driven frame with nothing else to do is mostly this.
    void AdvanceTime() {
        const double now = _clock.Now();
        const double real = std::max(0.0, now - _lastClock);
        _lastClock = now;
        _time.unscaledDeltaTime = real;
        _time.unscaledTime += real;
        _time.deltaTime = std::min(real * _time.timeScale, _time.maximumDeltaTime);
        _time.time += _time.deltaTime;
        _time.frameCount++;
    }
    void RunFixedSteps();
    template <typename Step>
    void RunFixedStepsWith(Step& step) {
        _fixedAccumulator += _time.deltaTime;
        // Rounding in the sums must not lose a step that is due.
        const double eps = _time.fixedDeltaTime * 1e-6;
        while (_fixedAccumulator + eps >= _time.fixedDeltaTime) {
            _fixedAccumulator -= _time.fixedDeltaTime;
            _time.fixedTime += _time.fixedDeltaTime;
            ++_time.fixedStepCount;
            _time.inFixedStep = true;
            step();
            _time.inFixedStep = false;
        }
        if (_fixedAccumulator < 0) _fixedAccumulator = 0;
    }
    void RunPhase(FramePhase phase);
    // Makes this the thread's current loop (checking, in debug builds, that a driven frame finds
    // no phase work); returns the one before.
    MainLoop* Enter(bool driven = true);
    static void Leave(MainLoop* saved);

    Clock& _clock;
    TimeState _time;
    Scheduler _scheduler;
    CallbackList _phases[static_cast<int>(FramePhase::Count)];
    Subject<bool> _onPause;
    double _lastClock = 0;
    double _fixedAccumulator = 0;
    bool _paused = false;
    bool _quitRequested = false;
    MainLoop* _previous = nullptr;
};

// A loop on a manual clock that advances a fixed delta per frame and never sleeps: the headless
// front end and the tests.
class HeadlessLoop {
public:
    explicit HeadlessLoop(double frameDelta = 1.0 / 60.0) : _frameDelta(frameDelta), _loop(_clock) {}
    MainLoop& Loop() { return _loop; }
    ManualClock& GetClock() { return _clock; }
    double FrameDelta() const { return _frameDelta; }
    void SetFrameDelta(double dt) { _frameDelta = dt; }

    void Step(long frames = 1) {
        for (long i = 0; i < frames; ++i) {
            _clock.Advance(_frameDelta);
            _loop.Tick();
        }
    }
    // One frame of MainLoop::TickDriven.
    template <typename Input, typename Step, typename Animate>
    void StepDriven(Input&& input, Step&& step, Animate&& animate) {
        _clock.Advance(_frameDelta);
        _loop.TickDriven(input, step, animate);
    }
    // Runs frames until `done` returns true or `maxFrames` have run; true when done.
    bool RunUntil(const std::function<bool()>& done, long maxFrames) {
        for (long i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

private:
    double _frameDelta;
    ManualClock _clock;
    MainLoop _loop;
};

}  // namespace platform
