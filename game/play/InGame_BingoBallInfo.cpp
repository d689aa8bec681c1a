#include "game/play/InGame_BingoBallInfo.h"

#include <algorithm>
#include <string>

#include "game/play/InGame_BingoBall.h"
#include "game/play/InGame_BingoBallTimeBar.h"
#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_ItemController.h"
#include "game/play/InGame_Pool.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "game/services/feedback/AudioHelper.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using eItemType = Game_Enum::eItemType;

void InGame_BingoBallInfo::Init(InGame_Ui& inGameUi) {
    _inGameUi = &inGameUi;
    SetUsingItem(eItemType::Item_Wind, false);
    SetUsingItem(eItemType::Item_LockBingoBallTime, false);
    DespawnAllBingoBall();
    nowNumber = -1;
    SetFever(false);
}

InGame_Pool* InGame_BingoBallInfo::GetPool() const {
    return _inGameUi != nullptr ? _inGameUi->GetPool() : nullptr;
}

const InGame_BallFeed& InGame_BingoBallInfo::Rules() const {
    static const InGame_BallFeed none;
    return _inGameUi != nullptr ? _inGameUi->Core().Feed() : none;
}

void InGame_BingoBallInfo::SetBingoBall(int32_t number) {
    InGame_Pool* pool = GetPool();
    if (pool == nullptr || _parts.row == nullptr)
        throw std::logic_error("InGame_BingoBallInfo: no pool or row");
    platform::NodePtr node = pool->Spawn(BALL_POOL_NAME, *_parts.row);
    if (!node) return;
    auto ball = node->GetComponentShared<InGame_BingoBall>();
    if (!ball) throw std::logic_error("InGame_BingoBallInfo: the BingoBall entry has no InGame_BingoBall");
    node->Transform().SetLocalPosition({0, 0, 0});
    node->Transform().localScale = {0, 0, 1};
    _bingoBallList.push_back(ball);
    _newest = ball;
    ball->SetBall(this, number, true);
    nowNumber = number;
    Helper::AudioHelper::PlayBingoBallSound(number);
    // A step may end a ball's walk and remove it from the list, so walk a copy.
    auto row = _bingoBallList;
    for (auto& b : row) b->NextAni();
}

void InGame_BingoBallInfo::OnBallGrownIn(InGame_BingoBall& ball) {
    if (_inGameUi != nullptr && _inGameUi->Core().Items().isWindUsing) ball.SetWindMark(true);
}

void InGame_BingoBallInfo::OnBallTimerStarted(int32_t number) {
    InGame_BingoBall* ball = Find(number);
    if (ball == nullptr || ball->GetTimeBar() == nullptr) return;
    ball->GetTimeBar()->Show();
    ball->GetTimeBar()->SetActiveLockObj(ShouldShowLock(number));
}

void InGame_BingoBallInfo::OnBallPaid(int32_t number, int32_t speedBonusType) {
    InGame_BingoBall* ball = Find(number);
    if (ball == nullptr) return;
    if (speedBonusType >= 1) ball->SpawnSpeedTextInfo(speedBonusType);
    ball->SetPaidBonus();
    if (InGame_BingoBallTimeBar* bar = ball->GetTimeBar()) {
        bar->Refresh();
        bar->SetActiveLockObj(false);
    }
}

bool InGame_BingoBallInfo::ShouldShowLock(int32_t number) const {
    const InGame_FeedBall* ball = Rules().Find(number);
    return ball != nullptr && Rules().ShowsLock(*ball);
}

void InGame_BingoBallInfo::SetUsingItem(eItemType itemType, bool isUsing) {
    if (itemType == eItemType::Item_LockBingoBallTime) {
        if (_inGameUi != nullptr) _inGameUi->Core().SetBallLock(isUsing);
    } else if (itemType == eItemType::Item_Wind) {
        if (isUsing) {
            SetTextWindCount();
            if (InGame_BingoBall* newest = bingoBall()) newest->SetWindMark(true);
        }
        if (_parts.windPanel != nullptr) _parts.windPanel->SetActive(isUsing);
    }
}

void InGame_BingoBallInfo::ShowLock(bool on) {
    if (_parts.lockPanel != nullptr) _parts.lockPanel->SetActive(on);
    if (_parts.lockFill != nullptr) _parts.lockFill->fillAmount = on ? 1.0f : 0.0f;
    CheckLockBingoBallTime();
}

