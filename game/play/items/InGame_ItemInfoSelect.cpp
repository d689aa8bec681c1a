// The selection phases (free marking, cannon, golden ball, joker), the pause of play around them
// and the marks and scores of the picks.
#include <exception>
#include <string>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_Ui.h"
#include "game/play/items/InGame_ItemCannonTargetInfo.h"
#include "game/play/items/InGame_ItemGoldenBallInfo.h"
#include "game/play/items/InGame_ItemInfo.h"
#include "game/play/items/InGame_ItemJokerInfo.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "game/play/items/ItemGoldenBallPopupController.h"
#include "game/play/items/ItemJokerPopupController.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "game/shell/feedback/AudioHelper.h"
#include "game/shell/navigation/NavigationHelper.h"
#include "platform/core/Cancellation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using Helper::NavigationHelper;
using Helper::Popup;
using TQ::eInGameStatus;

namespace {

ItemGoldenBallPopupController* GoldenBallPopup() {
    return NavigationHelper::GetViewController<ItemGoldenBallPopupController>(Popup::ItemGoldenBallPopup);
}

ItemJokerPopupController* JokerPopup() {
    return NavigationHelper::GetViewController<ItemJokerPopupController>(Popup::ItemJokerPopup);
}

// Pushes the popup of a selection; a push that fails ends the selection, so that play never
// stays paused behind a popup that is not there.
platform::Task<void> PushSelectionPopupAsync(std::weak_ptr<InGame_ItemInfo> weak, Popup popup,
                                             InGame_Ui* inGameUi) {
    auto parameters = NavigationHelper::SpawnParam();
    parameters->Set(Helper::ParameterKey::INGAME_UI, inGameUi);
    std::string failure;
    try {
        auto* view = co_await NavigationHelper::PushPopupAsync(popup, std::move(parameters));
        (void)view;
    } catch (const platform::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure.empty()) co_return;
    auto self = weak.lock();
    if (!self) co_return;
    VorbelGames::Logging::Log::Error(InGame_ItemInfo::LOG_CATEGORY,
                                     "The " + Helper::ToString(popup) + " did not open: " + failure);
    if (popup == Popup::ItemGoldenBallPopup) {
        self->CloseItemGoldenBall();
    } else {
        self->CloseItemJoker();
    }
}

}  // namespace

bool InGame_ItemInfo::IsGameOn() const {
    const eInGameStatus status = _inGameUi->GetStatus();
    return status == eInGameStatus::Play || status == eInGameStatus::AllGeneratedBingoBall_Wait;
}

void InGame_ItemInfo::SetFlowPlayTimeAndBingoBallTime(bool isFlow) {
    // A selection that outlives the play (a cover-all that ends the game meanwhile) must not
    // start the clock again.
    const bool flow = isFlow && IsGameOn();
    _inGameUi->Core().isPlayTimeFlow = flow;
    _inGameUi->bingoBallInfo->SetActiveFlowTime(flow);
    if (!isFlow) {
        _inGameUi->bingoCardInfo.SetActiveAllCardBingoButton(false);
    } else if (IsGameOn()) {
        _inGameUi->bingoCardInfo.SetActiveAllCardBingoButton(true);
    }
    _inGameUi->Core().SetItemUsing(!isFlow);
}

void InGame_ItemInfo::ShowCount(const Panel& panel, int32_t left, int32_t granted) {
    if (panel.countText != nullptr)
        panel.countText->text = std::to_string(left) + "/" + std::to_string(granted);
}

void InGame_ItemInfo::OpenPanel(const Panel& panel, int32_t left, int32_t granted,
                                void (InGame_ItemInfo::*close)()) {
    ShowCount(panel, left, granted);
    if (panel.panel != nullptr) panel.panel->SetActive(true);
    if (panel.timeInfo != nullptr && close != nullptr) {
        std::weak_ptr<char> alive = _life;
        panel.timeInfo->PlayTimer([this, alive, close] {
            if (alive.lock()) (this->*close)();
        });
    }
}

void InGame_ItemInfo::ClosePanel(const Panel& panel) {
    if (panel.timeInfo != nullptr) panel.timeInfo->SetActiveFlowSelectTime(false);
    if (panel.panel != nullptr) panel.panel->SetActive(false);
}

bool InGame_ItemInfo::IsPanelShown(const Panel& panel) const {
    return panel.panel != nullptr && panel.panel->activeSelf();
}

void InGame_ItemInfo::AfterSelection() {
    _inGameUi->bingoCardInfo.CheckAllCardBingoButtonImageObj();
}

// ---- Opening ----

