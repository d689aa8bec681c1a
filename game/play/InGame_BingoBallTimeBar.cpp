#include "game/play/InGame_BingoBallTimeBar.h"

#include "platform/ui/Image.h"

void InGame_BingoBallTimeBar::SetParts(platform::Image* fill, platform::Node* lockIcon) {
    _fill = fill;
    _lockIcon = lockIcon;
}

void InGame_BingoBallTimeBar::Init(InGame_BingoBallInfo& feed, float fullSeconds) {
    _feed = &feed;
    GetNode().SetActive(false);
    remainTime = fullSeconds;
    maxRemainTime = fullSeconds;  // a ball not yet grown in counts as full
    isFlowTime = false;
    isShowCompleteBingoBall = false;
    RefreshFill();
}

void InGame_BingoBallTimeBar::StartTimer(float fullSeconds) {
    GetNode().SetActive(true);
    remainTime = fullSeconds;
    maxRemainTime = fullSeconds;
    isFlowTime = true;
    isShowCompleteBingoBall = true;
    RefreshFill();
}

void InGame_BingoBallTimeBar::SetActiveLockObj(bool active) {
    if (_lockIcon != nullptr) _lockIcon->SetActive(active);
}

void InGame_BingoBallTimeBar::Reset() {
    remainTime = 0;
    isFlowTime = false;
    RefreshFill();
}

void InGame_BingoBallTimeBar::FixedStep(float deltaTime, bool blocked) {
    if (!isShowCompleteBingoBall || !isFlowTime || blocked || remainTime <= 0) return;
    remainTime -= deltaTime;
    if (remainTime <= 0) {
        remainTime = 0;
        isFlowTime = false;
    }
    RefreshFill();
}

bool InGame_BingoBallTimeBar::IsShown() const {
    return GetNode().activeSelf();
}

bool InGame_BingoBallTimeBar::IsLockShown() const {
    return _lockIcon != nullptr && _lockIcon->activeSelf();
}

void InGame_BingoBallTimeBar::RefreshFill() {
    if (_fill != nullptr) _fill->fillAmount = maxRemainTime > 0 ? remainTime / maxRemainTime : 0.0f;
}
