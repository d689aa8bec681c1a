// Whole matches played headless through the real game view, as the headless front end runs them:
// from the match start to the result, idle or with a quick player pressing through the screen.
#include <benchmark/benchmark.h>

#include "game/host/MatchRig.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_DataManager.h"

namespace {

MatchOptions Options(uint64_t seed, int cards) {
    MatchOptions o;
    o.seed = seed;
    o.gameParams = {{"CardCount", std::to_string(cards)}, {"PlayTime", "90"}, {"BingoBallTime", "2"}};
    return o;
}

// The first called cell in view, or the bingo button of a card with a line ready.
void Press(MatchRig& rig) {
    if (!rig.Player().Idle() || rig.Host().GetStatus() != TQ::eInGameStatus::Play) return;
    for (int32_t c = 0; c < 2; ++c) {
        const InGame_BingoCard& card = rig.Host().Game().bingoCardInfo.bingoCards[static_cast<size_t>(c)];
        if (card.IsActive() && card.GetLocalPositionX() == 0 && card.IsReadyBingoShown() &&
            card.IsBingoButtonShown()) {
            rig.Tap(*rig.Host().BingoButton(c));
            return;
        }
    }
    for (const MatchCellView& cell : rig.Host().Cells())
        if (cell.claimable && cell.inView) {
            rig.Tap(*cell.node);
            return;
        }
}

void RunMatch(benchmark::State& state, bool player) {
    const int cards = static_cast<int>(state.range(0));
    uint64_t seed = 1;
    long frames = 0;
    for (auto _ : state) {
        MatchRig rig;
        rig.Start(Options(seed++, cards));
        while (!rig.Host().IsAtResult()) {
            if (player) Press(rig);
            rig.Step();
            ++frames;
        }
        benchmark::DoNotOptimize(TQ_DataManager::Instance().playScore.Get());
    }
    state.counters["matches_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

// Only the start of a match and its teardown (no frames of play): subtracted from a whole match,
// what the frames of play cost.
void BM_MatchSetup(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    uint64_t seed = 1;
    for (auto _ : state) {
        MatchRig rig;
        rig.Start(Options(seed++, cards));
        benchmark::DoNotOptimize(rig.Host().HasGame());
    }
}

void BM_IdleMatch(benchmark::State& state) {
    RunMatch(state, false);
}
void BM_PlayedMatch(benchmark::State& state) {
    RunMatch(state, true);
}

}  // namespace

BENCHMARK(BM_MatchSetup)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleMatch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayedMatch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
