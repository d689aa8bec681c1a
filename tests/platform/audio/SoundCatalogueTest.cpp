/*
 * Checks how a sound catalogue is read from JSON text or from a folder, and how it deals with
 * faults. A faulty entry is left out or falls back to its recipe while the rest still loads, and
 * the result carries both the catalogue and the list of errors. The fixture collects log lines, so
 * the tests can see that faults are logged as well as returned.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio/SoundCatalogue.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/PlatformLog.h"

namespace platform {
namespace {

class SoundCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformLog::SetSink([this](LogType, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { PlatformLog::ResetSink(); }
    std::vector<std::string> lines;
};

TEST_F(SoundCatalogueTest, GroupsSeriesAndFaultyEntries) {
    // Three entries are faulty: "lost" names an unknown bus, "buzz" an unknown wave, and "mute"
    // has nothing to play.
    const auto result = SoundCatalogue::Parse(R"({
      "buses": {"bgm": {"volume": 0.5}, "fx": {}},
      "groups": {
        "song": {"bus": "bgm", "loop": true, "melodies": [{"bpm": 60, "notes": "C4 -/3"}]},
        "blip": {"bus": "fx", "voices": 3, "tones": [{"freq": 1000, "dur": 0.1}]},
        "lost": {"bus": "nowhere", "tones": [{"dur": 0.1}]},
        "buzz": {"bus": "fx", "tones": [{"wave": "kazoo", "dur": 0.1}]},
        "mute": {"bus": "fx"}
      },
      "series": [{"first": 1, "last": 20, "digits": 2, "bus": "fx",
                  "tones": [{"freq": 400, "perNumber": 1, "perLetter": 12, "dur": 0.2}]}]
    })");
    const SoundCatalogue& cat = *result.catalogue;
    EXPECT_EQ(result.errors.size(), 3u);
    EXPECT_EQ(lines.size(), 3u);  // every fault is logged

    ASSERT_NE(cat.FindBus("bgm"), nullptr);
    EXPECT_FLOAT_EQ(cat.FindBus("bgm")->volume, 0.5f);
    const SoundGroupSpec* song = cat.Find("song");
    ASSERT_NE(song, nullptr);
    EXPECT_TRUE(song->loop);
    // At 60 beats a minute a beat lasts one second: one for the C4 and three for the rest make 4.
    EXPECT_DOUBLE_EQ(song->duration, 4.0);  // rests count for a loop
    EXPECT_EQ(cat.Find("blip")->voices, 3);
    // Besides the faulty groups, these are names the series must not make: 00 and 21 lie outside 1
    // to 20, and "1" lacks the second digit.
    for (const char* gone : {"lost", "buzz", "mute", "00", "21", "1"})
        EXPECT_EQ(cat.Find(gone), nullptr) << gone;

    // Number 1 is at the base pitch; 16 is the next letter: 15 numbers plus one letter step up.
    ASSERT_NE(cat.Find("01"), nullptr);
    ASSERT_NE(cat.Find("20"), nullptr);
    EXPECT_NEAR(cat.Find("01")->recipe.tones[0].frequency, 400, 1e-9);
    // The steps are semitones: 15 numbers at 1 each and one letter at 12 make 27, which puts 400
    // Hz at about 1903 Hz.
    EXPECT_NEAR(cat.Find("16")->recipe.tones[0].frequency, 400 * std::pow(2.0, 27 / 12.0), 1e-6);
}

TEST_F(SoundCatalogueTest, UnreadableSourcesGiveAnEmptyCatalogue) {
    auto broken = SoundCatalogue::Parse("{ not json");
    // Even unreadable text gives a catalogue object, so a caller can look up groups without a null
    // check.
    ASSERT_NE(broken.catalogue, nullptr);
    EXPECT_TRUE(broken.catalogue->Groups().empty());
    EXPECT_EQ(broken.errors.size(), 1u);

    auto missing = SoundCatalogue::LoadFolder("/nonexistent/sounds");
    ASSERT_NE(missing.catalogue, nullptr);
    EXPECT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(lines.back().find("/nonexistent/sounds/sounds.json"), std::string::npos);
}

TEST_F(SoundCatalogueTest, AFileBesideTheRecipeTakesOver) {
    // The process number keeps test programs running at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("bingo_catalogue_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // 11025 × 3 samples at 11025 a second are 3 seconds of silence, far from the recipe's 0.1, so
    // the duration shows which source was used.
    const auto wav = SoundSynth::EncodeWav(std::vector<int16_t>(11025 * 3, 0), 11025);
    std::ofstream(folder / "blip.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    std::ofstream(folder / "sounds.json") << R"({"buses": {"fx": {}}, "groups": {
        "blip": {"bus": "fx", "tones": [{"dur": 0.1}]},
        "boop": {"bus": "fx", "tones": [{"dur": 0.1}]},
        "named": {"bus": "fx", "file": "gone.ogg", "tones": [{"dur": 0.2}]}}})";
    const auto result = SoundCatalogue::LoadFolder(folder);
    // Removed before the checks, so a failed ASSERT leaves no files behind; the checks need only
    // the loaded result.
    std::filesystem::remove_all(folder);

    EXPECT_EQ(result.catalogue->Find("blip")->file, folder / "blip.wav");
    EXPECT_DOUBLE_EQ(result.catalogue->Find("blip")->duration, 3.0);
    // "boop" has no sound file in the folder, so its path stays empty and no error is added for
    // it.
    EXPECT_TRUE(result.catalogue->Find("boop")->file.empty());
    // A named file that is missing is reported, and the recipe plays instead.
    ASSERT_NE(result.catalogue->Find("named"), nullptr);
    EXPECT_DOUBLE_EQ(result.catalogue->Find("named")->duration, 0.2);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("gone.ogg"), std::string::npos);
}

}  // namespace
}  // namespace platform
