// Whole headless matches per second on one core: the application with its UI tree, input and
// bot, without rendering, as bingo-sim plays them.
#include <benchmark/benchmark.h>

#include "app/common/CoreMatch.h"
#include "app/common/HeadlessMatch.h"

namespace {

// Plays one match per iteration, each from a fresh setup, on seeds 1, 2, 3 and so on. Google
// Benchmark may call this several times with growing iteration counts; each call starts again at
// seed 1, so a longer run repeats the shorter one's matches and adds more.
void PlayMatches(benchmark::State& state, const char* bot, app::GameParamList params, bool onCore = false) {
    uint64_t seed = 1;
    long frames = 0;
    for (auto _ : state) {
        app::HeadlessMatchSetup setup;
        setup.session.seed = seed;
        setup.session.params = params;
        setup.session.bot = bot;
        // The bot's seed follows from the match's, so one number fixes both.
        setup.session.botSeed = app::DefaultBotSeed(seed);
        const app::MatchOutcome outcome = onCore ? app::PlayCoreMatch(setup) : app::PlayHeadlessMatch(setup);
        if (!outcome.ok) state.SkipWithError(outcome.error.c_str());
        frames += outcome.frames;
        // Uses the score so that the compiler cannot drop the work behind it.
        benchmark::DoNotOptimize(outcome.score.total);
        ++seed;
    }
    // One item is one match, so items per second reads as matches per second.
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_match"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    // Seconds per frame, shown in the counter's own scaling (us for microseconds).
    state.counters["time_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PerfectMatch(benchmark::State& state) {
    PlayMatches(state, "perfect", {});
}
// Differs from BM_PerfectMatch in the card count alone, so the gap between them shows what the
// second card adds.
void BM_PerfectMatchTwoCards(benchmark::State& state) {
    PlayMatches(state, "perfect", {{"CardCount", "2"}});
}
void BM_IdleMatch(benchmark::State& state) {
    PlayMatches(state, "idle", {});
}
void BM_HumanMatch(benchmark::State& state) {
    PlayMatches(state, "human", {});
}
void BM_MonkeyMatch(benchmark::State& state) {
    PlayMatches(state, "monkey", {});
}
// The match core alone (no views), as bingo-sim --matches plays the idle, perfect and human bots:
// 90-second matches on one thread.
void BM_IdleMatchOnCore(benchmark::State& state) {
    PlayMatches(state, "idle", {}, true);
}
void BM_IdleMatchOnCoreTwoCards(benchmark::State& state) {
    PlayMatches(state, "idle", {{"CardCount", "2"}}, true);
}
// Same bot, parameters and first seeds as BM_PerfectMatch, so the two compare the core with the
// full application.
void BM_PerfectMatchOnCore(benchmark::State& state) {
    PlayMatches(state, "perfect", {}, true);
}
void BM_PerfectMatchOnCoreTwoCards(benchmark::State& state) {
    PlayMatches(state, "perfect", {{"CardCount", "2"}}, true);
}
void BM_HumanMatchOnCore(benchmark::State& state) {
    PlayMatches(state, "human", {}, true);
}

}  // namespace

BENCHMARK(BM_PerfectMatch)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PerfectMatchTwoCards)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_IdleMatch)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HumanMatch)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MonkeyMatch)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// With a minimum time instead of a fixed count, a faster benchmark gets through more seeds, so its
// frames_per_match averages over more matches.
BENCHMARK(BM_IdleMatchOnCore)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_IdleMatchOnCoreTwoCards)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PerfectMatchOnCore)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PerfectMatchOnCoreTwoCards)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_HumanMatchOnCore)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
