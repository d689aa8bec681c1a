#pragma once
// Counts what a match's events add up to (balls, marks, calls, items, fever time) as an observer
// of the match, so that any runner that observes a match can report them beside the score.
#include <optional>

#include "app/common/MatchOutcome.h"
#include "game/core/InGame_MatchObserver.h"

namespace app {

class MatchCounter final : public InGame_MatchObserver {
public:
    const MatchCounts& Counts() const { return _counts; }

    void OnBall(const InGame_EventTime& t, int32_t number, bool replaced) override;
    void OnMark(const InGame_EventTime& t, const InGame_MarkEvent& mark) override;
    void OnWrongMark(const InGame_EventTime& t, const InGame_WrongEvent& wrong) override;
    void OnBingo(const InGame_EventTime& t, int32_t card, int32_t lines, bool covered) override;
    void OnWrongBingo(const InGame_EventTime& t, const InGame_WrongEvent& wrong) override;
    void OnFever(const InGame_EventTime& t) override;
    void OnItemGrant(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) override;
    void OnItemUse(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) override;
    void OnEnd(const InGame_EventTime& t, InGame_EndReason reason, float remain) override;

private:
    MatchCounts _counts;
    std::optional<double> _feverStart;  // game time
};

}  // namespace app
