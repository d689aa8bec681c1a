#include "app/common/MatchCounter.h"

#include <cmath>

namespace app {

void MatchCounter::OnBall(const InGame_EventTime&, int32_t, bool) {
    ++_counts.balls;
}

void MatchCounter::OnMark(const InGame_EventTime&, const InGame_MarkEvent& mark) {
    ++_counts.marks;
    if (mark.kind != InGame_MarkKind::Normal) ++_counts.itemMarks;
}

void MatchCounter::OnWrongMark(const InGame_EventTime&, const InGame_WrongEvent&) {
    ++_counts.wrongMarks;
}

void MatchCounter::OnBingo(const InGame_EventTime&, int32_t, int32_t lines, bool) {
    ++_counts.bingoCalls;
    _counts.lines += lines;
}

void MatchCounter::OnWrongBingo(const InGame_EventTime&, const InGame_WrongEvent&) {
    ++_counts.wrongBingos;
}

void MatchCounter::OnFever(const InGame_EventTime& t) {
    if (!_feverStart) _feverStart = t.gameTime;
}

void MatchCounter::OnItemGrant(const InGame_EventTime&, int32_t, Game_Enum::eItemType) {
    ++_counts.itemsGranted;
}

void MatchCounter::OnItemUse(const InGame_EventTime&, int32_t, Game_Enum::eItemType) {
    ++_counts.itemsUsed;
}

void MatchCounter::OnEnd(const InGame_EventTime& t, InGame_EndReason, float) {
    if (!_feverStart) return;
    // Rounded to the microsecond, as the event log writes times, so that every copy of the figure
    // (rows as text, merged reports) reads back the same.
    _counts.feverSeconds = std::round((t.gameTime - *_feverStart) * 1e6) / 1e6;
}

}  // namespace app
