#pragma once
// The rules alone, played as fast as they run: a headless game that sets up the cards, draws
// balls with GetRandomBingoNumber / SetBingoNumber, presses every drawn number at once and calls
// bingo as soon as a line is complete. Used by the benchmark and by bingo-sim's kernel mode.
// It uses this thread's match data and streams.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/rules/Game_Enum.h"
#include "game/rules/InGame_BingoCardInfo.h"

struct KernelGameResult {
    bool reachedLine = false;
    int32_t callsToFirstLine = 0;  // balls drawn when the first line was complete
    int32_t linesClaimed = 0;      // lines the first bingo call claimed
    int32_t playScore = 0;         // the running score after that call
};

class TQ_RulesKernel {
public:
    explicit TQ_RulesKernel(Game_Enum::ePlayCardType cardType = Game_Enum::ePlayCardType::Card1,
                            float bingoBallTime = 2.0f);
    ~TQ_RulesKernel();
    TQ_RulesKernel(const TQ_RulesKernel&) = delete;
    TQ_RulesKernel& operator=(const TQ_RulesKernel&) = delete;

    // One game whose stream seeds come from a PCG32 source seeded with `gameSeed`, as the
    // platform's per-match source would give them.
    KernelGameResult PlayToFirstLine(uint64_t gameSeed);
    // Its two halves: seeding, luck cells and cards; then the draws up to the first bingo call.
    void SetUpGame(uint64_t gameSeed);
    KernelGameResult DrawToFirstLine();

    InGame_BingoCardInfo& Cards() { return _cards; }

private:
    class Host;
    std::unique_ptr<Host> _host;
    InGame_BingoCardInfo _cards;
    std::vector<int32_t> _luckIndexList;
    Game_Enum::ePlayCardType _cardType;
    float _bingoBallTime;
};
