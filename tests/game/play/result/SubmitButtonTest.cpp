/*
 * Checks the submit button's countdown on a headless loop that advances 0.1 s per step, so step
 * counts translate directly into seconds. The fixture counts submits and time-overs separately,
 * because the timer can run out without submitting and a tap submits without a time-over.
 */
#include "game/play/result/SubmitButton.h"

#include <gtest/gtest.h>

#include "platform/core/MainLoop.h"

namespace {

class FakeButtonView final : public SubmitButtonView {
public:
    float bar = -1;
    int rewinds = 0, plays = 0;
    void SetTimeBar(float fill) override { bar = fill; }
    void RewindAni() override { ++rewinds; }
    void PlayAni() override { ++plays; }
};

class SubmitButtonTest : public ::testing::Test {
protected:
    SubmitButtonTest() {
        button.SetView(&view);
        submitted = button.onSubmit.Subscribe([this](const platform::Unit&) { ++submits; });
        button.onTimeOver = [this] { ++timeOvers; };
    }
    platform::HeadlessLoop loop{0.1};
    FakeButtonView view;
    SubmitButton button{loop.Loop()};
    platform::Subscription submitted;
    int submits = 0, timeOvers = 0;
};

TEST_F(SubmitButtonTest, CountsDownPerFrameAndSubmitsAtTheEnd) {
    button.Initialize();
    EXPECT_FLOAT_EQ(view.bar, 1.0f);
    EXPECT_EQ(view.rewinds, 1);
    loop.Step(5);
    EXPECT_FLOAT_EQ(button.RemainTime(), 15.0f);  // not before StartTimer
    button.StartTimer();
    EXPECT_EQ(view.plays, 1);
    loop.Step(75);  // 7.5 s
    EXPECT_NEAR(view.bar, 0.5f, 1e-4f);
    EXPECT_EQ(submits, 0);
    loop.Step(75);
    EXPECT_EQ(timeOvers, 1);
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(button.IsTimerRunning());
    loop.Step(20);
    EXPECT_EQ(submits, 1);
}

TEST_F(SubmitButtonTest, TapsStopsAndOptions) {
    button.Initialize();
    button.StartTimer();
    loop.Step(10);
    button.OnClick();
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(button.IsTimerRunning());
    // These 20 s exceed the full 15 s countdown, so a timer still running after the tap would have
    // shown up as a time-over.
    loop.Step(200);
    EXPECT_EQ(timeOvers, 0);

    // Time over without submitting.
    button.isSubmitDuringTimeOver = false;
    button.autoSubmitTime = 1.0f;
    button.StartTimer();
    // Eleven steps make 1.1 s, one more than the 1 s limit needs, which leaves room for float
    // rounding.
    loop.Step(11);
    EXPECT_EQ(timeOvers, 1);
    EXPECT_EQ(submits, 1);

    // Stopped or disabled, the timer holds.
    button.StartTimer();
    loop.Step(3);
    button.StopTimer();
    const float left = button.RemainTime();
    loop.Step(20);
    EXPECT_FLOAT_EQ(button.RemainTime(), left);
    button.StartTimer();
    button.SetEnabled(false);
    // Two seconds is twice the limit, so only the disabled state keeps the time-over count at 1.
    loop.Step(20);
    EXPECT_EQ(timeOvers, 1);
    button.OnClick();
    EXPECT_EQ(submits, 1);
}

}  // namespace
