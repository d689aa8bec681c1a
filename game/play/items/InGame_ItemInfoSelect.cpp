// The selection phases as shown: the free-marking and cannon panels with their timers, the
// golden-ball banner and popup, the joker popup, the cannon overlay, and the driver queries.
#include <exception>
#include <string>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/play/InGame_BingoCardNumberView.h"
#include "game/play/InGame_BingoCardView.h"
#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_Ui.h"
#include "game/play/items/InGame_ItemCannonTargetInfo.h"
#include "game/play/items/InGame_ItemGoldenBallInfo.h"
#include "game/play/items/InGame_ItemInfo.h"
#include "game/play/items/InGame_ItemJokerInfo.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "game/play/items/ItemGoldenBallPopupController.h"
#include "game/play/items/ItemJokerPopupController.h"
#include "game/rules/TQ_Score.h"
#include "game/services/feedback/AudioHelper.h"
#include "game/services/navigation/NavigationHelper.h"
#include "platform/core/Cancellation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using Helper::NavigationHelper;
using Helper::Popup;

namespace {

// Looked up at each use instead of being kept, because the popup comes and goes during a match.
// Callers have to check for null.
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
    // The item info is held only weakly, so a push that is still waiting does not keep it alive.
    auto parameters = NavigationHelper::SpawnParam();
    parameters->Set(Helper::ParameterKey::INGAME_UI, inGameUi);
    std::string failure;
    try {
        auto* view = co_await NavigationHelper::PushPopupAsync(popup, std::move(parameters));
        (void)view;
    } catch (const platform::OperationCanceledException&) {
        // A cancelled push is not treated as a failure: nothing is logged and the selection is not
        // closed from here.
        co_return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure.empty()) co_return;
    // Locked only after the wait, as the item info may have been destroyed meanwhile. From here
    // the shared pointer keeps it alive until the coroutine ends.
    auto self = weak.lock();
    if (!self) co_return;
    VorbelGames::Logging::Log::Error(InGame_ItemInfo::LOG_CATEGORY,
                                     "The " + Helper::ToString(popup) + " did not open: " + failure);
    // Only the golden-ball and joker popups are pushed through here, so anything else is taken as
    // the joker. A new selection popup would need its own branch.
    if (popup == Popup::ItemGoldenBallPopup) {
        self->Core().CloseItemGoldenBall();
    } else {
        self->Core().CloseItemJoker();
    }
}

}  // namespace

// Shows what is left of what was granted: 2 left of 3 reads "2/3".
void InGame_ItemInfo::ShowCount(const Panel& panel, int32_t left, int32_t granted) {
    if (panel.countText != nullptr)
        panel.countText->text = std::to_string(left) + "/" + std::to_string(granted);
}

void InGame_ItemInfo::OpenPanel(const Panel& panel, int32_t left, int32_t granted,
                                const InGame_SelectTimer* timer) {
    ShowCount(panel, left, granted);
    if (panel.panel != nullptr) panel.panel->SetActive(true);
    // A null timer leaves the panel's binding as it is; the golden-ball banner is opened that way.
    if (panel.timeInfo != nullptr && timer != nullptr) panel.timeInfo->Bind(timer);
}

void InGame_ItemInfo::ClosePanel(const Panel& panel) {
    if (panel.panel != nullptr) panel.panel->SetActive(false);
}

bool InGame_ItemInfo::IsPanelShown(const Panel& panel) const {
    return panel.panel != nullptr && panel.panel->activeSelf();
}

