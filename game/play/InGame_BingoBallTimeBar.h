#pragma once
// A ball's timer bar: a radial fill around the ball shows what is left of the ball's timer (the
// core's, InGame_BallFeed), with a lock icon while the lock item holds every timer.
#include <cstdint>
#include <vector>

#include "game/core/InGame_BallFeed.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

class InGame_BingoBallInfo;

class InGame_BingoBallTimeBar final : public platform::Component {
public:
    void SetParts(platform::Image* fill, platform::Node* lockIcon);
    // A new ball: hidden and full.
    void Init(InGame_BingoBallInfo& feed, int32_t number);
    // The ball's timer started: shown.
    void Show();
    // The fill from the ball's timer.
    void Refresh();
    // The same after every fixed step, for the feed `owner` whose rules' row is `fed` (looked up
    // once for the row rather than once per bar; inline, as it runs for every bar of every step).
    void Refresh(const InGame_BingoBallInfo& owner, const std::vector<InGame_FeedBall>& fed) {
        if (_fill == nullptr) return;
        if (_feed != &owner) return Refresh();
        // The first ball of the number, as InGame_BallFeed::Find gives it.
        for (const InGame_FeedBall& ball : fed)
            if (ball.number == _number) {
                _fill->fillAmount = Fill(ball.timer);
                return;
            }
        _fill->fillAmount = Fill(InGame_BallTimer{});
    }
    void SetActiveLockObj(bool active);

    // The ball's timer in the rules; an empty timer once the ball has left the row.
    InGame_BallTimer Timer() const;
    bool IsShown() const;
    bool IsLockShown() const;

private:
    static float Fill(const InGame_BallTimer& timer) {
        return timer.maxRemainTime > 0 ? timer.remainTime / timer.maxRemainTime : 0.0f;
    }

    InGame_BingoBallInfo* _feed = nullptr;
    int32_t _number = -1;
    platform::Image* _fill = nullptr;
    platform::Node* _lockIcon = nullptr;
};
