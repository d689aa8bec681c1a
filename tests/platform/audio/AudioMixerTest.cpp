/*
 * Checks the mixer's voice limits, its volumes and mutes, and how it stops sounds, without a sound
 * device. The mixer plays a small catalogue through a NullAudioBackend that records its calls, and
 * the tests read the voices and their gains from there. Time is the fixture's own number, so a
 * sound ends only when a test moves it on.
 */
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"

namespace platform {
namespace {

// "song" and "soft" give no voice count; for "song" the limit is then one. The volumes of "soft"
// and its bus differ from 1, so a factor left out of the gain would show.
constexpr const char* SET = R"({
  "buses": {"bgm": {}, "fx": {"volume": 0.8}},
  "groups": {
    "song": {"bus": "bgm", "loop": true, "tones": [{"dur": 2}]},
    "blip": {"bus": "fx", "voices": 2, "tones": [{"dur": 0.5}]},
    "soft": {"bus": "fx", "volume": 0.5, "tones": [{"dur": 1}]}
  }})";

class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformLog::SetSink([this](LogType, std::string_view line) { lines.emplace_back(line); });
        auto backend = std::make_unique<NullAudioBackend>([this] { return now; });
        // The mixer takes ownership of the backend below, so this plain pointer is valid only as
        // long as the mixer lives.
        null = backend.get();
        mixer = std::make_unique<AudioMixer>(SoundCatalogue::Parse(SET).catalogue, std::move(backend));
    }
    void TearDown() override {
        mixer.reset();
        platform::ThreadServices::ResetAll();
    }
    // The voice started last.
    VoiceHandle LastVoice() const {
        // Searches from the end, because other kinds of event may have been recorded after the
        // last start.
        for (auto it = null->Events().rbegin(); it != null->Events().rend(); ++it)
            if (it->kind == AudioEvent::Kind::Start) return it->voice;
        return NO_VOICE;
    }

    double now = 0;
    std::vector<std::string> lines;
    NullAudioBackend* null = nullptr;
    std::unique_ptr<AudioMixer> mixer;
};

TEST_F(AudioMixerTest, VoicesPlayForTheirLengthAndLoopsUntilStopped) {
    EXPECT_TRUE(mixer->PlaySound("blip"));
    EXPECT_TRUE(mixer->PlaySound("song"));
    now = 0.49;
    EXPECT_TRUE(mixer->IsSoundGroupPlaying("blip"));
    // The end is exclusive: a sound of 0.5 seconds still plays at 0.49 and is over at exactly 0.5.
    now = 0.5;
    EXPECT_FALSE(mixer->IsSoundGroupPlaying("blip"));
    now = 100;
    EXPECT_TRUE(mixer->IsSoundGroupPlaying("song"));
    mixer->StopAllOfSound("song");
    EXPECT_FALSE(mixer->IsSoundGroupPlaying("song"));
}

TEST_F(AudioMixerTest, AVoiceBeyondTheLimitStopsTheOldest) {
    mixer->PlaySound("blip");
    const VoiceHandle first = LastVoice();
    mixer->PlaySound("blip");
    mixer->PlaySound("blip");
    EXPECT_EQ(mixer->PlayingVoiceCount("blip"), 2);
    // The backend reports a negative gain for a voice that no longer plays; a muted voice has gain
    // 0.
    EXPECT_LT(null->GainOf(first), 0);
    // A single-voice loop played again starts afresh rather than doubling.
    mixer->PlaySound("song");
    mixer->PlaySound("song");
    EXPECT_EQ(mixer->PlayingVoiceCount("song"), 1);
}

TEST_F(AudioMixerTest, BusAndGroupChangesReachPlayingVoicesAtOnce) {
    mixer->PlaySound("soft", 0.5f);
    const VoiceHandle soft = LastVoice();
    mixer->PlaySound("song");
    const VoiceHandle song = LastVoice();
    EXPECT_FLOAT_EQ(null->GainOf(soft), 0.5f * 0.5f * 0.8f);  // play × group × bus

    mixer->SetBusVolume("fx", 0.4f);
    // The new bus volume replaces the old one and is not multiplied into it: 0.5 × 0.5 × 0.4 gives
    // 0.1, down from 0.2.
    EXPECT_FLOAT_EQ(null->GainOf(soft), 0.5f * 0.5f * 0.4f);
    EXPECT_FLOAT_EQ(null->GainOf(song), 1.0f);  // other bus untouched
    mixer->MuteBus("fx");
    EXPECT_FLOAT_EQ(null->GainOf(soft), 0.0f);
    EXPECT_TRUE(mixer->IsBusMuted("fx"));
    mixer->UnmuteBus("fx");
    // Muting keeps the bus volume, so unmuting returns to 0.4 and the gain to 0.1.
    EXPECT_FLOAT_EQ(null->GainOf(soft), 0.1f);
    mixer->MuteGroup("song");
    EXPECT_FLOAT_EQ(null->GainOf(song), 0.0f);
    mixer->PlaySound("song");  // a muted group's new voice is silent too
    EXPECT_FLOAT_EQ(null->GainOf(LastVoice()), 0.0f);
    // A volume above the range is cut to 1, whereas a bus name that the catalogue lacks throws.
    mixer->SetBusVolume("fx", 7.0f);
    EXPECT_FLOAT_EQ(mixer->BusVolume("fx"), 1.0f);
    EXPECT_THROW(mixer->SetBusVolume("voice", 1), std::invalid_argument);
}

TEST_F(AudioMixerTest, StoppingABusLeavesTheOtherPlaying) {
    mixer->PlaySound("song");
    mixer->PlaySound("blip");
    mixer->PlaySound("soft");
    mixer->StopBus("fx");
    EXPECT_FALSE(mixer->IsSoundGroupPlaying("blip"));
    EXPECT_FALSE(mixer->IsSoundGroupPlaying("soft"));
    EXPECT_TRUE(mixer->IsSoundGroupPlaying("song"));
    mixer->StopEverything();
    EXPECT_FALSE(mixer->IsSoundGroupPlaying("song"));
}

TEST_F(AudioMixerTest, AMissingGroupWarnsOnceAndPlaysNothing) {
    EXPECT_FALSE(mixer->PlaySound("99"));
    EXPECT_FALSE(mixer->PlaySound("99"));
    mixer->StopAllOfSound("99");
    EXPECT_FALSE(mixer->IsSoundGroupPlaying("99"));
    // Four calls with the unknown name, playing, stopping and asking, leave one line between them.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Audio: no sound group named \"99\"");
    EXPECT_TRUE(null->Events().empty());
}

TEST_F(AudioMixerTest, BusVolumesSetWithoutAMixerReachTheNextOne) {
    // The fixture's mixer is not installed yet, so the volume has to be remembered and applied by
    // Install.
    Audio::SetBusVolume("bgm", 0.25f);
    EXPECT_EQ(Audio::Current(), nullptr);
    AudioMixer& installed = Audio::Install(std::move(mixer));
    EXPECT_FLOAT_EQ(installed.BusVolume("bgm"), 0.25f);
    Audio::SetBusVolume("fx", 0.5f);
    EXPECT_FLOAT_EQ(installed.BusVolume("fx"), 0.5f);
}

}  // namespace
}  // namespace platform
