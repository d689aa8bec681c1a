#pragma once
// The rules of the ball feed: the row of drawn balls with their timers, the steps that take a ball
// out of the row, the speed bonus a ball pays once, and the lock item that holds every timer.
//
// A ball grows in for BINGO_BALL_SHOW_ANI_TIME and then, in Play, its timer runs BINGO_BALL_TIME
// seconds on the fixed step; it leaves the row STEP_TIME after the fifth newer ball arrived. Those
// two lengths are animation lengths on screen, so they are counted as an animation counts them
// (InGame_MatchCore::AfterAnimation). The feed itself only keeps the state and steps it; the core
// drives it and tells the presentation.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/TQ_Score.h"

class TQ_DataManager;

// A ball's timer: what is left when the player marks the number is the speed bonus.
struct InGame_BallTimer {
    float remainTime = 0;
    float maxRemainTime = 0;
    bool isFlowTime = false;
    bool isShowCompleteBingoBall = false;  // the ball has grown in and its timer started
};

struct InGame_FeedBall {
    int32_t number = -1;
    int32_t steps = 0;  // steps taken along the row
    bool grownIn = false;
    bool paid = false;  // paid its speed bonus: growing in starts no timer
    bool leaving = false;
    InGame_BallTimer timer;
};

class InGame_BallFeed {
public:
    static constexpr float STEP_TIME = 0.5f;
    static constexpr int32_t LEAVE_STEP = 5;

    // Row emptied, lock off.
    void Reset();
    // A new ball at the newest end: every ball of the row takes one step. Returns the balls that
    // start leaving now (at most one).
    std::optional<int32_t> Add(int32_t number, float ballTime);
    // The ball finished growing in; in Play (and unpaid) its timer starts. True when it started.
    bool GrowIn(int32_t number, bool inPlay, float ballTime);
    void Remove(int32_t number);

    // The bonus of a correct mark of `number`: the ball in the row pays once and its timer stops;
    // nothing when no such ball is in the row. Adds the bonus to the match's speed total.
    std::optional<SpeedBonus> PayBonus(int32_t number, TQ_DataManager& data);

    // Every ball's timer flows or stands (a selection phase, the end of play).
    void SetFlow(bool flow);
    // The lock: on adds ITEM_LOCK_BINGOBALL_TIME to what is left of a running lock.
    void SetLock(bool on);
    // One fixed step of the timers and the lock; `itemUsing` holds both. True when the lock ended.
    bool Step(float deltaTime, bool itemUsing);
    // `count` steps of Step(deltaTime, false), each timer's run on its own when no lock holds them.
    void Steps(int32_t count, float deltaTime);
    // The lock icon shows on a ball whose timer still has time while the lock runs.
    bool ShowsLock(const InGame_FeedBall& ball) const;

    const std::vector<InGame_FeedBall>& Balls() const { return _balls; }
    const InGame_FeedBall* Find(int32_t number) const;
    int32_t NewestNumber() const { return _newest; }

    bool isLockBingoBallTime = false;
    float maxItemLockTime = 0;
    float remainLockBingoBallTime = 0;

private:
    InGame_FeedBall* FindMutable(int32_t number);

    std::vector<InGame_FeedBall> _balls;  // oldest first
    int32_t _newest = -1;
};
