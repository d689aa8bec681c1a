#pragma once
// Records a match's events into the event log. It only observes: it reads what the hooks hand it
// and, for the card numbers and the line identifiers, the rules' state of the cards, and never
// calls into the game. Events before the first Play are held until Play gives the time origin,
// so that their "t" comes out negative.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/common/AppOptions.h"
#include "app/common/EventLogWriter.h"
#include "game/core/InGame_MatchObserver.h"
#include "game/play/result/InGame_ResultObserver.h"

class InGame_BingoCardInfo;

namespace app {

class EventLogRecorder final : public InGame_MatchObserver, public InGame_ResultObserver {
public:
    // `cards` are the game's cards, read when the match and its bingo calls are recorded.
    EventLogRecorder(EventLogWriter& writer, GameParamList params, const InGame_BingoCardInfo& cards)
        : _writer(writer), _params(std::move(params)), _cards(cards) {}

    // Writes events still held when no Play came (an aborted match), timed from the last one.
    void Finish();

    void OnMatch(const InGame_EventTime& t, const InGame_MatchInfo& info) override;
    void OnState(const InGame_EventTime& t, TQ::eInGameStatus status) override;
    void OnBall(const InGame_EventTime& t, int32_t number, bool replaced) override;
    void OnMark(const InGame_EventTime& t, const InGame_MarkEvent& mark) override;
    void OnWrongMark(const InGame_EventTime& t, const InGame_WrongEvent& wrong) override;
    void OnBingo(const InGame_EventTime& t, int32_t card, int32_t lines, bool covered) override;
    void OnBingoPoints(const InGame_EventTime& t, int32_t card, int32_t points, int32_t score) override;
    void OnWrongBingo(const InGame_EventTime& t, const InGame_WrongEvent& wrong) override;
    void OnFever(const InGame_EventTime& t) override;
    void OnTimeAdd(const InGame_EventTime& t, float seconds) override;
    void OnItemGrant(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) override;
    void OnItemUse(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) override;
    void OnEnd(const InGame_EventTime& t, InGame_EndReason reason, float remain) override;
    void OnResult(const InGame_EventTime& t, const FinalScore& score) override;
    // The result panel's submissions, timed by the loop's game time of the answer.
    void OnSubmit(int32_t attempt, bool ok) override;
    void OnFallback() override;

    // The match's receipt, right after the "match" line.
    void OnReceipt(const InGame_EventTime& t, const ReceiptRecord& receipt);
    // What the front end sends and the digests, timed by the loop's game time now.
    void OnInput(const InputRecord& input);
    void OnHash(const HashRecord& hash);
    void OnBalls(const std::vector<int32_t>& balls);

private:
    using Write = std::function<void(double t)>;
    // Writes now with the time since Play, or holds the event until Play is known.
    void Emit(const InGame_EventTime& t, Write write);

    EventLogWriter& _writer;
    GameParamList _params;
    const InGame_BingoCardInfo& _cards;
    std::optional<double> _playGameTime;
    std::vector<std::pair<double, Write>> _held;
};

MarkKind ToMarkKind(InGame_MarkKind kind);

}  // namespace app
