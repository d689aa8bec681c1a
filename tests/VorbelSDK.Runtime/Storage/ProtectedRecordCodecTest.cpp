// The thread's codec follows the installed secrets: kept over a new store with the same secrets
// (the headless front end's store per match), derived again for other secrets.
#include "VorbelSDK.Runtime/Storage/ProtectedRecordCodec.h"

#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "tests/VorbelSDK.Runtime/Storage/TestSecrets.h"

using VorbelGames::Utility::ProtectedRecordCodec;

TEST(ProtectedRecordCodec, TheThreadsCodecFollowsTheSecretsNotTheStore) {
    platform::PlayerPrefs::UseMemoryStore(TestSecrets());
    const auto first = ProtectedRecordCodec::ForCurrentThread();
    platform::PlayerPrefs::UseMemoryStore(TestSecrets());  // a fresh store, the same secrets
    EXPECT_EQ(ProtectedRecordCodec::ForCurrentThread(), first);

    platform::PrefsSecrets other = TestSecrets();
    other.salt.back() ^= 1;
    platform::PlayerPrefs::UseMemoryStore(other);
    const auto second = ProtectedRecordCodec::ForCurrentThread();
    EXPECT_NE(second->SaltForKey(), first->SaltForKey());
    EXPECT_EQ(second->Encrypt(std::string_view("value")),
              ProtectedRecordCodec(other).Encrypt(std::string_view("value")));
    EXPECT_NE(second->Encrypt(std::string_view("value")), first->Encrypt(std::string_view("value")));

    platform::PlayerPrefs::UseMemoryStore(TestSecrets());  // back to the first secrets
    EXPECT_EQ(ProtectedRecordCodec::ForCurrentThread()->SaltForKey(), first->SaltForKey());
}