void InGame_ItemInfo::UseFreeMarking() {
    _itemFreeMarkingCount = Game_Constant::ITEM_FREEMARKING_COUNT;
    _maxItemFreeMarkingCount = Game_Constant::ITEM_FREEMARKING_COUNT;
    OpenPanel(_parts.freeMarking, _itemFreeMarkingCount, _maxItemFreeMarkingCount,
              &InGame_ItemInfo::CloseItemFreeMarking);
    SetFlowPlayTimeAndBingoBallTime(false);
}

void InGame_ItemInfo::UseCannon() {
    _itemCannonCount = Game_Constant::ITEM_CANNON_COUNT;
    _maxItemCannonCount = Game_Constant::ITEM_CANNON_COUNT;
    OpenPanel(_parts.cannon, _itemCannonCount, _maxItemCannonCount, &InGame_ItemInfo::CloseItemCannon);
    if (_parts.cannonTarget != nullptr) _parts.cannonTarget->SetActive(true);
    SetFlowPlayTimeAndBingoBallTime(false);
}

void InGame_ItemInfo::UseGoldenBall() {
    _itemGoldenBallCount = Game_Constant::ITEM_GOLDENBALL_COUNT;
    _maxItemGoldenBallCount = Game_Constant::ITEM_GOLDENBALL_COUNT;
    // The popup has its own timer; the banner only says what is going on.
    OpenPanel(_parts.goldenBall, _itemGoldenBallCount, _maxItemGoldenBallCount, nullptr);
    PushSelectionPopupAsync(weak_from_this(), Popup::ItemGoldenBallPopup, _inGameUi).Forget();
    SetFlowPlayTimeAndBingoBallTime(false);
}

void InGame_ItemInfo::UseJoker() {
    _isJokerUsing = true;
    PushSelectionPopupAsync(weak_from_this(), Popup::ItemJokerPopup, _inGameUi).Forget();
    SetFlowPlayTimeAndBingoBallTime(false);
}

// ---- Spending and closing ----

void InGame_ItemInfo::CheckUsingItem() {
    if (_itemFreeMarkingCount > 0) {
        --_itemFreeMarkingCount;
        ShowCount(_parts.freeMarking, _itemFreeMarkingCount, _maxItemFreeMarkingCount);
        if (_itemFreeMarkingCount <= 0) CloseItemFreeMarking();
    } else if (_itemCannonCount > 0) {
        --_itemCannonCount;
        ShowCount(_parts.cannon, _itemCannonCount, _maxItemCannonCount);
        if (_itemCannonCount <= 0) CloseItemCannon();
    }
}

void InGame_ItemInfo::CloseItemFreeMarking() {
    _itemFreeMarkingCount = 0;
    ClosePanel(_parts.freeMarking);
    SetFlowPlayTimeAndBingoBallTime(true);
    AfterSelection();
}

void InGame_ItemInfo::CloseItemCannon() {
    _itemCannonCount = 0;
    ClosePanel(_parts.cannon);
    if (_parts.cannonTarget != nullptr) _parts.cannonTarget->SetActive(false);
    SetFlowPlayTimeAndBingoBallTime(true);
    AfterSelection();
}

void InGame_ItemInfo::CloseItemGoldenBall() {
    _itemGoldenBallCount = 0;
    ClosePanel(_parts.goldenBall);
    SetFlowPlayTimeAndBingoBallTime(true);
    AfterSelection();
}

void InGame_ItemInfo::CloseItemJoker() {
    _isJokerUsing = false;
    SetFlowPlayTimeAndBingoBallTime(true);
    AfterSelection();
}

// A selection still open when play has ended is closed as if its time had run out.
void InGame_ItemInfo::CloseSelectionAfterGameEnd() {
    if (!IsItemUsing()) return;
    const eInGameStatus status = _inGameUi->GetStatus();
    if (status != eInGameStatus::GameOver && status != eInGameStatus::Result) return;
    if (_itemFreeMarkingCount > 0) CloseItemFreeMarking();
    if (_itemCannonCount > 0) CloseItemCannon();
    if (_itemGoldenBallCount > 0) {
        ItemGoldenBallPopupController* popup = GoldenBallPopup();
        if (popup != nullptr && popup->goldenBallInfo != nullptr) popup->goldenBallInfo->CloseGoldenBall();
        if (_itemGoldenBallCount > 0) CloseItemGoldenBall();
    }
    if (_isJokerUsing) {
        ItemJokerPopupController* popup = JokerPopup();
        if (popup != nullptr && popup->jokerInfo != nullptr) popup->jokerInfo->SetClose();
        if (_isJokerUsing) CloseItemJoker();
    }
    _inGameUi->Core().SetItemUsing(false);
}

// ---- Picks ----

