/*
 * Runs a thread's frames and keeps their times. A tick makes its loop current, reads the clock,
 * advances the time and then runs the phases in a fixed order, with the scheduler between Update
 * and LateUpdate. The thread-local pointer to the current loop is also what Time::State goes by.
 * HeadlessTrack tabulates the times of idle frames with the same static arithmetic, so
 * HeadlessLoop can first compare itself with the table and then jump along it.
 */
#include "platform/core/MainLoop.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <vector>

#include "platform/core/ThreadServices.h"

namespace platform {
namespace {
// Not a thread service: the running loop, set and restored by each loop.
thread_local MainLoop* tCurrent = nullptr;
// Serves Time::State while the thread has no loop.
thread_local TimeState tFallbackTime;
}  // namespace

TimeState& Time::State() {
    return tCurrent ? tCurrent->GetTime() : tFallbackTime;
}

// Starting from the clock's present reading makes the first frame's delta count from construction,
// whatever the clock's origin.
MainLoop::MainLoop(Clock& clock)
    : _clock(clock), _scheduler(_time), _lastClock(clock.Now()), _previous(tCurrent) {
    tCurrent = this;
}

MainLoop::~MainLoop() {
    // Unwind suspended coroutines while this loop is still current: they may touch it on the way out.
    _scheduler.Shutdown();
    // Loops on one thread must end in reverse order of their construction, or this would bring
    // back a loop that is already gone.
    tCurrent = _previous;
}

MainLoop& MainLoop::Current() {
    if (!tCurrent) throw std::logic_error("No MainLoop runs on this thread");
    return *tCurrent;
}

MainLoop* MainLoop::TryCurrent() {
    return tCurrent;
}

Subscription MainLoop::Add(FramePhase phase, std::function<void()> fn) {
    return _phases[static_cast<int>(phase)].Add(std::move(fn));
}

// Runs the whole FixedUpdate list once per due step. With a step of 0.02 s, an empty accumulator
// and a frame delta of 0.05 s it runs twice, and 0.01 s waits for the next frame.
void MainLoop::RunFixedSteps() {
    CallbackList& fixed = _phases[static_cast<int>(FramePhase::FixedUpdate)];
    auto run = [&fixed] { fixed.Run(); };
    RunFixedStepsWith(run);
}

MainLoop* MainLoop::Enter(bool driven) {
#ifndef NDEBUG
    if (driven)
        for (const CallbackList& phase : _phases) assert(phase.Empty());
#else
    (void)driven;
#endif
    // The caller keeps the earlier loop and hands it to Leave, so a loop ticked from another
    // loop's callback gives the thread back afterwards.
    MainLoop* saved = tCurrent;
    tCurrent = this;
    return saved;
}

void MainLoop::Leave(MainLoop* saved) {
    tCurrent = saved;
}

void MainLoop::RunPhase(FramePhase phase) {
    CallbackList& list = _phases[static_cast<int>(phase)];
    // Removed entries still count as present here, so a list holding only those does run, and the
    // run sweeps them out.
    if (!list.Empty()) list.Run();
}

void MainLoop::Tick() {
    MainLoop* saved = Enter(false);
    AdvanceTime();
    RunPhase(FramePhase::Input);
    RunFixedSteps();
    RunPhase(FramePhase::Update);
    // A frame of a match on the core alone mostly has no phase work and no call due: skip the runs.
    if (_scheduler.PendingCount() != 0) _scheduler.Run();
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Tween);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Render);
    Leave(saved);
}

TrackPoint MainLoop::Times() const {
    // Filled by position: the order must follow the fields of TrackPoint. The clock value is the
    // one the last frame saw.
    return {_lastClock, _time.unscaledDeltaTime, _time.unscaledTime, _time.deltaTime,
            _time.time, _time.fixedTime,         _fixedAccumulator,  _time.fixedStepCount};
}

