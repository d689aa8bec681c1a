/*
 * Checks which haptic feedback each game moment asks for, and when. The helper plays into a
 * recording backend, takes its patterns from the game's pattern set, and draws its waits from a
 * function supplied by the fixture, so random timing becomes fixed. Tests that depend on time run
 * a headless loop frame by frame: held feedback adds up frame time, while the hooking routine
 * waits between its beats. The last test loads a pattern set with faults written into it and
 * checks what is kept and what is reported.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/services/feedback/MMVibrationHelper.h"
#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/NullHapticsBackend.h"

namespace Helper {
namespace {

using platform::HapticEvent;
using platform::HapticTypes;
using Pattern = MMVibrationHelper::Pattern;

// Loaded on first use, after which each caller gets the same shared set; a test that wants to
// change it must copy it first. The check is an EXPECT because ASSERT cannot be used in a function
// that returns a value.
std::shared_ptr<MMVibrationPatternSet> GamePatterns() {
    static const auto result = MMVibrationPatternSet::LoadFolder(BINGO_SOURCE_DIR "/assets/vibration");
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    return result.set;
}

class MMVibrationHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<platform::NullHapticsBackend>();
        null = backend.get();
        platform::Haptics::Install(std::move(backend));
        // Stands in for the random source: it notes the range asked for and returns the fixed
        // waits in turn. With three waits the fourth call has index 3 % 3 = 0 and gets 200 again.
        helper = std::make_unique<MMVibrationHelper>(GamePatterns(), [this](int min, int max) {
            ranges.emplace_back(min, max);
            const int v = waits[next % waits.size()];
            ++next;
            return v;
        });
    }
    // The helper goes first, while the loop and haptics services it works with are still
    // installed.
    void TearDown() override {
        helper.reset();
        platform::ThreadServices::ResetAll();
    }
    // Leaves out stops and patterns, so tests can compare the plain presets in the order they were
    // played.
    std::vector<HapticTypes> Presets() const {
        std::vector<HapticTypes> types;
        for (const auto& e : null->Events())
            if (e.kind == HapticEvent::Kind::Preset) types.push_back(e.type);
        return types;
    }

    platform::NullHapticsBackend* null = nullptr;
    std::unique_ptr<MMVibrationHelper> helper;
    std::vector<int> waits{200, 300, 250};
    size_t next = 0;
    std::vector<std::pair<int, int>> ranges;
};

TEST_F(MMVibrationHelperTest, GameMomentsFeelAsIntended) {
    const std::pair<void (MMVibrationHelper::*)(), HapticTypes> cases[] = {
        {&MMVibrationHelper::SetActivePlay, HapticTypes::Success},
        {&MMVibrationHelper::WrongDaub, HapticTypes::MediumImpact},
        {&MMVibrationHelper::WrongBingo, HapticTypes::HeavyImpact},
        {&MMVibrationHelper::WarningRemainTime10, HapticTypes::Failure},
        {&MMVibrationHelper::WarningRemainTimeCount, HapticTypes::Failure},
        {&MMVibrationHelper::PlayPopup, HapticTypes::Success},
    };
    for (const auto& [call, type] : cases) {
        // Empties the record, so that the comparison below sees just this case's preset.
        null->TakeEvents();
        (helper.get()->*call)();
        EXPECT_EQ(Presets(), std::vector<HapticTypes>{type}) << ToString(type);
    }
    null->TakeEvents();
    helper->SetActive(false);
    helper->WrongDaub();
    helper->PlayAHAP(Pattern::Dice);
    ASSERT_EQ(null->Events().size(), 1u);  // only the stop that switching off makes
    EXPECT_EQ(null->Events()[0].kind, HapticEvent::Kind::Stop);
    EXPECT_FALSE(platform::Haptics::HapticsActive());
}

TEST_F(MMVibrationHelperTest, EveryPatternPlaysItsPresetOnce) {
    // Relies on the pattern values running without gaps from 0 to Carillon. A pattern added after
    // Carillon is not covered until this bound moves.
    for (int i = 0; i <= static_cast<int>(Pattern::Carillon); ++i) {
        const auto pattern = static_cast<Pattern>(i);
        null->TakeEvents();
        helper->PlayAHAP(pattern);
        ASSERT_EQ(null->Events().size(), 1u) << ToString(pattern);
        const auto& played = null->Events()[0].pattern;
        const PresetItem* preset = GamePatterns()->GetPreset(ToString(pattern));
        ASSERT_NE(preset, nullptr);
        EXPECT_TRUE(nlohmann::json::parse(played.ahap).contains("Pattern"));
        // The event must carry the preset's own data for each kind of device: the AHAP text, the
        // Android waveform and the gamepad rumble.
        EXPECT_EQ(played.ahap, preset->AHAPFile);
        EXPECT_EQ(played.android.timings, preset->WaveFormAsset.timings);
        EXPECT_EQ(played.rumble.highFrequencyAmplitudes, preset->RumbleWaveFormAsset.highFrequencyAmplitudes);
        // A repeat index of -1 means that the waveform is played once; 0 or more would loop from
        // that index.
        EXPECT_EQ(played.android.repeat, -1);
        EXPECT_EQ(played.rumble.repeat, -1);
        EXPECT_EQ(played.fallback, HapticTypes::LightImpact);
    }
    null->TakeEvents();
    helper->CutLine();
    ASSERT_EQ(null->Events().size(), 1u);
    EXPECT_EQ(null->Events()[0].pattern.ahap, GamePatterns()->SpringAHAPFile);
    // Android waveforms alternate between off and on: start at once, 40 ms on, 40 ms off, 80 ms
    // on. The amplitudes below match, with 0 for the off parts.
    EXPECT_EQ(null->Events()[0].pattern.android.timings, (std::vector<int64_t>{0, 40, 40, 80}));
    EXPECT_EQ(null->Events()[0].pattern.android.amplitudes, (std::vector<int>{0, 40, 0, 80}));
}

TEST_F(MMVibrationHelperTest, AMissingPresetWarnsAndPlaysNothing) {
    using VorbelGames::Logging::Log;
    std::vector<std::string> lines;
    platform::PlatformLog::SetSink(
        [&lines](platform::LogType, std::string_view l) { lines.emplace_back(l); });
    // The warning is written only if the log level lets it through; the level goes back to None
    // once the call is done.
    Log::SetLevel(Log::LogLevel::Warning);
    // A copy, since taking the preset out of the shared set would break the tests that run after
    // this one.
    auto partial = std::make_shared<MMVibrationPatternSet>(*GamePatterns());
    std::erase_if(partial->values, [](const PresetItem& p) { return p.Name == "Teleport"; });
    MMVibrationHelper withGap(partial, {});
    withGap.PlayFishTouch();
    Log::SetLevel(Log::LogLevel::None);
    // The sink refers to the local lines, so it must be gone before the test returns.
    platform::PlatformLog::ResetSink();
    EXPECT_TRUE(null->Events().empty());
    EXPECT_EQ(lines, std::vector<std::string>{"[W] [MMVibrationPatternSet] Cant Not Find Teleport"});
}

TEST_F(MMVibrationHelperTest, HeldFeedbackRepeatsEveryPeriodOfFrameTime) {
    platform::HeadlessLoop headless(0.125);  // exact in binary, so the sums are too
    auto frame = [&](void (MMVibrationHelper::*held)()) {
        headless.Step();
        (helper.get()->*held)();
    };
    for (int i = 0; i < 4; ++i) frame(&MMVibrationHelper::ReelPressed);
    EXPECT_TRUE(Presets().empty());  // 0.5 s has not passed 0.5 s yet
    frame(&MMVibrationHelper::ReelPressed);
    EXPECT_EQ(Presets(), std::vector<HapticTypes>{HapticTypes::RigidImpact});
    // Five frames of 0.125 s make 0.625 s, which is past the 0.5 s period. The preset plays once
    // and 0.125 s stays on the count.
    EXPECT_FLOAT_EQ(helper->ReelingDuration(), 0.125f);
    helper->ReelRelease();
    EXPECT_FLOAT_EQ(helper->ReelingDuration(), 0.0f);

    null->TakeEvents();
    for (int i = 0; i < 3; ++i) frame(&MMVibrationHelper::CollisionEnter);
    EXPECT_EQ(Presets(), std::vector<HapticTypes>{HapticTypes::HeavyImpact});
    // Three frames, 0.375 s, gave one impact. After the exit the count starts anew, so two more
    // frames, 0.25 s, are not enough for a second.
    helper->CollisionExit();
    for (int i = 0; i < 2; ++i) frame(&MMVibrationHelper::CollisionEnter);
    EXPECT_EQ(Presets().size(), 1u);
}

TEST_F(MMVibrationHelperTest, HookingRepeatsWithRandomWaitsUntilStopped) {
    platform::HeadlessLoop headless(0.01);
    // Checks fall between frames (every 10 ms), never on a due time.
    auto countAt = [&](double seconds) {
        while (headless.Loop().GetTime().time < seconds - 1e-9) headless.Step();
        return Presets().size();
    };
    helper->PlayHookingWaiting();
    // The first beat comes with the call itself, before any frame has run.
    EXPECT_EQ(Presets(), std::vector<HapticTypes>{HapticTypes::SoftImpact});
    EXPECT_EQ(countAt(0.185), 1u);
    EXPECT_EQ(countAt(0.215), 2u);  // after 200 ms
    EXPECT_EQ(countAt(0.485), 2u);
    EXPECT_EQ(countAt(0.515), 3u);  // after 300 more
    EXPECT_EQ(countAt(0.775), 4u);  // after 250 more: the cycle starts over
    // The beats fall at 0, 0.2, 0.5 and 0.75 s. Two soft ones and a failure make up a cycle, and
    // the fourth beat begins the next.
    EXPECT_EQ(Presets(), (std::vector<HapticTypes>{HapticTypes::SoftImpact, HapticTypes::SoftImpact,
                                                   HapticTypes::Failure, HapticTypes::SoftImpact}));
    for (const auto& r : ranges) EXPECT_EQ(r, (std::pair{200, 301}));

    helper->StopHookingWaiting();
    EXPECT_FALSE(helper->IsHookingWaiting());
    EXPECT_EQ(countAt(3.0), 4u);

    helper->PlayHookingWaiting();
    helper.reset();  // the helper's end stops the routine as well
    // Four beats from the first run and the immediate one of the second. The routine was due again
    // long before 6 s, so a fifth and no more proves that it ended with the helper.
    EXPECT_EQ(countAt(6.0), 5u);
}

TEST(MMVibrationPatternSetTest, FaultyPresetsAreLeftOutAndReported) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("bingo_pattern_set_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // LoadFolder() reads them.
    std::ofstream(folder / "ok.ahap") << R"({"Version": 1, "Pattern": []})";
    std::ofstream(folder / "bad.ahap") << R"({"Version": 1})";
    // One sound preset and four with a single fault each: lists of unequal length, an amplitude of
    // 300 where 255 is the top, an AHAP text without "Pattern", and no rumble part.
    std::ofstream(folder / "PatternSet.json") << R"({"spring": "ok.ahap", "presets": [
      {"name": "Good", "ahap": "ok.ahap", "waveform": {"timings": [0, 10], "amplitudes": [0, 255]},
       "rumble": {"timings": [10], "low": [1], "high": [2]}},
      {"name": "Uneven", "ahap": "ok.ahap", "waveform": {"timings": [0, 10], "amplitudes": [0]},
       "rumble": {"timings": [], "low": [], "high": []}},
      {"name": "Loud", "ahap": "ok.ahap", "waveform": {"timings": [10], "amplitudes": [300]},
       "rumble": {"timings": [], "low": [], "high": []}},
      {"name": "NoText", "ahap": "bad.ahap", "waveform": {"timings": [], "amplitudes": []},
       "rumble": {"timings": [], "low": [], "high": []}},
      {"name": "NoRumble", "ahap": "ok.ahap", "waveform": {"timings": [], "amplitudes": []}}]})";
    const auto result = MMVibrationPatternSet::LoadFolder(folder);
    // Removed before the checks, so a failing ASSERT does not leave the folder behind.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(result.set->values.size(), 1u);
    EXPECT_EQ(result.set->values[0].Name, "Good");
    EXPECT_FALSE(result.set->SpringAHAPFile.empty());
    ASSERT_EQ(result.errors.size(), 4u);
    // rfind with position 0 tests for a prefix. The errors follow the order of the presets, so the
    // first names Uneven and the fourth NoRumble.
    EXPECT_EQ(result.errors[0].rfind("Uneven: ", 0), 0u);
    EXPECT_EQ(result.errors[3].rfind("NoRumble: ", 0), 0u);
}

}  // namespace
}  // namespace Helper
