#include "platform/core/MainLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

TEST(MainLoop, FixedStepsFollowGameTimeAndAreCappedPerFrame) {
    HeadlessLoop h;
    int steps = 0;
    auto sub = h.Loop().OnFixedUpdate([&] { ++steps; });
    h.Step(60);  // one second at 1/60 s frames
    EXPECT_EQ(steps, 50);

    // A long frame advances game time by at most maximumDeltaTime; the excess is dropped.
    steps = 0;
    h.SetFrameDelta(5.0);
    h.Step(1);
    EXPECT_EQ(steps, 16);  // floor((1/3) / 0.02)
    EXPECT_NEAR(h.Loop().GetTime().unscaledDeltaTime, 5.0, 1e-9);
    EXPECT_NEAR(h.Loop().GetTime().deltaTime, 1.0 / 3.0, 1e-9);
}

TEST(MainLoop, FixedDeltaTimeIsASettingAndDeltaTimeReadsItInsideASteps) {
    HeadlessLoop h;
    h.Loop().GetTime().fixedDeltaTime = 0.05;
    std::vector<float> seen;
    auto sub = h.Loop().OnFixedUpdate([&] { seen.push_back(Time::deltaTime()); });
    h.Step(30);  // 0.5 s
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_FLOAT_EQ(seen[0], 0.05f);
}

TEST(MainLoop, TimeScaleSlowsGameTimeOnly) {
    HeadlessLoop h;
    Time::SetTimeScale(0.5);
    h.Step(60);
    EXPECT_NEAR(h.Loop().GetTime().time, 0.5, 1e-9);
    EXPECT_NEAR(h.Loop().GetTime().unscaledTime, 1.0, 1e-9);
}

// A driven frame runs its owner's work where Tick runs the phases, with the same time: a trace of
// what runs, at which frame and game time (and fixed time inside steps), is the same both ways,
// across a long frame, a changed time scale and scheduler work that posts more work.
TEST(MainLoop, ADrivenFrameRunsItsWorkWhereTickRunsThePhases) {
    const auto play = [](bool driven) {
        HeadlessLoop h;
        const TimeState& t = h.Loop().GetTime();
        std::vector<std::string> trace;
        const auto note = [&](const char* what) {
            trace.push_back(std::string(what) + " " + std::to_string(t.frameCount) + " " +
                            std::to_string(t.inFixedStep ? t.fixedTime : t.time) + " " +
                            std::to_string(Time::deltaTime()));
        };
        const auto input = [&] { note("input"); };
        const auto step = [&] { note("step"); };
        const auto animate = [&] { note("animate"); };
        Subscription subs[3];
        if (!driven) {
            subs[0] = h.Loop().Add(FramePhase::Input, input);
            subs[1] = h.Loop().OnFixedUpdate(step);
            subs[2] = h.Loop().Add(FramePhase::Tween, animate);
        }
        h.Loop().GetScheduler().Delay(0.1, TimeKind::Game, [&] {
            note("delay");
            h.Loop().GetScheduler().Post([&] { note("post"); });
        });
        for (int frame = 0; frame < 40; ++frame) {
            if (frame == 10) h.SetFrameDelta(0.5);
            if (frame == 11) h.SetFrameDelta(1.0 / 60.0);
            if (frame == 20) Time::SetTimeScale(0.25);
            if (driven) {
                h.StepDriven(input, step, animate);
            } else {
                h.Step();
            }
        }
        return trace;
    };
    const std::vector<std::string> ticked = play(false);
    EXPECT_EQ(play(true), ticked);
    EXPECT_GT(ticked.size(), 100u);  // 80 of input and animation, the steps, the delay and its post
}

TEST(MainLoop, WorkRegisteredDuringATickFirstRunsOnTheNextTick) {
    HeadlessLoop h;
    std::vector<std::string> log;
    Subscription inner;
    auto outer = h.Loop().OnUpdate([&] {
        log.push_back("outer");
        if (!inner.IsActive()) inner = h.Loop().OnUpdate([&] { log.push_back("inner"); });
    });
    bool posted = false;
    auto poster = h.Loop().OnUpdate([&] {
        if (!posted) {
            posted = true;
            h.Loop().GetScheduler().Post([&] {
                log.push_back("post");
                h.Loop().GetScheduler().Post([&] { log.push_back("post2"); });
            });
            h.Loop().GetScheduler().Delay(0, TimeKind::Game, [&] { log.push_back("delay0"); });
        }
    });
    h.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "delay0", "post"}));  // due delays, then posts
    log.clear();
    h.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "post2"}));
}

