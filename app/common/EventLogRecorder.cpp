/*
 * Turns match events into log records stamped in seconds from the start of play. The handlers copy
 * what they need into a closure and pass it to Emit, which calls the writer at once when the start
 * of play is known and queues the closure until then. The first Play state sets that zero point
 * and empties the queue in order. A match that ends without Play needs Finish, or its queued
 * events are not written.
 */
#include "app/common/EventLogRecorder.h"

#include <cmath>

#include "game/core/InGame_MatchDigest.h"
#include "game/rules/InGame_BingoCardInfo.h"
#include "platform/core/Time.h"

namespace app {

MarkKind ToMarkKind(InGame_MarkKind kind) {
    switch (kind) {
        case InGame_MarkKind::Normal:
            return MarkKind::Normal;
        case InGame_MarkKind::Free:
            return MarkKind::Free;
        case InGame_MarkKind::GoldenBall:
            return MarkKind::Golden;
        case InGame_MarkKind::Joker:
            return MarkKind::Joker;
        case InGame_MarkKind::Cannon:
            return MarkKind::Cannon;
    }
    // Reached only by a value outside the cases above, which is logged as a normal mark.
    return MarkKind::Normal;
}

// With Play at game time 5.0, an event from 3.0 is held and later written at -2.0, while one at
// 6.5 is written at once at 1.5. A held closure runs after its handler has returned, so it must
// own its data; it also keeps `this`, so the recorder must stay in place while events are held.
void EventLogRecorder::Emit(const InGame_EventTime& t, Write write) {
    if (_playGameTime) {
        write(t.gameTime - *_playGameTime);
        return;
    }
    _held.emplace_back(t.gameTime, std::move(write));
}

// Without a Play state the last held event becomes the zero point: events held at 1.0 and 4.0 are
// written at -3.0 and 0. Once Play has been seen the queue is empty and this does nothing.
void EventLogRecorder::Finish() {
    if (_held.empty()) return;
    const double last = _held.back().first;
    for (auto& [gameTime, write] : _held) write(gameTime - last);
    _held.clear();
}

void EventLogRecorder::OnMatch(const InGame_EventTime& t, const InGame_MatchInfo& info) {
    MatchRecord record;
    record.seed = info.seed;
    record.params = _params;
    // The second bound keeps the index within the supported number of cards, whatever count the
    // match reports.
    for (int32_t c = 0; c < info.cards && c < InGame_BingoCardInfo::CARD_COUNT; ++c) {
        std::array<int32_t, 25> numbers{};
        const InGame_BingoCard& card = _cards.bingoCards[static_cast<size_t>(c)];
        // The centre cell is logged as -1 in place of a number. The numbers are copied now,
        // because the record may be written only when play starts.
        for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT; ++i)
            numbers[static_cast<size_t>(i)] =
                i == InGame_BingoCard::CENTRE_INDEX ? -1 : card.GetCell(i).GetNumber();
        record.cards.push_back(numbers);
    }
    record.luck = info.luck;
    record.theme = Game_Enum::ToName(static_cast<Game_Enum::eThemeType>(info.theme));
    record.detail = info.detail;
    Emit(t, [this, record](double at) { _writer.Match(at, record); });
}

void EventLogRecorder::OnState(const InGame_EventTime& t, TQ::eInGameStatus status) {
    // Only the first Play sets the zero point; a later one is logged as an ordinary state, so
    // times already written stay comparable.
    if (status == TQ::eInGameStatus::Play && !_playGameTime) {
        _playGameTime = t.gameTime;
        // The held events go out before the Play state itself, which Emit below then writes
        // directly at 0, so the log keeps the order in which things happened.
        for (auto& [gameTime, write] : _held) write(gameTime - *_playGameTime);
        _held.clear();
    }
    Emit(t, [this, status](double at) { _writer.State(at, TQ::ToName(status)); });
}

void EventLogRecorder::OnBall(const InGame_EventTime& t, int32_t number, bool replaced) {
    Emit(t, [this, number, replaced](double at) { _writer.Ball(at, number, replaced); });
}

void EventLogRecorder::OnMark(const InGame_EventTime& t, const InGame_MarkEvent& m) {
    // The fields are filled by position, so their order here must follow the declaration of
    // MarkRecord.
    const MarkRecord record{m.card, m.cell,   m.number, ToMarkKind(m.kind), m.bonus, m.speedType,
                            m.luck, m.points, m.score,  m.markedBefore};
    Emit(t, [this, record](double at) { _writer.Mark(at, record); });
}