// Free marking and the cannon are played on the cards, so they open a panel; the joker opens only
// a popup and the golden ball both. The counts and timers come from the core's state, which must
// already be set for the phase when this is called.
void InGame_ItemInfo::OnSelectionOpened(InGame_ItemSelection selection) {
    const InGame_Items& state = State();
    switch (selection) {
        case InGame_ItemSelection::FreeMarking:
            OpenPanel(_parts.freeMarking, state.freeMarkingCount, state.maxFreeMarkingCount,
                      &state.freeMarkingTimer);
            break;
        case InGame_ItemSelection::Cannon:
            OpenPanel(_parts.cannon, state.cannonCount, state.maxCannonCount, &state.cannonTimer);
            if (_parts.cannonTarget != nullptr) _parts.cannonTarget->SetActive(true);
            break;
        case InGame_ItemSelection::GoldenBall:
            // The popup has its own timer; the banner only says what is going on.
            OpenPanel(_parts.goldenBall, state.goldenBallCount, state.maxGoldenBallCount, nullptr);
            // The push is not awaited, so this returns while the popup may still be opening; that
            // is why the later callbacks check the popup for null. weak_from_this needs the item
            // info to be owned by a shared_ptr: otherwise the pointer is empty and a failed push
            // could not end the selection.
            PushSelectionPopupAsync(weak_from_this(), Popup::ItemGoldenBallPopup, _inGameUi).Forget();
            break;
        case InGame_ItemSelection::Joker:
            PushSelectionPopupAsync(weak_from_this(), Popup::ItemJokerPopup, _inGameUi).Forget();
            break;
        case InGame_ItemSelection::None:
            break;
    }
}

void InGame_ItemInfo::OnSelectionCount(InGame_ItemSelection selection) {
    const InGame_Items& state = State();
    if (selection == InGame_ItemSelection::FreeMarking) {
        ShowCount(_parts.freeMarking, state.freeMarkingCount, state.maxFreeMarkingCount);
    } else if (selection == InGame_ItemSelection::Cannon) {
        ShowCount(_parts.cannon, state.cannonCount, state.maxCannonCount);
    } else if (selection == InGame_ItemSelection::GoldenBall) {
        // The running count is shown in the popup. The banner keeps the numbers it was opened
        // with.
        ItemGoldenBallPopupController* popup = GoldenBallPopup();
        if (popup != nullptr && popup->goldenBallInfo != nullptr) popup->goldenBallInfo->ShowCount();
    }
}

// The joker has no branch because it opened no panel; its popup is handled in OnSelectionEnded.
void InGame_ItemInfo::OnSelectionClosed(InGame_ItemSelection selection) {
    if (selection == InGame_ItemSelection::FreeMarking) {
        ClosePanel(_parts.freeMarking);
    } else if (selection == InGame_ItemSelection::Cannon) {
        ClosePanel(_parts.cannon);
        if (_parts.cannonTarget != nullptr) _parts.cannonTarget->SetActive(false);
    } else if (selection == InGame_ItemSelection::GoldenBall) {
        ClosePanel(_parts.goldenBall);
    }
}

// Concerns only the two selections with a popup. For the golden ball, OnEnded locks the balls and
// closes the popup. If the popup is not found there is nothing to end.
void InGame_ItemInfo::OnSelectionEnded(InGame_ItemSelection selection) {
    if (selection == InGame_ItemSelection::GoldenBall) {
        ItemGoldenBallPopupController* popup = GoldenBallPopup();
        if (popup != nullptr && popup->goldenBallInfo != nullptr) popup->goldenBallInfo->OnEnded();
    } else if (selection == InGame_ItemSelection::Joker) {
        ItemJokerPopupController* popup = JokerPopup();
        if (popup != nullptr && popup->jokerInfo != nullptr) popup->jokerInfo->OnEnded();
    }
}

void InGame_ItemInfo::OnJokerDecoy(int32_t number) {
    ItemJokerPopupController* popup = JokerPopup();
    if (popup != nullptr && popup->jokerInfo != nullptr) popup->jokerInfo->ShowDecoy(number);
}

void InGame_ItemInfo::OnPickScored(bool lucky) {
    Helper::AudioHelper::Play(lucky ? Helper::Fx::luck : Helper::Fx::bingo_ball);
    ShowPickScores();
}

