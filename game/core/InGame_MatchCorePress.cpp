// The running score, the presses on cells and bingo buttons, and the match events they make.
#include "game/core/InGame_MatchCore.h"
#include "game/core/InGame_MatchCoreListener.h"
#include "game/rules/InGame_BingoCardHost.h"
#include "game/rules/TQ_DataManager.h"

// The order matters: the new total is stored first, so the listener and ReportScoreAdd both see
// the score after the addition. The amount is passed on unclamped: with 50 points and an add of
// -200, the listener gets -200 together with a score of 0.
void InGame_MatchCore::AddPlayScore(int32_t add) {
    data->playScore = TQ_Score::AddToRunningScore(data->playScore, add);
    if (_listener != nullptr) _listener->OnScoreAdded(add, data->playScore);
    ReportScoreAdd(add);
}

// Bypasses ReportScoreAdd, so a set score neither counts towards the current press nor uses up a
// queued bingo payment.
void InGame_MatchCore::SetPlayScore(int32_t score) {
    data->playScore = score;
    if (_listener != nullptr) _listener->OnScoreSet(score);
}

// Kept only while a press is being handled, for PressCell to put into its mark event; a second
// bonus within the same press replaces the first.
void InGame_MatchCore::OnSpeedBonus(const SpeedBonus& speed) {
    if (_press.active) _press.speed = speed;
}

void InGame_MatchCore::PressCell(int32_t cardIndex, int32_t cellIndex) {
    Changed();
    if (cardIndex < 0 || cardIndex >= InGame_BingoCardInfo::CARD_COUNT || data == nullptr) return;
    InGame_BingoCardNumber& cell = cards.bingoCards[static_cast<size_t>(cardIndex)].GetCell(cellIndex);
    // These values are read before the click because handling it can change them; comparing before
    // and after is how the press is classified.
    const bool wasMarked = cell.CheckMarked();
    const bool freeMark = cards.bingoCards[static_cast<size_t>(cardIndex)].Host().GetFreeMarkingCount() > 0;
    const int32_t number = cell.GetNumber();
    const int32_t penaltyBefore = data->totalPenaltyScore;
    // Starts an empty capture. While it is active, OnSpeedBonus and ReportScoreAdd record into it
    // whatever the click sets off.
    _press = {};
    _press.active = true;
    cell.OnClick_Btn();
    // The capture is copied and closed at once, so points added after the click are not counted as
    // part of this press.
    const PressCapture press = _press;
    _press = {};
    if (_observer == nullptr) return;
    // Only a change from unmarked to marked is a mark; pressing a cell that was marked already
    // makes no mark event.
    if (!wasMarked && cell.CheckMarked()) {
        InGame_MarkEvent mark;
        mark.card = cardIndex;
        mark.cell = cellIndex;
        mark.number = number;
        mark.kind = freeMark ? InGame_MarkKind::Free : InGame_MarkKind::Normal;
        mark.bonus = press.speed.bonus;
        mark.speedType = press.speed.type;
        mark.luck = cell.IsLuck();
        mark.points = press.adds;
        mark.score = data->playScore;
        _observer->OnMark(EventTime(), mark);
    } else if (data->totalPenaltyScore < penaltyBefore) {
        // Penalties lower the total, so a smaller total than before the click means the press was
        // punished. The event carries the last amount added during the press, not the sum.
        InGame_WrongEvent wrong{cardIndex, cellIndex, number, press.lastAdd, data->playScore};
        _observer->OnWrongMark(EventTime(), wrong);
    }
}

