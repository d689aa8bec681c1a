/*
 * Steps a headless loop through countdowns and elapsed counters and checks when their listeners
 * fire. Events are kept by key in TimeHelper's static interface, not in an object of the test, so
 * each Fixture clears them at its end. A step is one sixtieth of a second, which turns the frame
 * numbers into times: 60 steps are 1 s.
 */
#include "VorbelSDK.Runtime/Helper/TimeHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"

using namespace Helper;
using platform::HeadlessLoop;

namespace {
struct Fixture {
    HeadlessLoop h;
    // The destructor body runs before h is destroyed, so the services are reset while the loop
    // still exists.
    ~Fixture() { platform::ThreadServices::ResetAll(); }
};
}  // namespace

TEST(TimeHelper, ACountdownReportsAtOnceThenEachIntervalThenCompletes) {
    Fixture f;
    std::vector<std::pair<double, long>> reports;
    long completedAt = -1;
    TimeHelper::RegisterRemainingTimeEvent(
        "boost", 3, [&](double left) { reports.emplace_back(left, f.h.Loop().GetTime().frameCount); },
        [&] { completedAt = f.h.Loop().GetTime().frameCount; }, 1, true);
    ASSERT_EQ(reports.size(), 1u);  // the first report comes at once
    f.h.Step(200);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_NEAR(reports[0].first, 3, 1e-9);
    EXPECT_NEAR(reports[1].first, 2, 1e-6);
    EXPECT_NEAR(reports[2].first, 1, 1e-6);
    EXPECT_EQ(reports[1].second, 60);
    EXPECT_EQ(reports[2].second, 120);
    // With 3 s and an interval of 1 s the reports are 3, 2 and 1, at frames 0, 60 and 120. The end
    // at frame 180 calls the completion and gives no report of 0.
    EXPECT_EQ(completedAt, 180);
    EXPECT_FALSE(TimeHelper::HasTimeCheckEvent("boost"));  // autoComplete forgot it
}

TEST(TimeHelper, AnElapsedCounterCountsUpAndStaysWithoutAutoComplete) {
    Fixture f;
    std::vector<double> passed;
    int completions = 0;
    TimeHelper::RegisterElapsedTimeEvent(
        "play", 2, [&](double s) { passed.push_back(s); }, [&] { ++completions; }, 0.5, false);
    f.h.Step(200);
    // Reports at 0, 0.5, 1 and 1.5 s; reaching 2 s counts as the completion, not as a fifth
    // report.
    ASSERT_EQ(passed.size(), 4u);
    EXPECT_NEAR(passed[0], 0, 1e-9);
    EXPECT_NEAR(passed[3], 1.5, 1e-6);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(TimeHelper::HasTimeCheckEvent("play"));
}

TEST(TimeHelper, ReRegisteringRestartsAndKeepsTheFirstListeners) {
    Fixture f;
    std::vector<std::string> log;
    // Adding 0.5 before the cast rounds to the nearest second, so a remainder of 3.9999 prints as
    // 4.
    auto first = [&](double left) { log.push_back("first " + std::to_string(static_cast<int>(left + 0.5))); };
    auto second = [&](double left) {
        log.push_back("second " + std::to_string(static_cast<int>(left + 0.5)));
    };
    TimeHelper::RegisterRemainingTimeEvent("k", 5, first, {}, 1, true);
    f.h.Step(90);  // reports 5, 4 and half way to 3
    TimeHelper::RegisterRemainingTimeEvent("k", 2, second, {}, 1, true);
    f.h.Step(200);
    // The second call restarts the countdown at 2, but its listener is dropped: the old one
    // reports 2 and 1.
    EXPECT_EQ(log, (std::vector<std::string>{"first 5", "first 4", "first 2", "first 1"}));
}

TEST(TimeHelper, ListenersOfAKeyAndUnregister) {
    Fixture f;
    int a = 0, b = 0, done = 0;
    NextListener la = [&](double) { ++a; };
    NextListener lb = [&](double) { ++b; };
    CompleteListener lc = [&] { ++done; };
    TimeHelper::RegisterRemainingTimeEvent("k", 10, la, lc, 1, true);
    // Added after the registration, so lb misses the report given at once and starts with the one
    // at 1 s.
    TimeHelper::AddTimeCheckEvent("k", lb, {});
    TimeHelper::AddTimeCheckEvent("unknown", lb, {});  // left alone
    EXPECT_FALSE(TimeHelper::HasTimeCheckEvent("unknown"));
    f.h.Step(60);
    TimeHelper::RemoveTimeCheckEvent("k", la, {});
    f.h.Step(60);
    EXPECT_EQ(a, 2);                    // at once and at 1 s
    EXPECT_EQ(b, 2);                    // at 1 s and 2 s
    TimeHelper::Unregister("nothing");  // does nothing
    TimeHelper::Unregister("k");
    f.h.Step(600);
    EXPECT_EQ(b, 2);
    // The 600 steps run past the 10 s end, so an event that was still registered would have
    // completed.
    EXPECT_EQ(done, 0);
    TimeHelper::RegisterRemainingTimeEvent("", 1, la, lc, 1, true);  // an empty key does nothing
    EXPECT_FALSE(TimeHelper::HasTimeCheckEvent(""));
    EXPECT_GE(TimeHelper::Now().year, 2024);
}
