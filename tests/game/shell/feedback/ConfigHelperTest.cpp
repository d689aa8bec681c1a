/*
 * Checks the settings helper against an in-memory store: the defaults, the key behind each
 * setting, the play counter's ceiling and what a reopen keeps. ConfigHelper is static, so the
 * fixture installs a store before a test and resets the helper after it; without the reset one
 * test's store would reach the next. Tests write on one side and read on the other, helper or
 * store, so a wrong key or conversion shows. The last test skips the fixture and so runs with no
 * store installed.
 */
#include <gtest/gtest.h>

#include "game/shell/feedback/ConfigHelper.h"

namespace Helper {
namespace {

class ConfigHelperTest : public ::testing::Test {
protected:
    void SetUp() override { ConfigHelper::UseStore(store); }
    void TearDown() override { ConfigHelper::ResetForTests(); }
    std::shared_ptr<MemorySettingsStore> store = std::make_shared<MemorySettingsStore>();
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
    // The fallback -1 differs from every value written above, so a setting stored under another
    // key or as another type fails here.
    EXPECT_FLOAT_EQ(store->GetFloat("SfxVolume", -1), 0.2f);
    EXPECT_FLOAT_EQ(store->GetFloat("MusicVolume", -1), 0.3f);
    EXPECT_EQ(store->GetInt("Vibration", -1), 0);
    EXPECT_EQ(store->GetInt("BestScore", -1), 12345);
    EXPECT_EQ(store->GetInt("PlayCount", -1), 7);
}

TEST_F(ConfigHelperTest, OnlyAStoredOneMeansVibrationOn) {
    // Not the C++ rule that nonzero is true: 2 and -1 read as off.
    for (auto [stored, on] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        store->SetInt("Vibration", stored);
        EXPECT_EQ(ConfigHelper::Vibration(), on) << stored;
    }
    store->SetFloat("Vibration", 1.0f);  // another type reads as the default
    EXPECT_TRUE(ConfigHelper::Vibration());
}

TEST_F(ConfigHelperTest, PlayCountStopsOneBelowTheLargestInt) {
    ConfigHelper::IncreasePlayCount();
    EXPECT_EQ(ConfigHelper::PlayCount(), 1);
    // 2147483645 goes up by one, 2147483646 stays, and 2147483647 comes down by one, so the three
    // starts meet at 2147483646 and the addition never overflows.
    for (int32_t start : {2147483645, 2147483646, 2147483647}) {
        ConfigHelper::SetPlayCount(start);
        ConfigHelper::IncreasePlayCount();
        EXPECT_EQ(ConfigHelper::PlayCount(), 2147483646) << start;
    }
}

TEST_F(ConfigHelperTest, OnlySavedSettingsSurviveARestart) {
    ConfigHelper::SetMusicVolume(0.4f);
    ConfigHelper::Save();
    ConfigHelper::SetMusicVolume(0.9f);
    // Reopening drops what was set after Save, so 0.9 is lost and 0.4 comes back.
    store->Reopen();
    EXPECT_FLOAT_EQ(ConfigHelper::MusicVolume(), 0.4f);
}

TEST(ConfigHelperWithoutStoreTest, IsAProgrammingError) {
    EXPECT_THROW(ConfigHelper::SfxVolume(), std::logic_error);
}

}  // namespace
}  // namespace Helper
