/*
 * Exercises the static PlayerPrefs front: its exceptions before a store is installed, the files a
 * data folder gets, its separate state per thread, and given versus generated secrets. An
 * installed store outlives the call that installed it, so the fixture resets the thread's services
 * after each test and the next one starts with nothing installed.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/ThreadServices.h"
#include "platform/prefs/MemoryPlayerPrefsStore.h"
#include "tests/platform/prefs/TestFolders.h"

using namespace platform;

namespace {

class PlayerPrefsFacade : public ::testing::Test {
protected:
    void TearDown() override { platform::ThreadServices::ResetAll(); }
};

TEST_F(PlayerPrefsFacade, UseBeforeInstallingIsAProgrammingError) {
    EXPECT_FALSE(PlayerPrefs::IsInstalled());
    EXPECT_THROW(PlayerPrefs::GetInt("a"), std::logic_error);
    EXPECT_THROW(PlayerPrefs::Secrets(), std::logic_error);
}

TEST_F(PlayerPrefsFacade, ADataFolderHoldsTheStoreAndTheSecretsMadeAtTheirFirstUse) {
    TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    PlayerPrefs::UseDataFolder(data);
    const uint64_t id = PlayerPrefs::InstallationId();
    PlayerPrefs::SetString("name", "value");
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(data / PlayerPrefs::STORE_FILE_NAME));
    // Has to come before the Secrets() call below, because that call is what creates the file.
    EXPECT_FALSE(std::filesystem::exists(data / PrefsSecrets::FILE_NAME));
    const PrefsSecrets secrets = PlayerPrefs::Secrets();
    EXPECT_TRUE(std::filesystem::exists(data / PrefsSecrets::FILE_NAME));

    // Installing the same folder again acts like a restart: the saved string and the secrets come
    // back from disk, while the installation id is new.
    PlayerPrefs::UseDataFolder(data);
    EXPECT_NE(PlayerPrefs::InstallationId(), id);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "value");
    EXPECT_EQ(PlayerPrefs::Secrets(), secrets);
}

TEST_F(PlayerPrefsFacade, EachThreadHasItsOwnStore) {
    auto store = std::make_shared<MemoryPlayerPrefsStore>();
    PlayerPrefs::UseStore(store);
    PlayerPrefs::SetInt("here", 1);
    // Starts as true so that the check below passes only if the thread really stored false.
    bool otherInstalled = true;
    std::thread([&] {
        otherInstalled = PlayerPrefs::IsInstalled();
        PlayerPrefs::UseMemoryStore();
        PlayerPrefs::SetInt("there", 2);
        // TearDown runs on the main thread and resets only that one, so this thread clears its own
        // services before it ends.
        platform::ThreadServices::ResetAll();
    }).join();
    EXPECT_FALSE(otherInstalled);
    EXPECT_EQ(store->GetInt("here"), 1);
    EXPECT_FALSE(store->HasKey("there"));
}

TEST_F(PlayerPrefsFacade, GivenSecretsAreKeptAndMissingOnesAreRandom) {
    const PrefsSecrets fixed{std::string(32, 'a'), std::string(32, 'b'), Bytes(8, 1)};
    PlayerPrefs::UseMemoryStore(fixed);
    EXPECT_EQ(PlayerPrefs::Secrets(), fixed);
    PlayerPrefs::UseMemoryStore();
    EXPECT_NE(PlayerPrefs::Secrets(), fixed);
    EXPECT_EQ(PlayerPrefs::Secrets().cipherPassword.size(), 32u);
}

}  // namespace
