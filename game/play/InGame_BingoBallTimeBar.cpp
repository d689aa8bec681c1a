/*
 * Keeps no time of its own: the bar holds a feed and a ball number, looks the ball up in the
 * feed's rules and draws the time left as an image's fill. Init binds and hides it, and Show
 * reveals it later.
 */
#include "game/play/InGame_BingoBallTimeBar.h"

#include "game/play/InGame_BingoBallInfo.h"
#include "platform/ui/Image.h"

void InGame_BingoBallTimeBar::SetParts(platform::Image* fill, platform::Node* lockIcon) {
    _fill = fill;
    _lockIcon = lockIcon;
}

void InGame_BingoBallTimeBar::Init(InGame_BingoBallInfo& feed, int32_t number) {
    _feed = &feed;
    _number = number;
    GetNode().SetActive(false);
    Refresh();
}

void InGame_BingoBallTimeBar::Show() {
    GetNode().SetActive(true);
    Refresh();
}

void InGame_BingoBallTimeBar::Refresh() {
    if (_fill == nullptr) return;
    // With 3 of 12 seconds left the fill is 0.25; a maximum of 0 gives 0 instead of a division by
    // zero.
    _fill->fillAmount = Fill(Timer());
}

InGame_BallTimer InGame_BingoBallTimeBar::Timer() const {
    if (_feed == nullptr) return {};
    const InGame_FeedBall* ball = _feed->Rules().Find(_number);
    return ball != nullptr ? ball->timer : InGame_BallTimer{};
}

void InGame_BingoBallTimeBar::SetActiveLockObj(bool active) {
    if (_lockIcon != nullptr) _lockIcon->SetActive(active);
}

bool InGame_BingoBallTimeBar::IsShown() const {
    return GetNode().activeSelf();
}

bool InGame_BingoBallTimeBar::IsLockShown() const {
    return _lockIcon != nullptr && _lockIcon->activeSelf();
}
