/*
 * Checks the settings facade over the key-value store: defaults, the keys and types it writes, the
 * limit on the play count, and what lasts through a restart. Most tests write through ConfigHelper
 * and read the raw store, or the reverse, so a changed key or type shows up. The fixture gives
 * each test an empty memory store; the restart test replaces it with a folder on disk. A store
 * must be chosen before any setting is read, which the last test shows by leaving that step out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include <filesystem>

#include "game/services/feedback/ConfigHelper.h"
#include "platform/core/ThreadServices.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Helper {
namespace {

using platform::PlayerPrefs;

class ConfigHelperTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::UseMemoryStore(); }
    void TearDown() override { platform::ThreadServices::ResetAll(); }
};

TEST_F(ConfigHelperTest, DefaultsAndKeys) {
    EXPECT_FLOAT_EQ(ConfigHelper::SfxVolume(), 1.0f);
    EXPECT_FLOAT_EQ(ConfigHelper::MusicVolume(), 1.0f);
    EXPECT_TRUE(ConfigHelper::Vibration());
    EXPECT_EQ(ConfigHelper::BestScore(), 0);
    EXPECT_EQ(ConfigHelper::PlayCount(), 0);

    ConfigHelper::SetSfxVolume(0.2f);
    ConfigHelper::SetMusicVolume(0.3f);
    ConfigHelper::SetVibration(false);
    ConfigHelper::SetBestScore(12345);
    ConfigHelper::SetPlayCount(7);
    // The raw reads use -1 as fallback, a value that was not stored, so a wrong key or a wrong
    // type cannot pass by chance.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SfxVolume", -1), 0.2f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicVolume", -1), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetInt("Vibration", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScore", -1), 12345);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayCount", -1), 7);
}

TEST_F(ConfigHelperTest, OnlyAStoredOneMeansVibrationOn) {
    // Only the first element spells out std::pair; the others take their type from it.
    for (auto [stored, on] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        PlayerPrefs::SetInt("Vibration", stored);
        EXPECT_EQ(ConfigHelper::Vibration(), on) << stored;
    }
    PlayerPrefs::SetFloat("Vibration", 0.0f);  // another type reads as the default
    EXPECT_TRUE(ConfigHelper::Vibration());
}

TEST_F(ConfigHelperTest, PlayCountStopsOneBelowTheLargestInt) {
    ConfigHelper::IncreasePlayCount();
    EXPECT_EQ(ConfigHelper::PlayCount(), 1);
    // From 2147483645 the count rises by one to 2147483646. From 2147483646 it stays, and
    // 2147483647 is brought down to the same limit, so the addition cannot overflow.
    for (int32_t start : {2147483645, 2147483646, 2147483647}) {
        ConfigHelper::SetPlayCount(start);
        ConfigHelper::IncreasePlayCount();
        EXPECT_EQ(ConfigHelper::PlayCount(), 2147483646) << start;
    }
}

TEST_F(ConfigHelperTest, OnlySavedSettingsSurviveARestart) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("bingo_config_helper_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    PlayerPrefs::UseDataFolder(folder);
    ConfigHelper::SetMusicVolume(0.4f);
    ConfigHelper::SetVibration(false);
    EXPECT_TRUE(ConfigHelper::Save());
    // Changed after Save(), so this 0.9 must be gone once the folder is opened again.
    ConfigHelper::SetMusicVolume(0.9f);
    PlayerPrefs::UseDataFolder(folder);  // the application starts again
    EXPECT_FLOAT_EQ(ConfigHelper::MusicVolume(), 0.4f);
    EXPECT_FALSE(ConfigHelper::Vibration());
    // The services are reset before the folder is deleted, so that the store is let go first.
    platform::ThreadServices::ResetAll();
    std::filesystem::remove_all(folder);
}

// Runs without the fixture, so no store has been chosen, and reading a setting throws instead of
// quietly giving the default.
TEST(ConfigHelperWithoutStoreTest, IsAProgrammingError) {
    EXPECT_THROW(ConfigHelper::SfxVolume(), std::logic_error);
}

}  // namespace
}  // namespace Helper
