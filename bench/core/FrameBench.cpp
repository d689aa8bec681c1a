// Cost of the main loop's frame work: updaters, tweens, the scheduler and resumed tasks.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Awaitables.h"
#include "platform/core/MainLoop.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

// One frame of 0.02 s, so exactly one fixed step runs: 1,000 fixed-step updaters and 1,000 tweens
// that never end (infinite yoyo loops).
void BM_FixedStepWith1000UpdatersAnd1000Tweens(benchmark::State& state) {
    HeadlessLoop h(0.02);
    std::vector<Subscription> updaters;
    std::vector<float> values(1000, 0.0f);
    double sink = 0;
    for (int i = 0; i < 1000; ++i) updaters.push_back(h.Loop().OnFixedUpdate([&sink, i] { sink += i; }));
    for (int i = 0; i < 1000; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * static_cast<float>(i))
            ->SetLoops(-1, LoopType::Yoyo)
            ->SetEase(Ease::InOutSine);
    }
    h.Step(2);
    for (auto _ : state) {
        h.Step();
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FixedStepWith1000UpdatersAnd1000Tweens);

// A frame while 10,000 delays wait (none due).
void BM_SchedulerFrameWith10000PendingDelays(benchmark::State& state) {
    HeadlessLoop h;
    auto& s = h.Loop().GetScheduler();
    for (int i = 0; i < 10000; ++i) s.Delay(1e6 + i, TimeKind::Game, [] {});
    for (auto _ : state) h.Step();
    state.counters["pending"] = static_cast<double>(s.PendingCount());
}
BENCHMARK(BM_SchedulerFrameWith10000PendingDelays);

// Scheduling 10,000 delays and running them all in one frame.
void BM_Scheduler10000DelaysComingDue(benchmark::State& state) {
    HeadlessLoop h;
    auto& s = h.Loop().GetScheduler();
    long fired = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) s.Delay(0.001 * (i % 10), TimeKind::Game, [&fired] { ++fired; });
        h.Step();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Scheduler10000DelaysComingDue);

// 10,000 tasks each waiting for the next frame; one frame resumes every one of them.
void BM_Resume10000Tasks(benchmark::State& state) {
    HeadlessLoop h;
    bool stop = false;
    long resumed = 0;
    auto body = [](bool& stopFlag, long& count) -> Task<void> {
        while (!stopFlag) {
            co_await NextFrame();
            ++count;
        }
    };
    std::vector<Task<void>> tasks;
    tasks.reserve(10000);
    for (int i = 0; i < 10000; ++i) tasks.push_back(body(stop, resumed));
    for (auto _ : state) h.Step();
    stop = true;
    h.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
    benchmark::DoNotOptimize(resumed);
}
BENCHMARK(BM_Resume10000Tasks);

}  // namespace