void InGame_MatchCore::PressBingo(int32_t cardIndex) {
    Changed();
    if (cardIndex < 0 || cardIndex >= InGame_BingoCardInfo::CARD_COUNT || data == nullptr) return;
    InGame_BingoCard& card = cards.bingoCards[static_cast<size_t>(cardIndex)];
    const int32_t penaltyBefore = data->totalPenaltyScore;
    // Remembers how many lines the card had claimed before the click, so EmitBingoIfPending can
    // tell the new ones from the old.
    _bingoPress = {cardIndex, card.bingoLinkedList.size(), data->totalCoverAllCount, false};
    _press = {};
    _press.active = true;
    card.OnClick_Bingo();
    const PressCapture press = _press;
    _press = {};
    // A lower penalty total marks a wrong call. It concerns the whole card, so cell and number are
    // both sent as -1.
    if (data->totalPenaltyScore < penaltyBefore) {
        if (_observer != nullptr)
            _observer->OnWrongBingo(EventTime(),
                                    InGame_WrongEvent{cardIndex, -1, -1, press.lastAdd, data->playScore});
    } else {
        // Covers a claim whose points did not arrive during the click. If they did, ReportScoreAdd
        // has already reported it and this call does nothing.
        EmitBingoIfPending();
    }
    _bingoPress = {};
}

// A call's claim is reported before its points, also when the points follow within the press
// (a claim whose cells all had the bingo look already has nothing to animate).
void InGame_MatchCore::EmitBingoIfPending() {
    // The emitted flag limits each press to one claim event, although both PressBingo and
    // ReportScoreAdd come here.
    if (_bingoPress.card < 0 || _bingoPress.emitted) return;
    const InGame_BingoCard& card = cards.bingoCards[static_cast<size_t>(_bingoPress.card)];
    const auto lines = static_cast<int32_t>(card.bingoLinkedList.size() - _bingoPress.claimedBefore);
    // New lines are the growth of the claimed list: 1 entry before and 3 now gives 2. With no
    // growth the flag stays unset, so a later call in the same press can still report.
    if (lines <= 0) return;
    _bingoPress.emitted = true;
    if (_observer != nullptr) _observer->OnBingo(EventTime(), _bingoPress.card, lines, card.CheckCoverAll());
}

void InGame_MatchCore::ReportScoreAdd(int32_t add) {
    if (_press.active) {
        _press.adds += add;
        _press.lastAdd = add;
    }
    // The queue pairs cards with payments in order: the next score added, whatever its source, is
    // reported as the points of the card queued longest ago, and that entry is then removed.
    if (_pendingBingoPoints.empty()) return;
    const int32_t card = _pendingBingoPoints.front();
    _pendingBingoPoints.erase(_pendingBingoPoints.begin());
    EmitBingoIfPending();
    if (_observer != nullptr) _observer->OnBingoPoints(EventTime(), card, add, data->playScore);
}

// Finds the card's index by address, so it must be an element of cards.bingoCards itself; a copy
// would match nothing and queue nothing.
void InGame_MatchCore::QueueBingoPoints(const InGame_BingoCard& card) {
    for (size_t i = 0; i < cards.bingoCards.size(); ++i)
        if (&cards.bingoCards[i] == &card) QueueBingoPoints(static_cast<int32_t>(i));
}

// One card is put at 0 and the other out of view. Any value other than 0 shows the second card.
void InGame_MatchCore::ShowCardInView(int32_t card) {
    Changed();
    cards.bingoCards[0].SetLocalPositionX(card == 0 ? 0.0f : InGame_BingoCard::OUT_OF_VIEW_X);
    cards.bingoCards[1].SetLocalPositionX(card == 0 ? InGame_BingoCard::OUT_OF_VIEW_X : 0.0f);
}

// The exact comparison works because ShowCardInView writes 0 itself. If both cards stand at 0, or
// neither does, the answer is card 0.
int32_t InGame_MatchCore::CardInView() const {
    return cards.bingoCards[1].GetLocalPositionX() == 0.0f && cards.bingoCards[0].GetLocalPositionX() != 0.0f
               ? 1
               : 0;
}

// The mark is passed on as the caller filled it in; only the event time is added here.
void InGame_MatchCore::NotifyItemMark(const InGame_MarkEvent& mark) {
    if (_observer != nullptr) _observer->OnMark(EventTime(), mark);
}

void InGame_MatchCore::NotifyItemGrant(int32_t slot, Game_Enum::eItemType item) {
    if (_observer != nullptr) _observer->OnItemGrant(EventTime(), slot, item);
}

void InGame_MatchCore::NotifyItemUse(int32_t slot, Game_Enum::eItemType item) {
    if (_observer != nullptr) _observer->OnItemUse(EventTime(), slot, item);
}