void EventLogRecorder::OnWrongMark(const InGame_EventTime& t, const InGame_WrongEvent& w) {
    Emit(t, [this, w](double at) { _writer.WrongMark(at, w.card, w.cell, w.number, w.points, w.score); });
}

void EventLogRecorder::OnBingo(const InGame_EventTime& t, int32_t card, int32_t lines, bool covered) {
    // The call has just appended its lines to the card's claimed list, in claim order.
    const auto& claimed = _cards.bingoCards[static_cast<size_t>(card)].bingoLinkedList;
    const auto count = static_cast<size_t>(std::max(0, lines));
    std::vector<int32_t> ids(claimed.end() - static_cast<std::ptrdiff_t>(std::min(count, claimed.size())),
                             claimed.end());
    Emit(t, [this, card, ids, covered](double at) { _writer.Bingo(at, card, ids, covered); });
}

void EventLogRecorder::OnBingoPoints(const InGame_EventTime& t, int32_t card, int32_t points, int32_t score) {
    Emit(t, [this, card, points, score](double at) { _writer.BingoPoints(at, card, points, score); });
}

void EventLogRecorder::OnWrongBingo(const InGame_EventTime& t, const InGame_WrongEvent& w) {
    Emit(t, [this, w](double at) { _writer.WrongBingo(at, w.card, w.points, w.score); });
}

namespace {
// Gives a time to events that arrive without one, read from the platform clock at the call. Only
// gameTime is filled in, as Emit reads nothing else.
InGame_EventTime Now() {
    InGame_EventTime when;
    when.gameTime = platform::Time::State().time;
    return when;
}
}  // namespace

void EventLogRecorder::OnSubmit(int32_t attempt, bool ok) {
    Emit(Now(), [this, attempt, ok](double at) { _writer.Submit(at, attempt, ok); });
}

void EventLogRecorder::OnFallback() {
    Emit(Now(), [this](double at) { _writer.Fallback(at); });
}

void EventLogRecorder::OnReceipt(const InGame_EventTime& t, const ReceiptRecord& receipt) {
    Emit(t, [this, receipt](double at) { _writer.Receipt(at, receipt); });
}

void EventLogRecorder::OnInput(const InputRecord& input) {
    Emit(Now(), [this, input](double at) { _writer.Input(at, input); });
}

void EventLogRecorder::OnHash(const HashRecord& hash) {
    Emit(Now(), [this, hash](double at) { _writer.Hash(at, hash); });
}

// The count and the digest are worked out during the call, so the closure keeps no reference to
// the caller's list.
void EventLogRecorder::OnBalls(const std::vector<int32_t>& balls) {
    const auto count = static_cast<int32_t>(balls.size());
    Emit(Now(),
         [this, count, digest = InGame_BallsDigest(balls)](double at) { _writer.Balls(at, count, digest); });
}

void EventLogRecorder::OnFever(const InGame_EventTime& t) {
    Emit(t, [this](double at) { _writer.Fever(at); });
}

void EventLogRecorder::OnTimeAdd(const InGame_EventTime& t, float seconds) {
    // The log takes whole seconds, rounded to the nearest with halves going away from zero: 2.5
    // becomes 3.
    const auto whole = static_cast<int32_t>(std::lround(seconds));
    Emit(t, [this, whole](double at) { _writer.TimeAdd(at, whole); });
}

void EventLogRecorder::OnItemGrant(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) {
    Emit(t, [this, slot, item](double at) { _writer.ItemGrant(at, slot, Game_Enum::ToName(item)); });
}

void EventLogRecorder::OnItemUse(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) {
    Emit(t, [this, slot, item](double at) { _writer.ItemUse(at, slot, Game_Enum::ToName(item)); });
}

void EventLogRecorder::OnEnd(const InGame_EventTime& t, InGame_EndReason reason, float remain) {
    Emit(t, [this, reason, remain](double at) { _writer.End(at, ToName(reason), remain); });
}

void EventLogRecorder::OnResult(const InGame_EventTime& t, const FinalScore& score) {
    Emit(t, [this, score](double at) { _writer.Result(at, score); });
}

}  // namespace app
