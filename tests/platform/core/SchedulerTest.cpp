/*
 * Steps a headless loop by whole frames and checks when the scheduler runs delayed and conditional
 * work. Game delays follow scaled time and real ones don't. Delays still pending when the loop is
 * destroyed are abandoned, not run.
 */
#include "platform/core/MainLoop.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Scheduler, GameTimeDelayFiresOnTheRightFrame) {
    HeadlessLoop h;
    long firedAt = -1;
    h.Loop().GetScheduler().Delay(0.4, TimeKind::Game, [&] { firedAt = h.Loop().GetTime().frameCount; });
    h.Step(23);
    EXPECT_EQ(firedAt, -1);
    h.Step(1);
    EXPECT_EQ(firedAt, 24);  // 24 frames of 1/60 s make 0.4 s
}

TEST(Scheduler, NearZeroTimeScaleHoldsGameDelaysButNotRealTimeOnes) {
    HeadlessLoop h;
    bool game = false, real = false;
    Time::SetTimeScale(0.00001);
    h.Loop().GetScheduler().Delay(0.4, TimeKind::Game, [&] { game = true; });
    h.Loop().GetScheduler().Delay(0.4, TimeKind::Real, [&] { real = true; });
    // These 18000 frames add only 300 * 0.00001 = 0.003 s of game time, far short of 0.4.
    h.Step(60 * 60 * 5);  // five minutes of real time
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1.0);
    h.Step(24);
    EXPECT_TRUE(game);
}

TEST(Scheduler, DueCallsRunInDueOrderAndCancelledOnesNever) {
    HeadlessLoop h;
    std::string order;
    auto& s = h.Loop().GetScheduler();
    // The calls are registered out of order on purpose; the due time decides.
    s.Delay(0.3, TimeKind::Game, [&] { order += "c"; });
    s.Delay(0.1, TimeKind::Game, [&] { order += "a"; });
    TimerId x = s.Delay(0.2, TimeKind::Game, [&] { order += "x"; });
    s.Delay(0.2, TimeKind::Game, [&] { order += "b"; });
    EXPECT_TRUE(s.Cancel(x));
    h.Step(60);
    EXPECT_EQ(order, "abc");
    // The id is no longer pending, so a second cancel reports false.
    EXPECT_FALSE(s.Cancel(x));
    EXPECT_EQ(s.PendingCount(), 0u);
}

TEST(Scheduler, WaitUntilPollsEveryFrame) {
    HeadlessLoop h;
    int frame = 0;
    bool done = false;
    auto sub = h.Loop().OnUpdate([&] { ++frame; });
    // Updates run before the poll in a frame, so the fifth step both raises the count to 5 and
    // meets the condition.
    h.Loop().GetScheduler().WaitUntil([&] { return frame >= 5; }, [&] { done = true; });
    h.Step(4);
    EXPECT_FALSE(done);
    h.Step(1);
    EXPECT_TRUE(done);
}

TEST(Scheduler, ShutdownAbandonsPendingWork) {
    int abandoned = 0, ran = 0;
    {
        HeadlessLoop h;
        // The second callback runs in place of the first if the loop ends early. The next delay
        // has none and is dropped silently.
        h.Loop().GetScheduler().Delay(
            10, TimeKind::Game, [&] { ++ran; }, [&] { ++abandoned; });
        h.Loop().GetScheduler().Delay(10, TimeKind::Game, [&] { ++ran; });
    }
    EXPECT_EQ(abandoned, 1);
    EXPECT_EQ(ran, 0);
}
