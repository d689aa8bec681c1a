// The player's presses on cells and bingo buttons, and the match events they make.
#include <cmath>
#include <limits>

#include "game/play/InGame_ItemController.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

std::string_view ToName(InGame_MarkKind kind) {
    switch (kind) {
        case InGame_MarkKind::Normal: return "normal";
        case InGame_MarkKind::Free: return "free";
        case InGame_MarkKind::GoldenBall: return "golden_ball";
        case InGame_MarkKind::Joker: return "joker";
        case InGame_MarkKind::Cannon: return "cannon";
    }
    return "";
}

std::string_view ToName(InGame_EndReason reason) {
    switch (reason) {
        case InGame_EndReason::TimeOver: return "timeover";
        case InGame_EndReason::Cleared: return "cleared";
        case InGame_EndReason::Quit: return "quit";
    }
    return "";
}

InGame_EventTime InGame_Ui::EventTime() const {
    InGame_EventTime when;
    // Inside a fixed step its own time, so that events of the play step fall on the step grid.
    const platform::TimeState& state = platform::Time::State();
    when.gameTime = state.inFixedStep ? state.fixedTime : state.time;
    when.sincePlay = _firstPlayTime >= 0 ? when.gameTime - _firstPlayTime : std::numeric_limits<double>::quiet_NaN();
    return when;
}

FinalScore InGame_Ui::ComputeFinalScore() const {
    return TQ_Score::ComputeFinalScore(*data, bingoCardInfo.GetAllCardMarkingCount());
}

void InGame_Ui::PressCell(int32_t cardIndex, int32_t cellIndex) {
    if (cardIndex < 0 || cardIndex >= InGame_BingoCardInfo::CARD_COUNT || data == nullptr) return;
    InGame_BingoCardNumber& cell = bingoCardInfo.bingoCards[static_cast<size_t>(cardIndex)].GetCell(cellIndex);
    const bool wasMarked = cell.CheckMarked();
    const bool freeMark = GetFreeMarkingCount() > 0;
    const int32_t number = cell.GetNumber();
    const int32_t penaltyBefore = data->totalPenaltyScore;
    _press = {};
    _press.active = true;
    cell.OnClick_Btn();
    const PressCapture press = _press;
    _press = {};
    if (_observer == nullptr) return;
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
        InGame_WrongEvent wrong{cardIndex, cellIndex, number, press.lastAdd, data->playScore};
        _observer->OnWrongMark(EventTime(), wrong);
    }
}

void InGame_Ui::PressBingo(int32_t cardIndex) {
    if (cardIndex < 0 || cardIndex >= InGame_BingoCardInfo::CARD_COUNT || data == nullptr) return;
    InGame_BingoCard& card = bingoCardInfo.bingoCards[static_cast<size_t>(cardIndex)];
    const int32_t penaltyBefore = data->totalPenaltyScore;
    _bingoPress = {cardIndex, card.bingoLinkedList.size(), data->totalCoverAllCount, false};
    _press = {};
    _press.active = true;
    card.OnClick_Bingo();
    const PressCapture press = _press;
    _press = {};
    if (data->totalPenaltyScore < penaltyBefore) {
        if (_observer != nullptr)
            _observer->OnWrongBingo(EventTime(), InGame_WrongEvent{cardIndex, -1, -1, press.lastAdd, data->playScore});
    } else {
        EmitBingoIfPending();
    }
    _bingoPress = {};
}

// A call's claim is reported before its points, also when the points follow within the press
// (a claim whose cells all had the bingo look already has nothing to animate).
void InGame_Ui::EmitBingoIfPending() {
    if (_bingoPress.card < 0 || _bingoPress.emitted) return;
    const InGame_BingoCard& card = bingoCardInfo.bingoCards[static_cast<size_t>(_bingoPress.card)];
    const auto lines = static_cast<int32_t>(card.bingoLinkedList.size() - _bingoPress.claimedBefore);
    if (lines <= 0) return;
    _bingoPress.emitted = true;
    if (_observer != nullptr) _observer->OnBingo(EventTime(), _bingoPress.card, lines, card.CheckCoverAll());
}

void InGame_Ui::ReportScoreAdd(int32_t add) {
    if (_press.active) {
        _press.adds += add;
        _press.lastAdd = add;
    }
    if (_pendingBingoPoints.empty()) return;
    const int32_t card = _pendingBingoPoints.front();
    _pendingBingoPoints.erase(_pendingBingoPoints.begin());
    EmitBingoIfPending();
    if (_observer != nullptr) _observer->OnBingoPoints(EventTime(), card, add, data->playScore);
}

void InGame_Ui::NotifyItemMark(const InGame_MarkEvent& mark) {
    if (_observer != nullptr) _observer->OnMark(EventTime(), mark);
}

void InGame_Ui::NotifyItemGrant(int32_t slot, Game_Enum::eItemType item) {
    if (_observer != nullptr) _observer->OnItemGrant(EventTime(), slot, item);
}

void InGame_Ui::NotifyItemUse(int32_t slot, Game_Enum::eItemType item) {
    if (_observer != nullptr) _observer->OnItemUse(EventTime(), slot, item);
}

bool InGame_Ui::IsPauseButtonShown() const {
    return _parts.btnPause != nullptr && _parts.btnPause->GetNode().activeSelf();
}

bool InGame_Ui::IsContentShown() const { return _parts.content == nullptr || _parts.content->alpha > 0; }
