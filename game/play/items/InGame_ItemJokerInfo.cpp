#include "game/play/items/InGame_ItemJokerInfo.h"

#include <algorithm>

#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/play/items/InGame_ItemInfo.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "game/play/items/ItemJokerPopupController.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_Util.h"
#include "game/shell/feedback/AudioHelper.h"
#include "platform/core/MainLoop.h"
#include "platform/ui/Button.h"

using eRandomType = Game_Enum::eRandomType;

void InGame_ItemJokerBall::Init(InGame_ItemJokerInfo& info) {
    const bool linked = _info != nullptr;
    _info = &info;
    if (!linked && view.button != nullptr) view.button->onClick.AddListener([this] { OnClick(); });
}

void InGame_ItemJokerBall::SetBall(int32_t number) {
    view.ShowNumber(GetNode(), number);
    if (jokerAni != nullptr) {
        InGame_ViewKit::KillTweens(*jokerAni);
        jokerAni->SetActive(false);
    }
}

void InGame_ItemJokerBall::PlayReveal() {
    if (jokerAni == nullptr) return;
    jokerAni->SetActive(true);
    jokerAni->Transform().localScale = {0.2f, 0.2f, 1};
    InGame_ViewKit::ScaleTo(*jokerAni, {1, 1, 1}, 0.3f)->SetEase(platform::Ease::OutBack);
}

bool InGame_ItemJokerBall::IsRevealShown() const {
    return jokerAni != nullptr && jokerAni->activeSelf();
}

void InGame_ItemJokerBall::OnClick() {
    if (_info == nullptr || !view.IsPressable()) return;
    view.SetPressable(false);
    _info->SelectJokerBall(view.GetNumber());
}

void InGame_ItemJokerInfo::Init(ItemJokerPopupController& popup, InGame_ItemInfo& itemInfo) {
    _popup = &popup;
    _itemInfo = &itemInfo;
    _closing = true;
    if (itemTimeInfo != nullptr) itemTimeInfo->SetActiveFlowSelectTime(false);
}

void InGame_ItemJokerInfo::SetActiveJoker() {
    _closing = false;
    if (imageJoker != nullptr) imageJoker->SetActive(true);
    if (itemTimeInfo != nullptr) itemTimeInfo->PlayTimer([this] { CloseJoker(); });
    _selectJokerBallNumber = -1;
    _jokerBallNumberList.clear();
    for (InGame_ItemJokerBall* ball : _jokerBallList)
        if (ball != nullptr) ball->GetNode().SetActive(false);
    const std::vector<int32_t> open = _itemInfo->GetOpenNumbers();
    if (open.empty()) {
        // Every cell is marked: there is no true number to offer.
        SetClose();
        return;
    }
    _isFirstIndexCorrect = TQ_Util::RandomRange(0, 100, eRandomType::RIGHT_WRONG_INDEX_FOR_JOKER) % 2 == 0;
    const int32_t truth = open[static_cast<size_t>(TQ_Util::RandomRange(
        0, static_cast<int32_t>(open.size()), eRandomType::REMAIN_CARD_NUMBER_FOR_JOKER))];
    int32_t decoy = -1;
    do {
        decoy = TQ_Util::RandomRange(0, Game_Constant::MAX_BINGO_BALL_NUMBER_COUNT,
                                     eRandomType::FIND_WRONG_NUMBER_FOR_JOKER);
    } while (std::find(open.begin(), open.end(), decoy) != open.end());
    _jokerBallNumberList =
        _isFirstIndexCorrect ? std::vector<int32_t>{truth, decoy} : std::vector<int32_t>{decoy, truth};
    for (size_t k = 0; k < _jokerBallList.size(); ++k)
        if (_jokerBallList[k] != nullptr) _jokerBallList[k]->SetBall(_jokerBallNumberList[k]);
}

void InGame_ItemJokerInfo::SelectJokerBall(int32_t number) {
    if (_closing || _selectJokerBallNumber >= 0) return;
    _selectJokerBallNumber = number;
    for (InGame_ItemJokerBall* ball : _jokerBallList)
        if (ball != nullptr) ball->view.SetPressable(false);
    CloseJoker();
}

void InGame_ItemJokerInfo::CloseJoker() {
    if (_closing) return;
    if (_selectJokerBallNumber < 0) {
        // The time ran out with nothing picked: the joker is spent and play goes on.
        SetClose();
        return;
    }
    _closing = true;
    const int32_t hits = _itemInfo->HitNumbers({_selectJokerBallNumber}, InGame_MarkKind::Joker);
    if (hits > 0) {
        _closing = false;
        SetClose();
        return;
    }
    Helper::AudioHelper::Play(Helper::Fx::marking_error);
    _popup->ShowBtnTrans(true);
    if (itemTimeInfo != nullptr) itemTimeInfo->SetActiveFlowSelectTime(false);
    if (imageJoker != nullptr) imageJoker->SetActive(false);
    for (InGame_ItemJokerBall* ball : _jokerBallList)
        if (ball != nullptr && ball->GetNumber() == _selectJokerBallNumber) ball->PlayReveal();
    if (InGame_Ui* ui = _itemInfo->GetInGameUi()) ui->PlayThemeShake();
    std::weak_ptr<platform::Component> weak = weak_from_this();
    platform::MainLoop::Current().GetScheduler().Delay(
        DECOY_REVEAL_TIME, platform::TimeKind::Game, [this, weak] {
            if (auto alive = weak.lock(); alive && !IsDestroyed()) {
                _closing = false;
                SetClose();
            }
        });
}

void InGame_ItemJokerInfo::SetClose() {
    if (_popup == nullptr || _itemInfo == nullptr) return;
    _closing = true;
    if (itemTimeInfo != nullptr) itemTimeInfo->SetActiveFlowSelectTime(false);
    if (_itemInfo->IsJokerUsing()) _itemInfo->CloseItemJoker();
    _popup->ClosePopup();
}

std::vector<InGame_OfferedBall> InGame_ItemJokerInfo::GetOfferedBalls() const {
    std::vector<InGame_OfferedBall> out;
    if (_closing || _selectJokerBallNumber >= 0) return out;
    for (InGame_ItemJokerBall* ball : _jokerBallList)
        if (ball != nullptr && ball->GetNode().activeInHierarchy() && ball->view.IsPressable())
            out.push_back({ball->GetNumber(), &ball->view.button->GetNode()});
    return out;
}
