#include "platform/core/MainLoop.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/core/ThreadServices.h"

namespace platform {
namespace {
// Not a thread service: the running loop, set and restored by each loop.
thread_local MainLoop* tCurrent = nullptr;
thread_local TimeState tFallbackTime;
}  // namespace

TimeState& Time::State() {
    return tCurrent ? tCurrent->GetTime() : tFallbackTime;
}

MainLoop::MainLoop(Clock& clock)
    : _clock(clock), _scheduler(_time), _lastClock(clock.Now()), _previous(tCurrent) {
    tCurrent = this;
}

MainLoop::~MainLoop() {
    // Unwind suspended coroutines while this loop is still current: they may touch it on the way out.
    _scheduler.Shutdown();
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
    MainLoop* saved = tCurrent;
    tCurrent = this;
    return saved;
}

void MainLoop::Leave(MainLoop* saved) {
    tCurrent = saved;
}

void MainLoop::RunPhase(FramePhase phase) {
    CallbackList& list = _phases[static_cast<int>(phase)];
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

void MainLoop::SetApplicationPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _onPause.OnNext(paused);
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.Time",
                                              [] { tFallbackTime = TimeState{}; }};
}  // namespace

}  // namespace platform