// Exact comparison of doubles works because the table makes the same sums in the same order. The
// settings must be the defaults, as the table was computed with them.
bool MainLoop::IsAt(const TrackPoint& p) const {
    const TimeState defaults;
    return _time.timeScale == 1.0 && _time.fixedDeltaTime == defaults.fixedDeltaTime &&
           _time.maximumDeltaTime == defaults.maximumDeltaTime && !_time.inFixedStep &&
           _lastClock == p.clock && _time.unscaledDeltaTime == p.unscaledDelta &&
           _time.unscaledTime == p.unscaledTime && _time.deltaTime == p.delta && _time.time == p.time &&
           _time.fixedTime == p.fixedTime && _fixedAccumulator == p.accumulator &&
           _time.fixedStepCount == p.fixedSteps;
}

// Leaves time scale and step settings alone. The caller must also move the clock to p.clock, or
// the next frame's delta would include the gap.
void MainLoop::JumpTo(long frames, const TrackPoint& p) {
    _lastClock = p.clock;
    _time.unscaledDeltaTime = p.unscaledDelta;
    _time.unscaledTime = p.unscaledTime;
    _time.deltaTime = p.delta;
    _time.time = p.time;
    _time.fixedTime = p.fixedTime;
    _fixedAccumulator = p.accumulator;
    _time.fixedStepCount = p.fixedSteps;
    _time.frameCount = frames;
}

// The reference holds only until a later call extends the table, which can move its storage.
const TrackPoint& HeadlessTrack::At(long frame) {
    // Not a thread service: the same numbers for every loop, kept for the thread's life.
    thread_local std::vector<TrackPoint> track;
    if (frame < 0 || frame > MAX_FRAMES) throw std::out_of_range("HeadlessTrack: no such frame");
    // Each extension at least doubles the table and adds 1024, up to 65537 points: the first call
    // for frame 0 makes 1024 points, and asking for frame 1024 then makes 3072.
    if (static_cast<size_t>(frame) >= track.size()) {
        // Extends in blocks, running the frames' own arithmetic from the last point kept.
        const size_t want = std::min(static_cast<size_t>(MAX_FRAMES) + 1,
                                     std::max(static_cast<size_t>(frame) + 1, track.size() * 2 + 1024));
        TimeState time;
        double lastClock = 0;
        double clock = 0;
        double accumulator = 0;
        if (track.empty()) {
            track.push_back({});
        } else {
            const TrackPoint& p = track.back();
            time.unscaledDeltaTime = p.unscaledDelta;
            time.unscaledTime = p.unscaledTime;
            time.deltaTime = p.delta;
            time.time = p.time;
            time.fixedTime = p.fixedTime;
            time.fixedStepCount = p.fixedSteps;
            lastClock = clock = p.clock;
            accumulator = p.accumulator;
        }
        const auto none = [] {};
        track.reserve(want);
        while (track.size() < want) {
            // Added up frame by frame, as the manual clock does; frame times delta would round
            // differently and fail the exact comparison in IsAt.
            clock += HeadlessLoop::DEFAULT_FRAME_DELTA;
            MainLoop::AdvanceTime(time, lastClock, clock);
            MainLoop::RunFixedSteps(time, accumulator, none);
            track.push_back({clock, time.unscaledDeltaTime, time.unscaledTime, time.deltaTime, time.time,
                             time.fixedTime, accumulator, time.fixedStepCount});
        }
    }
    return track[static_cast<size_t>(frame)];
}

bool HeadlessLoop::OnTrack() const {
    const long frame = _loop.GetTime().frameCount;
    // The frame limit is tested before the lookup, which throws beyond the table.
    if (_frameDelta != DEFAULT_FRAME_DELTA || frame >= HeadlessTrack::MAX_FRAMES) return false;
    const TrackPoint& p = HeadlessTrack::At(frame);
    // The clock is compared on its own too, since IsAt knows only the reading of the last frame.
    return _clock.Now() == p.clock && _loop.IsAt(p);
}

void HeadlessLoop::JumpTo(long frame) {
    const TrackPoint& p = HeadlessTrack::At(frame);
    _clock.Set(p.clock);
    _loop.JumpTo(frame, p);
}

void MainLoop::SetApplicationPaused(bool paused) {
    // Only changes are announced, and the flag is set first, so subscribers already see the new
    // state.
    if (paused == _paused) return;
    _paused = paused;
    _onPause.OnNext(paused);
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.Time",
                                              [] { tFallbackTime = TimeState{}; }};
}  // namespace

}  // namespace platform