std::vector<int32_t> InGame_ItemInfo::GetOpenNumbers() const {
    return _inGameUi->bingoCardInfo.GetMarkableNumberList();
}

int32_t InGame_ItemInfo::HitNumbers(const std::vector<int32_t>& numbers, InGame_MarkKind kind) {
    InGame_BingoCardInfo& cards = _inGameUi->bingoCardInfo;
    std::vector<InGame_MarkEvent> marks;
    int32_t hits = 0;
    int32_t luckyHits = 0;
    for (int32_t number : numbers) {
        for (int32_t c = 0; c < InGame_BingoCardInfo::CARD_COUNT; ++c) {
            if (!cards.IsActiveCard(c)) continue;
            const InGame_BingoCardNumber* cell = cards.bingoCards[static_cast<size_t>(c)].FindCell(number);
            if (cell == nullptr) continue;
            InGame_MarkEvent mark;
            mark.card = c;
            mark.cell = cell->GetListIndex();
            mark.number = number;
            mark.kind = kind;
            mark.luck = cell->IsLuck();
            marks.push_back(mark);
        }
        const auto [found, lucky] = cards.CheckGoldenBallCardNumber(number);
        hits += found;
        luckyHits += lucky;
    }
    AddPickScore(hits, luckyHits, std::move(marks));
    return hits;
}

void InGame_ItemInfo::HitCell(int32_t card, int32_t listIndex) {
    InGame_BingoCardNumber& cell =
        _inGameUi->bingoCardInfo.bingoCards[static_cast<size_t>(card)].GetCell(listIndex);
    if (cell.CheckMarked()) return;
    InGame_MarkEvent mark;
    mark.card = card;
    mark.cell = listIndex;
    mark.number = cell.GetNumber();
    mark.kind = InGame_MarkKind::Cannon;
    mark.luck = cell.IsLuck();
    cell.SetNumber(-1);
    cell.SetMarked();
    AddPickScore(1, cell.IsLuck() ? 1 : 0, {mark});
}

void InGame_ItemInfo::AddPickScore(int32_t hits, int32_t luckyHits, std::vector<InGame_MarkEvent> marks) {
    if (hits <= 0) return;
    const PickPoints points = TQ_Score::ComputePickPoints(hits, luckyHits);
    TQ_DataManager& data = *_inGameUi->data;
    data.AddTotalLuckScore(points.luck);
    _inGameUi->AddPlayScore(points.score, 0);
    Helper::AudioHelper::Play(luckyHits > 0 ? Helper::Fx::luck : Helper::Fx::bingo_ball);
    // One event per cell with that cell's share; the running score after the whole pick.
    for (InGame_MarkEvent& mark : marks) {
        mark.points = TQ_Score::ComputePickPoints(1, mark.luck ? 1 : 0).score;
        mark.score = data.playScore;
        _inGameUi->NotifyItemMark(mark);
    }
    if (_inGameUi->bingoCardInfo.CheckAllMarkedCardNumber()) SetItemInteractableForAllMarked();
}

// ---- Driver queries ----

InGame_ItemSelection InGame_ItemInfo::GetSelection() const {
    if (_itemFreeMarkingCount > 0) return InGame_ItemSelection::FreeMarking;
    if (_itemCannonCount > 0) return InGame_ItemSelection::Cannon;
    if (_itemGoldenBallCount > 0) return InGame_ItemSelection::GoldenBall;
    if (_isJokerUsing) return InGame_ItemSelection::Joker;
    return InGame_ItemSelection::None;
}

std::vector<InGame_OfferedBall> InGame_ItemInfo::GetOfferedBalls() const {
    if (_itemGoldenBallCount > 0) {
        ItemGoldenBallPopupController* popup = GoldenBallPopup();
        if (popup != nullptr && popup->goldenBallInfo != nullptr)
            return popup->goldenBallInfo->GetOfferedBalls();
    } else if (_isJokerUsing) {
        ItemJokerPopupController* popup = JokerPopup();
        if (popup != nullptr && popup->jokerInfo != nullptr) return popup->jokerInfo->GetOfferedBalls();
    }
    return {};
}

platform::Node* InGame_ItemInfo::GetCannonFireButton() const {
    if (_itemCannonCount <= 0 || _parts.cannonTarget == nullptr || !_parts.cannonTarget->IsShown())
        return nullptr;
    return _parts.cannonTarget->btnFire != nullptr ? &_parts.cannonTarget->btnFire->GetNode() : nullptr;
}

platform::Node* InGame_ItemInfo::GetCannonMarker() const {
    if (_itemCannonCount <= 0 || _parts.cannonTarget == nullptr || !_parts.cannonTarget->IsShown())
        return nullptr;
    return _parts.cannonTarget->targetTransform;
}
