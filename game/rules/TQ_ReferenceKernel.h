#pragma once
// The rules kernel's games played with the game's own classes: this thread's match data
// (TQ_DataManager) and streams (TQ_Util), InGame_BingoCardInfo's luck cells and cards, and a
// minimal host. It seeds, sets up and draws as the match does (the match core's draw, nudge
// included), presses every drawn card number at once and calls bingo as soon as a line is
// complete. TQ_RulesKernel must give the same games; this one is the slow reference it is checked
// and measured against (`bingo-sim --kernel first-line-classes`).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/rules/Game_Enum.h"
#include "game/rules/InGame_BingoCardInfo.h"
#include "game/rules/TQ_RulesKernel.h"

class TQ_ReferenceKernel {
public:
    explicit TQ_ReferenceKernel(Game_Enum::ePlayCardType cardType = Game_Enum::ePlayCardType::Card1,
                                float bingoBallTime = 2.0f);
    ~TQ_ReferenceKernel();
    TQ_ReferenceKernel(const TQ_ReferenceKernel&) = delete;
    TQ_ReferenceKernel& operator=(const TQ_ReferenceKernel&) = delete;

    // The game of match seed `gameSeed`, its set-up and its draws up to the first bingo call.
    KernelGameResult PlayToFirstLine(uint64_t gameSeed);
    void SetUpGame(uint64_t gameSeed);
    KernelGameResult DrawToFirstLine();

    InGame_BingoCardInfo& Cards() { return _cards; }
    const std::vector<int32_t>& LuckIndices() const { return _luckIndexList; }
    const std::vector<int32_t>& Balls() const { return _balls; }
    const std::vector<bool>& Replaced() const { return _replaced; }

private:
    class Host;
    int32_t DrawBall();
    void CommitBall(int32_t number, bool replaced);

    std::unique_ptr<Host> _host;
    InGame_BingoCardInfo _cards;
    std::vector<int32_t> _luckIndexList;
    std::vector<int32_t> _balls;
    std::vector<bool> _replaced;
    Game_Enum::ePlayCardType _cardType;
    float _bingoBallTime;
};
