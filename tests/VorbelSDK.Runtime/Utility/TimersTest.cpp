/*
 * Runs the countdown timer on a headless loop and feeds the elapsed-time helper its deltas by
 * hand, so no real time passes. The loop steps 60 frames to the second, which is how frame counts
 * below turn into seconds. Timers report through streams, and the tests record what arrives and
 * when.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VorbelSDK.Runtime/Utility/ElapsedTimeHelper.h"
#include "VorbelSDK.Runtime/Utility/RxCountDownTimer.h"

using namespace VorbelGames::Utility;
using namespace platform;

TEST(RxCountDownTimer, ReportsEachSecondAndZeroAtTheEnd) {
    HeadlessLoop h;
    auto timer = RxCountDownTimer::Create(10, 1);
    std::vector<float> values;
    std::vector<long> frames;
    bool completed = false;
    auto sub = timer->CountStream().Subscribe(
        [&](float v) {
            values.push_back(v);
            frames.push_back(h.Loop().GetTime().frameCount);
        },
        [&] { completed = true; });
    timer->Start();
    h.RunUntil([&] { return completed; }, 2000);
    ASSERT_TRUE(completed);
    EXPECT_EQ(values, (std::vector<float>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // The last gap is left out because the final 0 comes when the time is up, not after a full
    // period. Nine periods of up to 61 frames end by frame 549, which leaves as few as 51 frames
    // before frame 600.
    for (size_t i = 1; i + 1 < frames.size(); ++i) {
        long gap = frames[i] - frames[i - 1];
        EXPECT_TRUE(gap == 60 || gap == 61) << "gap " << gap;  // a little more than one second
    }
    EXPECT_NEAR(static_cast<double>(frames.back()), 600, 2);
    EXPECT_FALSE(timer->IsRunning());
}

TEST(RxCountDownTimer, AddedTimeGoesToItsOwnStream) {
    HeadlessLoop h;
    RxCountDownTimer timer(10, 1);
    std::vector<float> values, added;
    auto a = timer.CountStream().Subscribe([&](float v) { values.push_back(v); });
    auto b = timer.AddedTimeStream().Subscribe([&](float v) { added.push_back(v); });
    timer.Start();
    // 150 frames are 2.5 s, so 7.5 s are left when the 5 are added.
    h.Step(150);  // 10, 9, 8 so far
    timer.AddTime(5);
    EXPECT_EQ(added, std::vector<float>{5});
    EXPECT_EQ(values, (std::vector<float>{10, 9, 8}));
    h.Step(1);
    EXPECT_EQ(values.size(), 3u);  // no extra report for the added time
    h.Step(60);
    EXPECT_EQ(values.back(), 12);  // 12.5 s left, reported as 12 (ceil of 11.x at the next period)
    timer.Pause();
    const float left = timer.LeftTime();
    // Five seconds of frames pass, and the time left must not move at all.
    h.Step(300);
    EXPECT_EQ(timer.LeftTime(), left);
    timer.Resume();
    h.RunUntil([&] { return !timer.IsRunning(); }, 2000);
    EXPECT_EQ(values.back(), 0);
}

TEST(RxCountDownTimer, CancellationEndsTheCountWithoutCompleting) {
    HeadlessLoop h;
    CancellationTokenSource cts;
    RxCountDownTimer timer(3, 1);
    bool completed = false;
    int reports = 0;
    auto sub = timer.CountStream().Subscribe([&](float) { ++reports; }, [&] { completed = true; });
    timer.Start(cts.Token());
    // 70 frames lie between the first and second period, so only 3 and 2 have been reported.
    h.Step(70);
    cts.Cancel();
    // Longer than the whole 3 s count, so a timer that ignored the cancellation would have
    // reported again and completed.
    h.Step(300);
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(timer.IsRunning());
}

TEST(ElapsedTimeHelper, FiresWhenTheDurationIsReached) {
    ElapsedTimeHelper repeat(1, true);
    int fired = 0;
    auto sub = repeat.onTimeOver.Subscribe([&](const Unit&) { ++fired; });
    EXPECT_FALSE(repeat.Update(0.6f));
    EXPECT_TRUE(repeat.Update(0.6f));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(repeat.ElapsedTime(), 0.0f);  // restarted from 0, the 0.2 over is dropped
    EXPECT_FALSE(repeat.Update(0.6f));

    ElapsedTimeHelper once(1, false);
    // After ForceEnd the next Update fires even with a delta of 0.
    once.ForceEnd();
    EXPECT_TRUE(once.Update(0));
    once.Setup(2, false);
    // Cuts the 2 s wait so that 0.1 s is not enough but 0.25 s in total is.
    once.SetShortDelay();
    EXPECT_FALSE(once.Update(0.1f));
    EXPECT_TRUE(once.Update(0.15f));
    once.Reset();
    EXPECT_FALSE(once.Update(5));  // no duration: never fires
}
