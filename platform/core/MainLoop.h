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

// A loop's times after some frames: what the clock reads, the frame's and the fixed step's sums.
struct TrackPoint {
    double clock = 0;
    double unscaledDelta = 0;
    double unscaledTime = 0;
    double delta = 0;
    double time = 0;
    double fixedTime = 0;
    double accumulator = 0;
    long fixedSteps = 0;
    bool operator==(const TrackPoint&) const = default;
};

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

    // The loop's times now (with the clock's reading), and whether they are `p`'s, time scale 1.
    TrackPoint Times() const;
    bool IsAt(const TrackPoint& p) const;
    // Moves the times to `p`, `frames` frames since the start, as if the frames between had run
    // with nothing to do.
    void JumpTo(long frames, const TrackPoint& p);

    // The time arithmetic of a frame, shared with the tables of HeadlessTrack: the clock now reads
    // `now`, the last frame saw `lastClock`.
    static void AdvanceTime(TimeState& time, double& lastClock, double now) {
        const double real = std::max(0.0, now - lastClock);
        lastClock = now;
        time.unscaledDeltaTime = real;
        time.unscaledTime += real;
        time.deltaTime = std::min(real * time.timeScale, time.maximumDeltaTime);
        time.time += time.deltaTime;
        time.frameCount++;
    }
    // The frame's fixed steps: `step` after each step's time is set.
    template <typename Step>
    static void RunFixedSteps(TimeState& time, double& accumulator, Step& step) {
        accumulator += time.deltaTime;
        // Rounding in the sums must not lose a step that is due.
        const double eps = time.fixedDeltaTime * 1e-6;
        while (accumulator + eps >= time.fixedDeltaTime) {
            accumulator -= time.fixedDeltaTime;
            time.fixedTime += time.fixedDeltaTime;
            ++time.fixedStepCount;
            time.inFixedStep = true;
            step();
            time.inFixedStep = false;
        }
        if (accumulator < 0) accumulator = 0;
    }

    Subscription OnUpdate(std::function<void()> fn) { return Add(FramePhase::Update, std::move(fn)); }
    Subscription OnFixedUpdate(std::function<void()> fn) {
        return Add(FramePhase::FixedUpdate, std::move(fn));
    }
    Subscription OnLateUpdate(std::function<void()> fn) { return Add(FramePhase::LateUpdate, std::move(fn)); }
    Subscription Add(FramePhase phase, std::function<void()> fn);

    Scheduler& GetScheduler() { return _scheduler; }
    TimeState& GetTime() { return _time; }
    const TimeState& GetTime() const { return _time; }
    Clock& GetClock() { return _clock; }

    // Application focus: the front end reports pause (true) and resume (false).
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return _paused; }
    Subject<bool>& OnApplicationPause() { return _onPause; }

    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

private:
    // Inline: a driven frame with nothing else to do is mostly this.
    void AdvanceTime() { AdvanceTime(_time, _lastClock, _clock.Now()); }
    void RunFixedSteps();
    template <typename Step>
    void RunFixedStepsWith(Step& step) {
        RunFixedSteps(_time, _fixedAccumulator, step);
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

// The times of a headless loop at its default frame delta and time scale 1, frame by frame from its
// start: the same sums the loop's frames make, computed once per thread the first time they are
// needed, so that a driver can jump over frames with nothing to do.
class HeadlessTrack {
public:
    // The times after `frame` frames (0: the start).
    static const TrackPoint& At(long frame);
    // Frames the table holds at most (a jump never goes beyond).
    static constexpr long MAX_FRAMES = 1L << 16;
};

// A loop on a manual clock that advances a fixed delta per frame and never sleeps: the headless
// front end and the tests.
class HeadlessLoop {
public:
    static constexpr double DEFAULT_FRAME_DELTA = 1.0 / 60.0;
    explicit HeadlessLoop(double frameDelta = DEFAULT_FRAME_DELTA) : _frameDelta(frameDelta), _loop(_clock) {}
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
    // Whether the loop's times are still those of HeadlessTrack at its frame count, so that it
    // can jump (the default frame delta, never paused, the default step).
    bool OnTrack() const;
    // Jumps to the end of frame `frame` (later than now, on track): the times as HeadlessTrack
    // has them; the frames between run nothing.
    void JumpTo(long frame);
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
