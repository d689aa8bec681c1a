// The rules kernel on one core: card set-up, ball draws, marks and line detection. Each game is
// timed twice, on the bit-board kernel and on the game's own classes (the reference it is checked
// against), so that one run gives both figures.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_ReferenceKernel.h"
#include "game/rules/TQ_RulesKernel.h"
#include "game/rules/TQ_Util.h"

namespace {

// Whole games to the first line: seeding, luck cells, cards, draws, a press per drawn card
// number, the bingo call.
template <class Kernel>
void BM_FirstLineGame(benchmark::State& state) {
    Kernel kernel(static_cast<Game_Enum::ePlayCardType>(state.range(0)));
    uint64_t seed = 1;
    int64_t calls = 0;
    for (auto _ : state) {
        const KernelGameResult r = kernel.PlayToFirstLine(seed++);
        calls += r.callsToFirstLine;
        benchmark::DoNotOptimize(r.playScore);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(calls) / static_cast<double>(state.iterations()));
}
BENCHMARK_TEMPLATE(BM_FirstLineGame, TQ_RulesKernel)->Arg(1)->Arg(2)->ArgName("cards");
BENCHMARK_TEMPLATE(BM_FirstLineGame, TQ_ReferenceKernel)->Arg(1)->Arg(2)->ArgName("cards");

// Seeding the fifteen streams, choosing the luck cells and generating the cards of a game.
template <class Kernel>
void BM_CardSetUp(benchmark::State& state) {
    Kernel kernel(static_cast<Game_Enum::ePlayCardType>(state.range(0)));
    uint64_t seed = 1;
    for (auto _ : state) {
        kernel.SetUpGame(seed++);
        benchmark::DoNotOptimize(kernel);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_TEMPLATE(BM_CardSetUp, TQ_RulesKernel)->Arg(1)->Arg(2)->ArgName("cards");
BENCHMARK_TEMPLATE(BM_CardSetUp, TQ_ReferenceKernel)->Arg(1)->Arg(2)->ArgName("cards");

// All 75 balls under the same-letter rule, on the match data.
void BM_DrawAllBalls(benchmark::State& state) {
    TQ_Util::SetSeedSource([](int32_t min, int32_t) { return min + 5; });
    TQ_Util::CreatRandom();
    TQ_DataManager& data = TQ_DataManager::Instance();
    for (auto _ : state) {
        data.InitRemainBingoNumbers();
        for (int32_t n = data.GetRandomBingoNumber(); n >= 0; n = data.GetRandomBingoNumber())
            data.SetBingoNumber(n);
        benchmark::DoNotOptimize(data.GetRemoveBingoLetter().data());
    }
    state.SetItemsProcessed(state.iterations() * 75);
}
BENCHMARK(BM_DrawAllBalls);

}  // namespace
