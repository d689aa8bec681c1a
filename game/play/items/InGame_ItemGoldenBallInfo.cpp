#include "game/play/items/InGame_ItemGoldenBallInfo.h"

#include <algorithm>
#include <string>

#include "game/play/items/InGame_ItemInfo.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "game/play/items/ItemGoldenBallPopupController.h"
#include "game/rules/TQ_Util.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void InGame_ItemGoldenBall::Init(InGame_ItemGoldenBallInfo& info) {
    const bool linked = _info != nullptr;
    _info = &info;
    if (!linked && view.button != nullptr) view.button->onClick.AddListener([this] { OnClick(); });
}

void InGame_ItemGoldenBall::OnClick() {
    if (_info == nullptr || !view.IsPressable()) return;
    view.SetPressable(false);
    _info->SelectGoldenBall(view.GetNumber());
}

void InGame_ItemGoldenBallInfo::Init(ItemGoldenBallPopupController& popup, InGame_ItemInfo& itemInfo) {
    _popup = &popup;
    _itemInfo = &itemInfo;
    _closed = true;
    if (itemTimeInfo != nullptr) itemTimeInfo->SetActiveFlowSelectTime(false);
}

void InGame_ItemGoldenBallInfo::SetActiveGoldenBall() {
    _closed = false;
    if (itemTimeInfo != nullptr) itemTimeInfo->PlayTimer([this] { CloseGoldenBall(); });
    remainSelectCount = _itemInfo->GetGoldenBallCount();
    maxSelectCount = _itemInfo->GetMaxGoldenBallCount();
    _goldenBallNumberList.clear();
    _selectGoldenBallList.clear();
    for (InGame_ItemGoldenBall* ball : _goldenBallList)
        if (ball != nullptr) ball->GetNode().SetActive(false);
    const std::vector<int32_t> open = _itemInfo->GetOpenNumbers();
    if (static_cast<int32_t>(open.size()) < MAX_GOLDEN_BALL_COUNT) {
        _goldenBallNumberList = open;
    } else {
        while (static_cast<int32_t>(_goldenBallNumberList.size()) < MAX_GOLDEN_BALL_COUNT) {
            const int32_t index =
                TQ_Util::RandomRange(0, static_cast<int32_t>(open.size()),
                                     Game_Enum::eRandomType::REMAIN_CARD_NUMBER_FOR_GOLDEN_BALL);
            const int32_t number = open[static_cast<size_t>(index)];
            if (std::find(_goldenBallNumberList.begin(), _goldenBallNumberList.end(), number) ==
                _goldenBallNumberList.end())
                _goldenBallNumberList.push_back(number);
        }
    }
    for (size_t k = 0; k < _goldenBallNumberList.size(); ++k)
        if (_goldenBallList[k] != nullptr) _goldenBallList[k]->SetBall(_goldenBallNumberList[k]);
    ShowCount();
    // Nothing left to offer: the phase has nothing to do.
    if (_goldenBallNumberList.empty()) CloseGoldenBall();
}

void InGame_ItemGoldenBallInfo::ShowCount() {
    if (textItemGoldenBallCount != nullptr)
        textItemGoldenBallCount->text =
            std::to_string(remainSelectCount) + "/" + std::to_string(maxSelectCount);
}

void InGame_ItemGoldenBallInfo::SelectGoldenBall(int32_t number) {
    if (_closed) return;
    _selectGoldenBallList.push_back(number);
    --remainSelectCount;
    if (remainSelectCount <= 0) {
        CloseGoldenBall();
    } else {
        ShowCount();
    }
}

void InGame_ItemGoldenBallInfo::CloseGoldenBall() {
    if (_closed) return;
    _closed = true;
    for (InGame_ItemGoldenBall* ball : _goldenBallList)
        if (ball != nullptr) ball->view.SetPressable(false);
    if (!_selectGoldenBallList.empty())
        _itemInfo->HitNumbers(_selectGoldenBallList, InGame_MarkKind::GoldenBall);
    if (itemTimeInfo != nullptr) itemTimeInfo->SetActiveFlowSelectTime(false);
    _itemInfo->CloseItemGoldenBall();
    _popup->ClosePopup();
}

std::vector<InGame_OfferedBall> InGame_ItemGoldenBallInfo::GetOfferedBalls() const {
    std::vector<InGame_OfferedBall> out;
    if (_closed) return out;
    for (InGame_ItemGoldenBall* ball : _goldenBallList)
        if (ball != nullptr && ball->GetNode().activeInHierarchy() && ball->view.IsPressable())
            out.push_back({ball->GetNumber(), &ball->view.button->GetNode()});
    return out;
}