void InGame_BingoBallInfo::SetTextWindCount() {
    if (_parts.windCountText == nullptr || _inGameUi == nullptr) return;
    _parts.windCountText->text = std::to_string(_inGameUi->Core().Items().windUsingCount);
    InGame_EffectPopups::PlayPop(_parts.windCountText->GetNode());
}

void InGame_BingoBallInfo::SetActiveFlowTime(bool flow) {
    if (_inGameUi != nullptr) _inGameUi->Core().SetBallTimersFlow(flow);
}

void InGame_BingoBallInfo::SetFever(bool fever) {
    if (_parts.backgrounds[0] != nullptr) _parts.backgrounds[0]->SetActive(!fever);
    if (_parts.backgrounds[1] != nullptr) _parts.backgrounds[1]->SetActive(fever);
    if (_parts.feverEffect != nullptr) _parts.feverEffect->SetActive(fever);
}

void InGame_BingoBallInfo::SetActiveContents(bool active) {
    if (_parts.contents == nullptr) return;
    _parts.contents->alpha = active ? 1.0f : 0.0f;
    _parts.contents->blocksRaycasts = active;
}

void InGame_BingoBallInfo::CheckLockBingoBallTime() {
    for (auto& ball : _bingoBallList)
        if (auto* bar = ball->GetTimeBar()) bar->SetActiveLockObj(ShouldShowLock(ball->GetNumber()));
}

void InGame_BingoBallInfo::RemoveBingoBallList(InGame_BingoBall& ball) {
    std::erase_if(_bingoBallList, [&ball](const auto& b) { return b.get() == &ball; });
}

// Balls from a shared pool can outlive this feed (the pool holds them); none may call back into it.
void InGame_BingoBallInfo::OnDestroy() {
    for (auto& ball : _bingoBallList) ball->ForgetFeed();
    _bingoBallList.clear();
    _newest.reset();
}

void InGame_BingoBallInfo::DespawnAllBingoBall() {
    auto row = std::move(_bingoBallList);
    _bingoBallList.clear();
    for (auto& ball : row)
        if (!ball->IsDestroyed()) ball->Despawn();
    _newest.reset();
}

InGame_BingoBall* InGame_BingoBallInfo::Find(int32_t number) const {
    for (const auto& ball : _bingoBallList)
        if (ball->GetNumber() == number) return ball.get();
    return nullptr;
}

void InGame_BingoBallInfo::Refresh() {
    const InGame_BallFeed& rules = Rules();
    const std::vector<InGame_FeedBall>& fed = rules.Balls();
    for (auto& ball : _bingoBallList)
        if (auto* bar = ball->GetTimeBar()) bar->Refresh(*this, fed);
    if (rules.isLockBingoBallTime && _parts.lockFill != nullptr && rules.maxItemLockTime > 0)
        _parts.lockFill->fillAmount = rules.remainLockBingoBallTime / rules.maxItemLockTime;
}

void InGame_BingoBallInfo::SpawnSpeedText(platform::Node& anchor, int32_t speedBonusType) {
    if (_inGameUi != nullptr && _inGameUi->GetParts().effects != nullptr)
        _inGameUi->GetParts().effects->SpawnSpeedText(anchor, speedBonusType);
}

std::vector<InGame_BingoBall*> InGame_BingoBallInfo::GetBalls() const {
    std::vector<InGame_BingoBall*> out;
    for (const auto& ball : _bingoBallList) out.push_back(ball.get());
    return out;
}

InGame_BingoBall* InGame_BingoBallInfo::bingoBall() const {
    auto newest = _newest.lock();
    return newest && !newest->IsDestroyed() ? newest.get() : nullptr;
}

bool InGame_BingoBallInfo::IsFeverShown() const {
    return _parts.backgrounds[1] != nullptr && _parts.backgrounds[1]->activeSelf();
}
bool InGame_BingoBallInfo::IsContentsShown() const {
    return _parts.contents == nullptr || _parts.contents->alpha > 0;
}
bool InGame_BingoBallInfo::IsWindPanelShown() const {
    return _parts.windPanel != nullptr && _parts.windPanel->activeSelf();
}
bool InGame_BingoBallInfo::IsLockPanelShown() const {
    return _parts.lockPanel != nullptr && _parts.lockPanel->activeSelf();
}
