#pragma once
// A ball's timer: it runs BINGO_BALL_TIME seconds once the ball has grown in; what is left when
// the player marks the number is the speed bonus. A radial fill around the ball shows it, with a
// lock icon while the lock item holds every timer.
#include "platform/ui/Node.h"

namespace platform {
class Image;
}
class InGame_BingoBallInfo;

class InGame_BingoBallTimeBar final : public platform::Component {
public:
    float remainTime = 0;
    float maxRemainTime = 0;
    bool isFlowTime = false;
    bool isShowCompleteBingoBall = false;

    void SetParts(platform::Image* fill, platform::Node* lockIcon);
    // A new ball: hidden, full time, not grown in, not counting.
    void Init(InGame_BingoBallInfo& feed, float fullSeconds);
    // The ball has grown in and play runs: shown, full, counting.
    void StartTimer(float fullSeconds);
    void SetShowCompleteBingoBall(bool complete) { isShowCompleteBingoBall = complete; }
    void SetActiveFlowTime(bool flow) { isFlowTime = flow; }
    void SetActiveLockObj(bool active);
    // Time 0, not counting (a correct mark, the end of play).
    void Reset();
    // One fixed step; `blocked` when an item is in use or the lock runs.
    void FixedStep(float deltaTime, bool blocked);

    bool IsShown() const;
    bool IsLockShown() const;

private:
    void RefreshFill();

    InGame_BingoBallInfo* _feed = nullptr;
    platform::Image* _fill = nullptr;
    platform::Node* _lockIcon = nullptr;
};
