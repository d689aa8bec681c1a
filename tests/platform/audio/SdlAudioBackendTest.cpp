// Runs with SDL_AUDIODRIVER=dummy (set for every test): the device opens but plays to nowhere.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/PlatformLog.h"

namespace platform {
namespace {

class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint has to be set before the device is opened, as SDL chooses its driver then.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        PlatformLog::SetSink([this](LogType, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture and must not outlast it.
    void TearDown() override { PlatformLog::ResetSink(); }
    std::vector<std::string> lines;
};

TEST_F(SdlAudioBackendTest, NoDeviceMeansOneLogLineAndASilentMixerThatStillWorks) {
    // Unless the caller allows it, the dummy driver counts as no device, and a NullAudioBackend is
    // returned in place of the SDL one.
    auto backend = OpenAudioBackend();
    EXPECT_FALSE(backend->HasDevice());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Audio: no sound device (the audio driver is \"dummy\"); the game runs silent");
    auto* silent = dynamic_cast<NullAudioBackend*>(backend.get());
    ASSERT_NE(silent, nullptr);
    silent->OnBusChanged("fx", 0.3f, false);
    EXPECT_TRUE(silent->Events().empty()) << "it keeps no call: a window's whole run would pile up";

    // Declared before the mixer, whose backend reads it through a reference, so it is destroyed
    // after it. It stays at 0, so no sound runs out.
    double now = 0;
    auto catalogue = SoundCatalogue::Parse(R"({"buses": {"fx": {}}, "groups": {
        "blip": {"bus": "fx", "tones": [{"dur": 1}]}}})")
                         .catalogue;
    AudioMixer mixer(catalogue, std::make_unique<NullAudioBackend>([&now] { return now; }));
    // Playing again succeeds each time, with the clock standing still and no sound ever ending.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(mixer.PlaySound("blip"));
    EXPECT_TRUE(mixer.IsSoundGroupPlaying("blip"));
    mixer.SetBusVolume("fx", 0.3f);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(SdlAudioBackendTest, PlaysSynthesisedSoundsThroughSdlMixer) {
    std::string failure;
    auto sdl = SdlAudioBackend::Open({.allowDummyDriver = true, .channels = 4}, failure);
    ASSERT_NE(sdl, nullptr) << failure;
    std::string second;
    // The first backend still holds the device, so a second open returns null and puts the reason
    // in the string.
    EXPECT_EQ(SdlAudioBackend::Open({.allowDummyDriver = true}, second), nullptr);
    EXPECT_NE(second.find("already in use"), std::string::npos);

    auto catalogue = SoundCatalogue::Parse(R"({"buses": {"fx": {}}, "groups": {
        "hum": {"bus": "fx", "loop": true, "tones": [{"freq": 220, "dur": 0.5}]},
        "tick": {"bus": "fx", "voices": 8, "tones": [{"freq": 1000, "dur": 2}]}}})")
                         .catalogue;
    AudioMixer mixer(catalogue, std::move(sdl));
    EXPECT_TRUE(mixer.HasDevice());
    EXPECT_TRUE(mixer.PlaySound("hum"));
    EXPECT_TRUE(mixer.IsSoundGroupPlaying("hum"));
    mixer.SetBusVolume("fx", 0.5f);
    // A volume change must not stop or restart the voice; the loop keeps it from ending by itself.
    EXPECT_TRUE(mixer.IsSoundGroupPlaying("hum"));
    mixer.StopBus("fx");
    EXPECT_FALSE(mixer.IsSoundGroupPlaying("hum"));

    // Four channels: the fifth voice at once finds none and is dropped with one warning.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(mixer.PlaySound("tick"));
    // The group allows 8 voices, so the 4 channels run out first. "hum" was stopped above and has
    // given its channel back, and 2 seconds is long enough that no "tick" should end during the
    // loop.
    EXPECT_FALSE(mixer.PlaySound("tick"));
    EXPECT_FALSE(mixer.PlaySound("tick"));
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("channels are busy") != std::string::npos; }),
        1);
}

}  // namespace
}  // namespace platform
