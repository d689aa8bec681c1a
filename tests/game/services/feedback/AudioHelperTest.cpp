/*
 * Drives the static audio facade against a real mixer whose backend records events instead of
 * making sound. The sound catalogue is loaded once and shared by the tests, while each test gets a
 * new mixer and backend from the fixture. A call on AudioHelper goes through the mixer to the
 * backend, so a test reads the result from the recorded start and gain events, or from the mixer's
 * bus and group state. Log lines are captured too, since some calls must pass without a warning.
 * Teardown resets the thread services, so a test must not count on a mixer installed by an earlier
 * one.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "game/services/feedback/AudioHelper.h"
#include "game/services/feedback/ConfigHelper.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Helper {
namespace {

using platform::AudioEvent;

// The local static reads the folder on the first call and keeps the catalogue to the end of the
// program. InstallMixer() depends on that lifetime, because it hands out a pointer to this object
// without owning it.
const platform::SoundCatalogue& GameSounds() {
    static const auto result = platform::SoundCatalogue::LoadFolder(BINGO_SOURCE_DIR "/assets/sounds");
    return *result.catalogue;
}

class AudioHelperTest : public ::testing::Test {
protected:
    // The sink goes in before the mixer, so that anything logged during installation also lands in
    // lines.
    void SetUp() override {
        platform::PlatformLog::SetSink(
            [this](platform::LogType, std::string_view l) { lines.emplace_back(l); });
        InstallMixer();
    }
    void TearDown() override { platform::ThreadServices::ResetAll(); }
    // Apart from SetUp() so that a test that has uninstalled the mixer can put in a new one. Each
    // call starts with an empty event list and moves both null and mixer to the new objects.
    void InstallMixer() {
        auto backend = std::make_unique<platform::NullAudioBackend>([this] { return now; });
        // Taken before the move below, after which the unique_ptr is empty and the mixer owns the
        // backend.
        null = backend.get();
        // The deleter does nothing because the catalogue is a static object; an ordinary
        // shared_ptr would try to delete it along with its last user.
        auto shared = std::shared_ptr<const platform::SoundCatalogue>(&GameSounds(), [](auto*) {});
        mixer = &platform::Audio::Install(std::make_unique<platform::AudioMixer>(shared, std::move(backend)));
    }
    // Names of the start events in the order they happened. A sound started twice is listed twice,
    // and a later stop does not take its name away.
    std::vector<std::string> Started() const {
        std::vector<std::string> names;
        for (const auto& e : null->Events())
            if (e.kind == AudioEvent::Kind::Start) names.push_back(e.name);
        return names;
    }
    bool Playing(std::string_view name) { return AudioHelper::IsPlayingSound(name); }

    // The backend's clock, in the hands of the fixture. No test here moves it, so time stands
    // still at 0.
    double now = 0;
    std::vector<std::string> lines;
    // Not owned. It is good for as long as the mixer that holds the backend, so after an uninstall
    // it must be set again by InstallMixer() before use.
    platform::NullAudioBackend* null = nullptr;
    platform::AudioMixer* mixer = nullptr;
};

TEST(AudioTypesTest, ValueNamesAreTheMixerNames) {
    EXPECT_EQ(ToString(Fx::click), "click");
    EXPECT_EQ(ToString(Fx::item_lock_bingoball_time), "item_lock_bingoball_time");
    EXPECT_EQ(ToString(Fx::marking0), "marking0");
    EXPECT_EQ(ToString(Fx::marking_error), "marking_error");
    EXPECT_EQ(ToString(Fx::coverall), "coverall");
    EXPECT_EQ(ToString(Fx::times_up), "times_up");
    EXPECT_EQ(ToString(Bgm::bgm_ingame), "bgm_ingame");
    EXPECT_EQ(ToString(Bus::fx), "fx");
    // FX_COUNT lies one past the last effect, so it has no name, and the lookup must throw instead
    // of returning a wrong or empty one.
    EXPECT_THROW(ToString(static_cast<Fx>(FX_COUNT)), std::out_of_range);
}

TEST_F(AudioHelperTest, EverySoundTheGameNamesExistsOnItsBusAndRenders) {
    auto expectGroup = [](std::string_view name, std::string_view bus) {
        const platform::SoundGroupSpec* spec = GameSounds().Find(name);
        // An ASSERT inside a lambda leaves just the lambda. A missing sound therefore skips its
        // own remaining checks, and the loops below go on to the next name.
        ASSERT_NE(spec, nullptr) << name;
        EXPECT_EQ(spec->bus, bus) << name;
        EXPECT_GT(spec->duration, 0) << name;
        const auto samples = platform::SoundSynth::Render(spec->recipe, spec->sampleRate);
        // One sample other than zero is enough; a recipe that renders to pure silence fails here.
        EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](int16_t s) { return s != 0; })) << name;
    };
    // Both enum loops start at 1 because value 0 names no sound. The total below subtracts one per
    // enum for the same reason.
    for (int i = 1; i < FX_COUNT; ++i) expectGroup(ToString(static_cast<Fx>(i)), "fx");
    for (int i = 1; i < BGM_COUNT; ++i) expectGroup(ToString(static_cast<Bgm>(i)), "bgm");
    // Ball calls have no enum. Their names are the numbers padded to two digits, so 7 looks up
    // "07" and 75 looks up "75".
    for (int n = 1; n <= 75; ++n) expectGroup(fmt::format("{:02}", n), "fx");
    // Closes the check from the other side: a group in the folder that no enum value and no ball
    // number accounts for makes the sizes differ.
    EXPECT_EQ(GameSounds().Groups().size(), static_cast<size_t>(FX_COUNT - 1 + BGM_COUNT - 1 + 75));
    EXPECT_TRUE(GameSounds().Find("bgm_ingame")->loop);
    EXPECT_TRUE(GameSounds().Find("tictoc")->loop);
    // Ball calls differ in pitch from one number to the next.
    EXPECT_LT(GameSounds().Find("07")->recipe.tones[1].frequency,
              GameSounds().Find("08")->recipe.tones[1].frequency);
}

TEST_F(AudioHelperTest, BallCallsAreNamedByTheShownNumber) {
    // The argument counts from zero while the name carries the number on the ball: 6 plays "07",
    // and 74 plays "75", the last one.
    AudioHelper::PlayBingoBallSound(6);
    EXPECT_EQ(AudioHelper::strBingoBall(), "07");
    EXPECT_TRUE(Playing("07"));
    AudioHelper::StopBingoBallSound();
    EXPECT_FALSE(Playing("07"));
    AudioHelper::PlayBingoBallSound(74);
    EXPECT_EQ(Started(), (std::vector<std::string>{"07", "75"}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(AudioHelperTest, MusicRemembersWhatStartedAndBusStopsClearIt) {
    AudioHelper::Play(Bgm::bgm_title);
    AudioHelper::Play(Bgm::None);  // nothing, and the last music stays
    EXPECT_EQ(AudioHelper::LastPlayedBgm(), Bgm::bgm_title);
    EXPECT_EQ(Started(), (std::vector<std::string>{"bgm_title"}));

    AudioHelper::Play(Fx::tictoc);
    // Stopping the effects bus must leave the remembered music alone. Stopping the music bus
    // further down forgets it and brings the value back to None.
    AudioHelper::StopBus(Bus::fx);
    EXPECT_FALSE(Playing("tictoc"));
    EXPECT_EQ(AudioHelper::LastPlayedBgm(), Bgm::bgm_title);
    EXPECT_TRUE(Playing("bgm_title"));
    AudioHelper::StopBus(Bus::bgm);
    EXPECT_EQ(AudioHelper::LastPlayedBgm(), Bgm::None);
    EXPECT_FALSE(Playing("bgm_title"));

    AudioHelper::Play(Bgm::bgm_ingame);
    AudioHelper::Play(Fx::tictoc);
    AudioHelper::StopBusAll();
    EXPECT_FALSE(Playing("bgm_ingame"));
    EXPECT_FALSE(Playing("tictoc"));
    EXPECT_EQ(AudioHelper::LastPlayedBgm(), Bgm::None);
}

TEST_F(AudioHelperTest, SwitchesGuardTheirCallsAndResumeMusic) {
    AudioHelper::Play(Bgm::bgm_ingame);
    AudioHelper::SetIsBgmActive(false);
    EXPECT_FALSE(Playing("bgm_ingame"));
    AudioHelper::Play(Bgm::bgm_title);  // refused while music is off
    AudioHelper::Play(Fx::ready);       // effects still play
    AudioHelper::SetIsBgmActive(true);  // the last music comes back
    // The refused bgm_title was not remembered, so switching music back on starts bgm_ingame, the
    // last one that really played.
    EXPECT_TRUE(Playing("bgm_ingame"));

    AudioHelper::SetIsFxActive(false);
    AudioHelper::Play(Fx::luck);
    AudioHelper::PlayBingoBallSound(0);
    // Dropped because effects are off, as the untouched bus volume of 1.0 shows.
    AudioHelper::SetFxVolume(0.1f);
    EXPECT_FLOAT_EQ(mixer->BusVolume("fx"), 1.0f);
    AudioHelper::SetIsFxActive(true);  // confirms with a click

    AudioHelper::SetIsActive(false);
    EXPECT_FALSE(Playing("bgm_ingame"));
    AudioHelper::Play(Fx::click);
    AudioHelper::Play(Bgm::bgm_title);
    AudioHelper::SetIsActive(true);
    // In order: the first play, ready while music was off, the resumed music, the click from
    // SetIsFxActive(true) and the click from SetIsActive(true). The luck, ball, click and two
    // bgm_title calls made while switched off leave no trace, and the last switch adds no new
    // start of the music.
    EXPECT_EQ(Started(), (std::vector<std::string>{"bgm_ingame", "ready", "bgm_ingame", "click", "click"}));
}

TEST_F(AudioHelperTest, WithoutAMixerOnlyTheMusicVolumeGoesThrough) {
    platform::Audio::Uninstall();
    AudioHelper::Play(Fx::click);
    AudioHelper::Play(Bgm::bgm_title);
    AudioHelper::MuteAll();
    EXPECT_FALSE(AudioHelper::IsPlayingSound("click"));
    // A play request without a mixer is not remembered as the last music.
    EXPECT_EQ(AudioHelper::LastPlayedBgm(), Bgm::None);
    AudioHelper::SetBgmVolume(0.3f);
    AudioHelper::SetFxVolume(0.6f);
    InstallMixer();
    // The music volume set while no mixer existed reaches the next mixer, whereas the effects
    // volume of 0.6 was dropped and the bus stands at 1.0.
    EXPECT_FLOAT_EQ(mixer->BusVolume("bgm"), 0.3f);
    EXPECT_FLOAT_EQ(mixer->BusVolume("fx"), 1.0f);
}

TEST_F(AudioHelperTest, MutingFollowsTheSwitches) {
    AudioHelper::SetIsFxActive(false);
    AudioHelper::MuteAll();
    EXPECT_TRUE(mixer->IsBusMuted("bgm"));
    // MuteAll() passes over a bus whose switch is off, so the effects bus stays unmuted until the
    // switch is on again and it is muted by name.
    EXPECT_FALSE(mixer->IsBusMuted("fx"));
    AudioHelper::SetIsFxActive(true);
    AudioHelper::MuteBus(Bus::fx);
    EXPECT_TRUE(mixer->IsBusMuted("fx"));
    AudioHelper::UnmuteAll();
    EXPECT_FALSE(mixer->IsBusMuted("bgm") || mixer->IsBusMuted("fx"));
    // Muting a single sound is kept per group, apart from the bus mutes lifted just above.
    AudioHelper::Mute(Fx::tictoc);
    AudioHelper::Mute(Bgm::bgm_title);
    EXPECT_TRUE(mixer->IsGroupMuted("tictoc") && mixer->IsGroupMuted("bgm_title"));
    AudioHelper::Unmute(Fx::tictoc);
    AudioHelper::Unmute(Bgm::bgm_title);
    EXPECT_FALSE(mixer->IsGroupMuted("tictoc") || mixer->IsGroupMuted("bgm_title"));
}

// The pause popup's way: store the setting and set the bus; the sound changes at once and the
// setting is in the device store, saved when the popup closes.
TEST_F(AudioHelperTest, SettingsTakeEffectOnTheBusesAtOnce) {
    platform::PlayerPrefs::UseMemoryStore();
    AudioHelper::Play(Bgm::bgm_ingame);
    AudioHelper::Play(Fx::tictoc);

    ConfigHelper::SetSfxVolume(0.25f);
    AudioHelper::SetFxVolume(ConfigHelper::SfxVolume());
    ConfigHelper::SetMusicVolume(0.5f);
    AudioHelper::SetBgmVolume(ConfigHelper::MusicVolume());
    // Later gain events overwrite earlier ones, so the map ends with the last gain of each sound.
    // A sound without any gain event makes at() throw, which fails the test.
    std::map<std::string, float> gains;
    for (const auto& e : null->Events())
        if (e.kind == AudioEvent::Kind::Gain) gains[e.name] = e.gain;
    EXPECT_FLOAT_EQ(gains.at("tictoc"), 0.25f);
    EXPECT_FLOAT_EQ(gains.at("bgm_ingame"), 0.5f);

    EXPECT_TRUE(ConfigHelper::Save());
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("SfxVolume", -1), 0.25f);
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("MusicVolume", -1), 0.5f);
}

}  // namespace
}  // namespace Helper
