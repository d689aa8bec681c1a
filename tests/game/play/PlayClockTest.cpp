// The play clock: its display, the last-seconds warning and its haptics, and added time.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "game/host/MatchRig.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_DataManager.h"
#include "game/services/feedback/MMVibrationHelper.h"
#include "platform/core/ThreadServices.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/NullHapticsBackend.h"
#include "platform/ui/Text.h"
#include "tests/game/play/PlayTestSupport.h"

using TQ::eInGameStatus;
using namespace PlayTest;

TEST(PlayClockTest, TheDisplayShowsWholeSecondsAndHundredthsBelowTen) {
    struct Case {
        float remain;
        const char* text;
        bool fine;
    };
    // The clock truncates, so 89.99 shows 1:29, and 125.7 gives 125 / 60 = 2 minutes and 5
    // seconds. Exactly 10 still uses the whole-second form; hundredths begin just below it.
    const Case cases[] = {{90.0f, "1:30", false},   {89.99f, "1:29", false}, {60.0f, "1:00", false},
                          {10.0f, "0:10", false},   {9.5f, "0:09.50", true}, {9.99f, "0:09.99", true},
                          {0.25f, "0:00.25", true}, {0.0f, "0:00.00", true}, {125.7f, "2:05", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(InGame_Ui::FormatTime(c.remain), c.text) << c.remain;
        EXPECT_EQ(InGame_Ui::IsFineTime(c.remain), c.fine) << c.remain;
    }
}

TEST(PlayClockTest, TheFineClockIsWhatTheFormatterWrites) {
    // Every value a clock counting down by frames shows below ten seconds, from several starts,
    // and the floats around each hundredth (ties and their neighbours).
    const auto reference = [](float remain) {
        // Minutes come from the truncated value, but the seconds are rounded to two decimals and
        // padded to five characters. So 9.5 gives "0:09.50", while 9.999 rounds up to "0:10.00",
        // which the formatter must match too. Widening to double is exact, so the rounding sees
        // the float's true value.
        const auto whole = static_cast<int32_t>(remain);
        return fmt::format("{}:{:05.2f}", whole / 60, std::fmod(static_cast<double>(remain), 60.0));
    };
    // Repeated subtraction of a float 1/60 gathers rounding error, which yields uneven values like
    // those of a running clock rather than neat decimals.
    for (float start : {9.999f, 9.99f, 9.5f, 9.0f})
        for (float remain = start; remain >= 0; remain -= 1.0f / 60)
            ASSERT_EQ(InGame_Ui::FormatTime(remain), reference(remain)) << remain;
    for (int hundredths = 0; hundredths < 1000; ++hundredths) {
        // Half a hundredth above each step is where rounding changes direction: 0.005 for the
        // first round, 9.995 for the last. The inner loop checks that float and the seven just
        // below it.
        float at = static_cast<float>(hundredths) / 100 + 0.005f;
        for (int step = 0; step < 8; ++step) {
            ASSERT_EQ(InGame_Ui::FormatTime(at), reference(at)) << at;
            at = std::nextafter(at, 0.0f);
        }
    }
}

namespace {

// Starts a match with a fixed seed and hands each test a clock that is already in Play. Tests set
// `remainTime` directly through the shared data manager instead of waiting for the clock to run
// down.
struct ClockFixture : ::testing::Test {
    void SetUp() override {
        MatchOptions options = Options(31, {});
        options.vibration = &vibration;
        rig.Start(options);
        ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
    }
    // Runs before the fixture's members are destroyed, so `rig` still exists while the services
    // are reset.
    void TearDown() override { platform::ThreadServices::ResetAll(); }
    // Steps frames until one fixed step has taken the clock below `before`.
    void StepOnce() {
        const float before = Data().remainTime.Get();
        // A frame lasts 1/60 s and a fixed step 0.02 s, so some frames hold no step and the clock
        // must be watched for a change. If it does not move within ten frames this returns anyway,
        // and the caller's checks fail.
        rig.RunUntil([&] { return Data().remainTime.Get() != before; }, 10);
    }
    static TQ_DataManager& Data() { return TQ_DataManager::Instance(); }
    static int Failures() {
        // The cast is unchecked and needs the null backend to be the active one. The count covers
        // all events it has recorded, so the tests compare running totals.
        auto& backend = static_cast<platform::NullHapticsBackend&>(platform::Haptics::Backend());
        int n = 0;
        for (const auto& e : backend.Events()) n += e.type == platform::HapticTypes::Failure;
        return n;
    }
    // Declared before `rig` so that it is destroyed after it, since the rig was started with a
    // pointer to this object.
    Helper::MMVibrationHelper vibration;
    MatchRig rig;
};

}  // namespace

TEST_F(ClockFixture, TheWarningStartsWithTenSecondsLeftWhileTheFineDisplayWaitsForLessThanTen) {
    InGame_Ui& game = rig.Host().Game();
    // One 0.02 s step from here lands on exactly 10, the one value where the warning is already on
    // but the display still shows whole seconds.
    Data().remainTime = 10.02f;
    StepOnce();
    ASSERT_EQ(Data().remainTime.Get(), 10.0f);
    EXPECT_TRUE(game.Core().isTimeWarning);
    EXPECT_EQ(game.GetTimeText(), "0:10");
    EXPECT_FALSE(game.IsFineTimeShown());
    EXPECT_EQ(Failures(), 1);
    StepOnce();
    EXPECT_EQ(game.GetTimeText(), "0:09.98");
    EXPECT_TRUE(game.IsFineTimeShown());
}

TEST_F(ClockFixture, TheLastThreeSecondsVibrateOnceEachAndAgainOnlyAfterANewWarning) {
    InGame_Ui& game = rig.Host().Game();
    Data().remainTime = 10.5f;
    StepSeconds(rig, 8.0);  // 2.5 s left: the warning and the 3 s tick
    EXPECT_EQ(Failures(), 2);
    EXPECT_TRUE(game.Core().isRemain3sVib);
    // At 2.5 s the clock has passed 3 but not 2, so only the first of the final ticks has fired.
    EXPECT_FALSE(game.Core().isRemain2sVib);
    // More time ends the warning only above 10 s.
    game.AddRemainTime(5);
    // 2.5 + 5 = 7.5 s is still under ten, so the warning stays; the next 5 s bring 12.5 and end
    // it.
    EXPECT_TRUE(game.Core().isTimeWarning);
    game.AddRemainTime(5);
    EXPECT_FALSE(game.Core().isTimeWarning);
    EXPECT_NEAR(Data().remainTime.Get(), 12.5f, 0.03f);
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::GameOver));
    // The new warning, then 3, 2 and 1 s once each.
    EXPECT_EQ(Failures(), 2 + 4);
    EXPECT_EQ(Data().remainTime.Get(), 0.0f);
    EXPECT_FALSE(game.Core().isTimeWarning);
}

TEST_F(ClockFixture, TheTimeTextFollowsEachSecondTheFineDisplayAndAddedTime) {
    InGame_Ui& game = rig.Host().Game();
    Data().remainTime = 12.5f;
    StepOnce();
    EXPECT_EQ(game.GetTimeText(), "0:12");
    // One step takes 12.01 to 11.99, so the text must change even though the clock moved by only
    // 0.02 s.
    Data().remainTime = 12.01f;
    StepOnce();
    EXPECT_EQ(game.GetTimeText(), "0:11");
    Data().remainTime = 9.5f;
    StepOnce();
    EXPECT_EQ(game.GetTimeText(), "0:09.48");
    // 9.48 + 5 = 14.48, and the step makes it 14.46: the text has to leave the hundredths form and
    // go back to whole seconds.
    game.AddRemainTime(5);
    StepOnce();
    EXPECT_EQ(game.GetTimeText(), "0:14");
    // A text written meanwhile by something else is written again at the next step.
    game.GetParts().textTime->text = "stale";
    StepOnce();
    EXPECT_EQ(game.GetTimeText(), "0:14");
}
