/*
 * Carries golden-ball picks between the ball buttons of the popup and the match core. Init has to
 * run first, because SetActiveGoldenBall uses the item info without a null check; that call makes
 * the core draw an offer and then shows it on the balls. A press goes from a ball's OnClick
 * through SelectGoldenBall to the core, and the offer, picks and counts are read back from the
 * core's state.
 */
#include "game/play/items/InGame_ItemGoldenBallInfo.h"

#include <algorithm>
#include <string>

#include "game/core/InGame_MatchCore.h"
#include "game/play/items/InGame_ItemInfo.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "game/play/items/ItemGoldenBallPopupController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void InGame_ItemGoldenBall::Init(InGame_ItemGoldenBallInfo& info) {
    const bool linked = _info != nullptr;
    _info = &info;
    // A repeated Init only replaces the panel pointer; a second listener would run OnClick twice
    // for one press.
    if (!linked && view.button != nullptr) view.button->onClick.AddListener([this] { OnClick(); });
}

void InGame_ItemGoldenBall::OnClick() {
    if (_info == nullptr || !view.IsPressable()) return;
    // Locked before the core hears of the pick, so another press on this ball stops at the check
    // above.
    view.SetPressable(false);
    _info->SelectGoldenBall(view.GetNumber());
}

void InGame_ItemGoldenBallInfo::Init(ItemGoldenBallPopupController& popup, InGame_ItemInfo& itemInfo) {
    _popup = &popup;
    _itemInfo = &itemInfo;
    if (itemTimeInfo != nullptr) itemTimeInfo->Bind(&itemInfo.State().goldenBallTimer);
}

void InGame_ItemGoldenBallInfo::SetActiveGoldenBall() {
    // An offer can be shorter than the list: with two numbers, the first two balls get SetBall and
    // the other two stay hidden.
    for (InGame_ItemGoldenBall* ball : _goldenBallList)
        if (ball != nullptr) ball->GetNode().SetActive(false);
    _itemInfo->Core().OfferGoldenBalls();
    const std::vector<int32_t>& offered = GetOfferedNumbers();
    for (size_t k = 0; k < offered.size() && k < _goldenBallList.size(); ++k)
        if (_goldenBallList[k] != nullptr) _goldenBallList[k]->SetBall(offered[k]);
    ShowCount();
}

void InGame_ItemGoldenBallInfo::ShowCount() {
    if (textItemGoldenBallCount == nullptr || _itemInfo == nullptr) return;
    const InGame_Items& state = _itemInfo->State();
    textItemGoldenBallCount->text =
        std::to_string(state.remainSelectCount) + "/" + std::to_string(state.maxSelectCount);
}

void InGame_ItemGoldenBallInfo::SelectGoldenBall(int32_t number) {
    if (_itemInfo != nullptr) _itemInfo->Core().PickGoldenBall(number);
}

void InGame_ItemGoldenBallInfo::CloseGoldenBall() {
    if (_itemInfo != nullptr) _itemInfo->Core().CloseGoldenBall();
}

void InGame_ItemGoldenBallInfo::OnEnded() {
    for (InGame_ItemGoldenBall* ball : _goldenBallList)
        if (ball != nullptr) ball->view.SetPressable(false);
    if (_popup != nullptr) _popup->ClosePopup();
}

const std::vector<int32_t>& InGame_ItemGoldenBallInfo::GetOfferedNumbers() const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<int32_t> none;
    return _itemInfo != nullptr ? _itemInfo->State().goldenBallNumbers : none;
}

const std::vector<int32_t>& InGame_ItemGoldenBallInfo::GetSelectedNumbers() const {
    static const std::vector<int32_t> none;
    return _itemInfo != nullptr ? _itemInfo->State().goldenBallPicks : none;
}

std::vector<InGame_OfferedBall> InGame_ItemGoldenBallInfo::GetOfferedBalls() const {
    std::vector<InGame_OfferedBall> out;
    if (_itemInfo == nullptr || !_itemInfo->State().goldenBallOpen) return out;
    // A picked ball is no longer pressable and drops out: after one pick of four, three are
    // listed.
    for (InGame_ItemGoldenBall* ball : _goldenBallList)
        if (ball != nullptr && ball->GetNode().activeInHierarchy() && ball->view.IsPressable())
            out.push_back({ball->GetNumber(), &ball->view.button->GetNode()});
    return out;
}