// The core reports a pick's score before its selection closes, so the state still names the pick.
void InGame_ItemInfo::ShowPickScores() {
    if (_inGameUi == nullptr) return;
    const InGame_Items& state = State();
    // A count above zero marks its phase as running, so the branch taken tells where the pick is
    // kept: a list of numbers, one number, or the cell of the last shot.
    if (state.goldenBallCount > 0) {
        for (int32_t number : state.goldenBallPicks) ShowPickScoreOf(number);
    } else if (state.isJokerUsing) {
        ShowPickScoreOf(state.jokerPick);
    } else if (state.cannonCount > 0 && _parts.cannonTarget != nullptr) {
        // The shot is empty if it hit no cell, and then no score is shown.
        if (const auto shot = _parts.cannonTarget->GetLastShot()) ShowCellScore(shot->first, shot->second);
    }
}

// A number marks the first cell holding it on every active card, as the core's hit does.
void InGame_ItemInfo::ShowPickScoreOf(int32_t number) {
    InGame_BingoCardInfo& cards = _inGameUi->bingoCardInfo;
    // Each active card is searched separately, so a number found on two active cards shows two
    // scores, one over each cell.
    for (int32_t c = 0; c < InGame_BingoCardInfo::CARD_COUNT; ++c) {
        if (!cards.IsActiveCard(c)) continue;
        if (const InGame_BingoCardNumber* cell = cards.bingoCards[static_cast<size_t>(c)].FindCell(number))
            ShowCellScore(c, cell->GetListIndex());
    }
}

// Both indexes are used unchecked. The card comes from the loop over CARD_COUNT or from a recorded
// shot, and the list index from a cell that was found; a new caller must pass equally valid ones.
void InGame_ItemInfo::ShowCellScore(int32_t card, int32_t listIndex) {
    const InGame_Ui::Parts& parts = _inGameUi->GetParts();
    InGame_BingoCardView* view = parts.cardViews[static_cast<size_t>(card)];
    if (parts.effects == nullptr || view == nullptr) return;
    InGame_BingoCardNumberView* cellView = view->GetParts().cells[static_cast<size_t>(listIndex)];
    if (cellView == nullptr) return;
    const bool luck =
        _inGameUi->bingoCardInfo.bingoCards[static_cast<size_t>(card)].GetCell(listIndex).IsLuck();
    // Scored as a single pick, with a luck count of 1 on a lucky cell and 0 elsewhere, so the
    // figure is this cell's own share and not the sum for all cells hit.
    parts.effects->SpawnCellScore(cellView->GetNode(), TQ_Score::ComputePickPoints(1, luck ? 1 : 0).score);
}

// ---- Driver queries ----

InGame_ItemSelection InGame_ItemInfo::GetSelection() const {
    // Before Init there is no core to ask, and no selection can be open.
    return _inGameUi != nullptr ? Core().GetSelection() : InGame_ItemSelection::None;
}

std::vector<InGame_OfferedBall> InGame_ItemInfo::GetOfferedBalls() const {
    if (_inGameUi == nullptr) return {};
    // The core may already be in the phase while the popup is still opening. In that gap the popup
    // or its info is not found and the list is empty, so a driver has to ask again later.
    if (State().goldenBallCount > 0) {
        ItemGoldenBallPopupController* popup = GoldenBallPopup();
        if (popup != nullptr && popup->goldenBallInfo != nullptr)
            return popup->goldenBallInfo->GetOfferedBalls();
    } else if (State().isJokerUsing) {
        ItemJokerPopupController* popup = JokerPopup();
        if (popup != nullptr && popup->jokerInfo != nullptr) return popup->jokerInfo->GetOfferedBalls();
    }
    return {};
}

platform::Node* InGame_ItemInfo::GetCannonFireButton() const {
    // The core's count and the overlay are checked separately because they can differ for a
    // moment; the button is handed out only when the core is aiming and the overlay is on screen.
    if (!IsCannonAiming() || _parts.cannonTarget == nullptr || !_parts.cannonTarget->IsShown())
        return nullptr;
    return _parts.cannonTarget->btnFire != nullptr ? &_parts.cannonTarget->btnFire->GetNode() : nullptr;
}

platform::Node* InGame_ItemInfo::GetCannonMarker() const {
    if (!IsCannonAiming() || _parts.cannonTarget == nullptr || !_parts.cannonTarget->IsShown())
        return nullptr;
    // May still be null if the view set no marker, so callers check the result even while aiming.
    return _parts.cannonTarget->targetTransform;
}
