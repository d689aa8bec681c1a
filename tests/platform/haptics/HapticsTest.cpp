/*
 * Checks haptics without needing a device: a backend that records requests shows what gets past
 * the on/off switch, RumblePlan is checked as plain arithmetic on segment lists, and the SDL
 * backend runs with no controller attached. Haptics is reached through static functions, so the
 * fixture installs a fresh recording backend before its test and resets the thread's services
 * afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/NullHapticsBackend.h"
#include "platform/haptics/RumblePlan.h"
#include "platform/haptics/SdlRumbleBackend.h"

namespace platform {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<NullHapticsBackend>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards and
        // Haptics holds the backend.
        null = backend.get();
        Haptics::Install(std::move(backend));
    }
    void TearDown() override { platform::ThreadServices::ResetAll(); }
    NullHapticsBackend* null = nullptr;
};

TEST_F(HapticsTest, TheSwitchHoldsBackEveryRequest) {
    HapticPattern pattern{"{}", {{0, 40}, {0, 80}, -1}, {{40}, {100}, {50}, -1}, HapticTypes::LightImpact};
    Haptics::Haptic(HapticTypes::HeavyImpact);
    Haptics::AdvancedHapticPattern(pattern);
    Haptics::SetHapticsActive(false);
    Haptics::Haptic(HapticTypes::HeavyImpact);
    Haptics::AdvancedHapticPattern(pattern);
    EXPECT_FALSE(Haptics::HapticsActive());
    Haptics::SetHapticsActive(true);
    Haptics::Haptic(HapticTypes::None);  // "None" is nothing to feel

    const auto& e = null->Events();
    // The two requests made while the switch was on and the stop are all that is recorded. Blocked
    // requests are dropped, not queued, so switching back on replays nothing.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, HapticEvent::Kind::Preset);
    EXPECT_EQ(e[0].type, HapticTypes::HeavyImpact);
    EXPECT_EQ(e[1].kind, HapticEvent::Kind::Pattern);
    EXPECT_EQ(e[1].pattern.android.amplitudes, (std::vector<int>{0, 80}));
    EXPECT_EQ(e[2].kind, HapticEvent::Kind::Stop);  // switching off stops what plays
}

TEST(RumblePlanTest, SilentSegmentsAreGapsAndShortListsCut) {
    // The shortest list has three entries, so three segments count. The second is silent on both
    // sides, but its 20 ms still pass, which starts the next step at 10 + 20 = 30.
    const auto steps = RumblePlan::Steps({{10, 20, 30, 40}, {255, 0, 128, 9}, {0, 0, 255}, -1});
    ASSERT_EQ(steps.size(), 2u);  // the fourth segment has no high amplitude
    EXPECT_EQ(steps[0].startMs, 0);
    EXPECT_EQ(steps[0].low, 65535);
    EXPECT_EQ(steps[0].high, 0);
    EXPECT_EQ(steps[1].startMs, 30);
    EXPECT_EQ(steps[1].durationMs, 30);
    // The factor 257 stretches 0..255 over 0..65535 exactly: 255 * 257 = 65535, and 128 * 257 =
    // 32896.
    EXPECT_EQ(steps[1].low, 128 * 257);
}

TEST(RumblePlanTest, EveryPresetButNoneIsFelt) {
    for (HapticTypes t : {HapticTypes::Selection, HapticTypes::Success, HapticTypes::Warning,
                          HapticTypes::Failure, HapticTypes::LightImpact, HapticTypes::MediumImpact,
                          HapticTypes::HeavyImpact, HapticTypes::RigidImpact, HapticTypes::SoftImpact})
        EXPECT_FALSE(RumblePlan::Steps(RumblePlan::Preset(t)).empty()) << ToString(t);
    EXPECT_TRUE(RumblePlan::Steps(RumblePlan::Preset(HapticTypes::None)).empty());
    // Failure is three pulses, heavier than a light impact.
    const auto failure = RumblePlan::Steps(RumblePlan::Preset(HapticTypes::Failure));
    EXPECT_EQ(failure.size(), 3u);
}

TEST(SdlRumbleBackendTest, WithoutAControllerRequestsAreHarmless) {
    HeadlessLoop headless;
    std::string failure;
    auto sdl = SdlRumbleBackend::Open(failure);
    ASSERT_NE(sdl, nullptr) << failure;
    if (sdl->HasDevice()) GTEST_SKIP() << "a game controller is attached";
    sdl->PlayPreset(HapticTypes::Failure);
    sdl->PlayPattern({"{}", {}, {{10, 10}, {100, 100}, {0, 0}, 0}, HapticTypes::Success});
    sdl->Stop();
    headless.Step(30);
    // Once stopped, neither the preset nor the pattern may leave scheduled work behind in the
    // loop.
    EXPECT_EQ(headless.Loop().GetScheduler().PendingCount(), 0u);
}

}  // namespace
}  // namespace platform
