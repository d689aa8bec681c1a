#pragma once
// A ball's timer bar: a radial fill around the ball shows what is left of the ball's timer (the
// core's, InGame_BallFeed), with a lock icon while the lock item holds every timer.
#include <cstdint>

#include "game/core/InGame_BallFeed.h"
#include "platform/ui/Node.h"

namespace platform {
class Image;
}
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
    // The same, after every fixed step, for the feed `owner` whose rules are `rules` (looked up
    // once for the row rather than once per bar).
    void Refresh(const InGame_BingoBallInfo& owner, const InGame_BallFeed& rules);
    void SetActiveLockObj(bool active);

    // The ball's timer in the rules; an empty timer once the ball has left the row.
    InGame_BallTimer Timer() const;
    bool IsShown() const;
    bool IsLockShown() const;

private:
    InGame_BingoBallInfo* _feed = nullptr;
    int32_t _number = -1;
    platform::Image* _fill = nullptr;
    platform::Node* _lockIcon = nullptr;
};
