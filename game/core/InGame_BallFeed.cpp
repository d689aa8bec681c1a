/*
 * Keeps the row of drawn balls, oldest first, with one countdown for each ball and a single lock
 * countdown over them all. A ball enters through Add with a full but standing timer, GrowIn sets
 * it running, Step or Steps drain it, PayBonus turns what is left into score and Remove erases it.
 * While the lock runs the ball timers stand, and an item selection holds both. Balls are looked up
 * by number.
 */
#include "game/core/InGame_BallFeed.h"

#include <algorithm>

#include "game/rules/Game_Constant.h"

void InGame_BallFeed::Reset() {
    _balls.clear();
    _newest = -1;
    SetLock(false);
}

std::optional<int32_t> InGame_BallFeed::Add(int32_t number, float ballTime) {
    InGame_FeedBall ball;
    ball.number = number;
    // Not grown in yet: a mark now pays the full time.
    ball.timer.remainTime = ballTime;
    ball.timer.maxRemainTime = ballTime;
    _balls.push_back(ball);
    _newest = number;
    std::optional<int32_t> leaving;
    for (InGame_FeedBall& b : _balls) {
        // The count is compared before it is raised, and the new ball is counted too: it goes from
        // 0 to 1 in its own Add, so the fifth newer ball finds it at 5 and starts it leaving.
        // Later calls find 6 or more and do not report it again.
        if (b.steps++ != LEAVE_STEP) continue;
        b.leaving = true;
        leaving = b.number;
    }
    return leaving;
}

bool InGame_BallFeed::GrowIn(int32_t number, bool inPlay, float ballTime) {
    InGame_FeedBall* ball = FindMutable(number);
    if (ball == nullptr) return false;
    ball->grownIn = true;
    if (!inPlay || ball->paid) return false;
    ball->timer.remainTime = ballTime;
    ball->timer.maxRemainTime = ballTime;
    ball->timer.isFlowTime = true;
    ball->timer.isShowCompleteBingoBall = true;
    return true;
}

void InGame_BallFeed::Remove(int32_t number) {
    std::erase_if(_balls, [number](const InGame_FeedBall& b) { return b.number == number; });
}

std::optional<SpeedBonus> InGame_BallFeed::PayBonus(int32_t number, TQ_DataManager& data) {
    InGame_FeedBall* ball = FindMutable(number);
    if (ball == nullptr) return std::nullopt;
    // The bonus has to be worked out before the timer is zeroed; paid then keeps a later GrowIn
    // from refilling it.
    const SpeedBonus speed =
        TQ_Score::ApplySpeedBonus(data, ball->timer.remainTime, ball->timer.maxRemainTime);
    ball->timer.remainTime = 0;
    ball->timer.isFlowTime = false;
    ball->paid = true;
    return speed;
}

void InGame_BallFeed::SetFlow(bool flow) {
    // Turning flow on also reaches balls still growing in or already at zero; Step skips those by
    // its other two checks.
    for (InGame_FeedBall& ball : _balls) ball.timer.isFlowTime = flow;
}

void InGame_BallFeed::SetLock(bool on) {
    if (on) {
        const auto length = static_cast<float>(Game_Constant::ITEM_LOCK_BINGOBALL_TIME);
        // With 3 seconds left, a second lock gives 3 plus the item's length. The maximum takes the
        // same sum, so the share left starts at 1 again.
        const float total = isLockBingoBallTime ? remainLockBingoBallTime + length : length;
        maxItemLockTime = total;
        remainLockBingoBallTime = total;
        isLockBingoBallTime = true;
    } else {
        maxItemLockTime = 0;
        remainLockBingoBallTime = 0;
        isLockBingoBallTime = false;
    }
}

bool InGame_BallFeed::Step(float deltaTime, bool itemUsing) {
    // Held (a selection or the lock): no timer moves.
    if (!itemUsing && !isLockBingoBallTime) {
        for (InGame_FeedBall& ball : _balls) {
            InGame_BallTimer& t = ball.timer;
            if (!t.isShowCompleteBingoBall || !t.isFlowTime || t.remainTime <= 0) continue;
            t.remainTime -= deltaTime;
            if (t.remainTime <= 0) {
                t.remainTime = 0;
                t.isFlowTime = false;
            }
        }
    }
    // The lock counts down after the timers were passed over, so the balls still stand in the step
    // that ends it.
    if (!isLockBingoBallTime || itemUsing) return false;
    remainLockBingoBallTime -= deltaTime;
    if (remainLockBingoBallTime > 0) return false;
    SetLock(false);
    return true;
}

void InGame_BallFeed::Steps(int32_t count, float deltaTime) {
    if (isLockBingoBallTime) {
        // The lock may end among these steps and let the timers run from the next one.
        for (int32_t k = 0; k < count; ++k) Step(deltaTime, false);
        return;
    }
    // Without a lock the timers do not depend on each other.
    for (InGame_FeedBall& ball : _balls) {
        InGame_BallTimer& t = ball.timer;
        if (!t.isShowCompleteBingoBall || !t.isFlowTime) continue;
        // Repeated subtraction, not count * deltaTime, keeps the float rounding the same as in
        // Step.
        for (int32_t k = 0; k < count && t.remainTime > 0; ++k) {
            t.remainTime -= deltaTime;
            if (t.remainTime <= 0) {
                t.remainTime = 0;
                t.isFlowTime = false;
            }
        }
    }
}

bool InGame_BallFeed::ShowsLock(const InGame_FeedBall& ball) const {
    return isLockBingoBallTime && ball.timer.remainTime > 0;
}

const InGame_FeedBall* InGame_BallFeed::Find(int32_t number) const {
    for (const InGame_FeedBall& ball : _balls)
        if (ball.number == number) return &ball;
    return nullptr;
}

InGame_FeedBall* InGame_BallFeed::FindMutable(int32_t number) {
    for (InGame_FeedBall& ball : _balls)
        if (ball.number == number) return &ball;
    return nullptr;
}