TEST(MainLoop, RemovingACallbackDuringARunSkipsItAtOnce) {
    HeadlessLoop h;
    int second = 0;
    Subscription b;
    auto a = h.Loop().OnUpdate([&] { b.Dispose(); });
    b = h.Loop().OnUpdate([&] { ++second; });
    h.Step(3);
    EXPECT_EQ(second, 0);
}

TEST(MainLoop, ApplicationPauseEventsReachSubscribersOncePerChange) {
    HeadlessLoop h;
    std::vector<bool> seen;
    auto sub = h.Loop().OnApplicationPause().Subscribe([&](bool p) { seen.push_back(p); });
    h.Loop().SetApplicationPaused(true);
    h.Loop().SetApplicationPaused(true);
    h.Loop().SetApplicationPaused(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Callbacks run where they are kept, so a run started from inside a callback (a nested tick) must
// not move them: it runs what was already registered, and additions wait for the next outer run.
TEST(MainLoop, ARunNestedInACallbackLeavesTheOuterRunSound) {
    CallbackList list;
    std::string order;
    Subscription b, c;
    int depth = 0;
    auto a = list.Add([&] {
        order += "a";
        if (depth++ > 0) return;
        c = list.Add([&] { order += "c"; });
        for (int i = 0; i < 20; ++i) list.Add([] {}).Release();  // enough to move the entries if merged
        list.Run();
        b.Dispose();
        order += "|";
    });
    b = list.Add([&] { order += "b"; });
    list.Run();
    EXPECT_EQ(order, "aab|");  // the nested run ran a and b; b was removed before the outer reached it
    order.clear();
    depth = 1;
    list.Run();
    EXPECT_EQ(order, "ac");
}

// Posts and conditions that register more of themselves every frame keep their order, frame after
// frame.
TEST(Scheduler, WorkThatRenewsItselfEveryFrameKeepsItsOrder) {
    HeadlessLoop h;
    auto& s = h.Loop().GetScheduler();
    std::string log;
    std::function<void()> post = [&] {
        log += "p";
        s.Post(post);
        s.Post([&] { log += "q"; });
    };
    s.Post(post);
    int polls = 0;
    std::function<void()> wait = [&] {
        s.WaitUntil([&] { return ++polls % 2 == 0; },
                    [&] {
                        log += "w";
                        wait();
                    });
    };
    wait();
    h.Step(1);
    EXPECT_EQ(log, "p");
    log.clear();
    h.Step(1);
    EXPECT_EQ(log, "pqw");
    log.clear();
    h.Step(4);
    EXPECT_EQ(log, "pqpqwpqpqw");
}

// A jump lands on the times that running every frame gives, to the last bit, across the clock's
// binades (1, 2, 4 … 128 s) where the frames' deltas change; a loop whose times left the track
// (another frame delta, a time scale) is no longer on it.
TEST(MainLoop, AJumpLandsOnTheTimesOfTheFramesItPasses) {
    HeadlessLoop stepped;
    HeadlessLoop jumped;
    EXPECT_TRUE(jumped.OnTrack());
    for (const long frame : {1L, 59L, 60L, 61L, 119L, 240L, 241L, 3000L, 7679L, 7681L, 9000L}) {
        stepped.Step(frame - stepped.Loop().GetTime().frameCount);
        jumped.JumpTo(frame);
        SCOPED_TRACE(frame);
        EXPECT_EQ(jumped.Loop().Times(), stepped.Loop().Times());
        EXPECT_EQ(jumped.Loop().GetTime().frameCount, frame);
        EXPECT_EQ(jumped.GetClock().Now(), stepped.GetClock().Now());
        EXPECT_EQ(HeadlessTrack::At(frame), stepped.Loop().Times());
        EXPECT_TRUE(jumped.OnTrack());
    }

    HeadlessLoop other(1.0 / 30.0);
    other.Step();
    EXPECT_FALSE(other.OnTrack());
    HeadlessLoop slowed;
    slowed.Step(10);
    Time::SetTimeScale(0.5);
    slowed.Step();
    Time::SetTimeScale(1.0);
    EXPECT_FALSE(slowed.OnTrack());
}
