/*
 * Checks that the game's preference calls and the SDK's encrypted ones work on the same entries,
 * and that the play counters and the tutorial flag are kept there. Each test starts on a new
 * memory store, so what it reads before writing is a default.
 */
#include "game/storage/TQ_PlayerPrefs.h"

#include <gtest/gtest.h>

#include "VorbelSDK.Runtime/Storage/EncryptedPlayerPrefs.h"
#include "game/storage/TQ_PlayCounters.h"
#include "game/storage/TQ_StorageKeys.h"
#include "platform/core/ThreadServices.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/VorbelSDK.Runtime/Storage/TestSecrets.h"

using VorbelGames::Utility::EncryptedPlayerPrefs;

namespace {

class TQ_Storage : public ::testing::Test {
protected:
    void SetUp() override { platform::PlayerPrefs::UseMemoryStore(TestSecrets()); }
    void TearDown() override { platform::ThreadServices::ResetAll(); }
};

TEST_F(TQ_Storage, TheGameAndTheSdkStoresShareTheirEntries) {
    EncryptedPlayerPrefs::SetInt("KEY_LOGIN_STATE", 1);
    EXPECT_EQ(TQ_PlayerPrefs::GetInt("KEY_LOGIN_STATE"), 1);
    TQ_PlayerPrefs::SetString("KEY_UNIQUE_ID", "user-7");
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("KEY_UNIQUE_ID"), "user-7");
    // One key has to map to one stored name in both classes, or each would keep an entry of its
    // own.
    EXPECT_EQ(TQ_PlayerPrefs::StoredName("KEY_PLAY_COUNT"),
              EncryptedPlayerPrefs::StoredName("KEY_PLAY_COUNT"));
}

TEST_F(TQ_Storage, CountersStartAtZeroAndTheTutorialIsOwed) {
    EXPECT_EQ(TQ_PlayCounters::PlayCount(), 0);
    EXPECT_EQ(TQ_PlayCounters::PlayCountForReview(), 0);
    EXPECT_TRUE(TQ_PlayCounters::IsFirstTutorial());
    TQ_PlayCounters::RaisePlayCounters();
    TQ_PlayCounters::RaisePlayCounters();
    EXPECT_EQ(TQ_PlayerPrefs::GetInt("KEY_PLAY_COUNT"), 2);
    EXPECT_EQ(TQ_PlayerPrefs::GetInt("KEY_PLAY_COUNT_FOR_REVIEW"), 2);
    TQ_PlayCounters::SetIsFirstTutorial(false);
    // The default passed is true, so a false result can only come from the stored value.
    EXPECT_FALSE(TQ_PlayerPrefs::GetBool("KEY_TUTORIAL", true));
    EXPECT_FALSE(TQ_PlayCounters::IsFirstTutorial());
}

TEST_F(TQ_Storage, RaisedCountersStopOneBelowTheLargestInt) {
    // Raising 2147483645 gives 2147483646, which then stays put. 2147483647 is brought down to
    // 2147483646, so the limit also corrects a stored value already above it. Negative counts rise
    // as usual, from -5 to -4.
    const std::pair<int32_t, int32_t> cases[] = {
        {2147483645, 2147483646}, {2147483646, 2147483646}, {2147483647, 2147483646}, {-5, -4}};
    for (const auto& [before, after] : cases) {
        TQ_PlayCounters::SetPlayCount(before);
        TQ_PlayCounters::SetPlayCountForReview(before);
        TQ_PlayCounters::RaisePlayCounters();
        EXPECT_EQ(TQ_PlayCounters::PlayCount(), after) << before;
        EXPECT_EQ(TQ_PlayCounters::PlayCountForReview(), after) << before;
    }
}

}  // namespace
