#include "VorbelSDK.Runtime/Service/LoginHelper.h"

#include "VorbelSDK.Runtime/Storage/EncryptedPlayerPrefs.h"
#include "tests/VorbelSDK.Runtime/Service/ServiceTestSupport.h"

namespace {

using servicetest::ServiceFixture;
using VorbelGames::LoginHelper;
using VorbelGames::LoginState;
using VorbelGames::Utility::EncryptedPlayerPrefs;

// A device store whose saves never reach the disk.
class FailingSaveStore final : public platform::PlayerPrefsStore {
public:
    std::optional<platform::PrefsValue> Find(std::string_view key) const override { return _inner.Find(key); }
    void Put(std::string_view key, platform::PrefsValue value) override { _inner.Put(key, std::move(value)); }
    void DeleteKey(std::string_view key) override { _inner.DeleteKey(key); }
    void DeleteAll() override { _inner.DeleteAll(); }
    bool Save() override { return false; }

private:
    platform::MemoryPlayerPrefsStore _inner;
};

TEST_F(ServiceFixture, LoadUidTakesTheStoredIdentifierOrTheDefault) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // nothing stored when absent
        std::string defaultId;
        std::string expected;
        bool warns;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, "device-1", "device-1", false},
        {"stored", std::string("player-9"), "device-1", "player-9", false},
        {"stored empty", std::string(""), "device-1", "device-1", true},
        {"nothing stored, no default", std::nullopt, "", "", true},
    };
    for (const Case& c : cases) {
        prefs->DeleteAll();
        if (c.stored) EncryptedPlayerPrefs::SetString(LoginHelper::KEY_UNIQUE_ID, *c.stored);
        log.lines.clear();
        const int saves = prefs->SaveCount();

        LoginHelper::LoadUID(c.defaultId);
        EXPECT_EQ(LoginHelper::UID(), c.expected) << c.name;
        std::vector<std::string> expected;
        if (c.warns)
            expected.push_back("[W] [LoginHelper] 기존에 저장된 UID가 잘못되어 기본값(" + c.defaultId +
                               ")으로 설정되었다.");
        expected.push_back("[V] [LoginHelper] Loaded Uid : " + c.expected);
        EXPECT_EQ(log.Texts(), expected) << c.name;
        EXPECT_EQ(prefs->SaveCount(), saves) << c.name;  // stores nothing
    }
}

TEST_F(ServiceFixture, ADamagedStoredIdentifierReadsAsBroken) {
    LoginHelper::SetNewUID("player-9");
    const std::string name = EncryptedPlayerPrefs::StoredName(LoginHelper::KEY_UNIQUE_ID);
    std::string sealed = prefs->GetString(name, "");
    sealed[0] = sealed[0] == 'A' ? 'B' : 'A';
    prefs->SetString(name, sealed);
    log.lines.clear();
    LoginHelper::LoadUID("device-1");
    EXPECT_EQ(LoginHelper::UID(), "device-1");
    EXPECT_TRUE(log.AnyContains("기존에 저장된 UID가 잘못되어 기본값(device-1)으로 설정되었다."));
}

TEST_F(ServiceFixture, SetNewUidStoresItEncryptedAndFlushes) {
    const int saves = prefs->SaveCount();
    EXPECT_TRUE(LoginHelper::SetNewUID("player-9"));
    EXPECT_EQ(LoginHelper::UID(), "player-9");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[V] [LoginHelper] SetNewUID = player-9"});
    EXPECT_GT(prefs->SaveCount(), saves);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString(LoginHelper::KEY_UNIQUE_ID), "player-9");
    // Neither the key nor the value is readable in the device store.
    EXPECT_FALSE(prefs->HasKey(LoginHelper::KEY_UNIQUE_ID));
    const std::string stored =
        prefs->GetString(EncryptedPlayerPrefs::StoredName(LoginHelper::KEY_UNIQUE_ID), "");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("player-9"), std::string::npos);

    EXPECT_TRUE(LoginHelper::DeleteUID());
    EXPECT_EQ(LoginHelper::UID(), "");
    EXPECT_EQ(EncryptedPlayerPrefs::GetSecurityValue(LoginHelper::KEY_UNIQUE_ID), "");
    EXPECT_TRUE(prefs->HasKey(EncryptedPlayerPrefs::StoredName(LoginHelper::KEY_UNIQUE_ID)));  // stored empty
}

TEST_F(ServiceFixture, LoginStateIsStoredAndReadBack) {
    EXPECT_EQ(LoginHelper::State(), LoginState::None);
    EXPECT_FALSE(LoginHelper::IsGuest());
    EXPECT_TRUE(LoginHelper::SetLoginState(LoginState::Guest));
    EXPECT_TRUE(LoginHelper::IsGuest());
    EXPECT_FALSE(LoginHelper::IsPlatformAuth());
    LoginHelper::SetLoginState(LoginState::PlatformAuth);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt(LoginHelper::KEY_LOGIN_STATE), 2);
    EXPECT_TRUE(LoginHelper::IsPlatformAuth());
}

TEST_F(ServiceFixture, AFlushThatFailsIsReported) {
    platform::PlayerPrefs::UseStore(std::make_shared<FailingSaveStore>(), TestSecrets());
    EXPECT_FALSE(LoginHelper::SetNewUID("player-9"));
    EXPECT_EQ(LoginHelper::UID(), "player-9");  // the identifier holds for this run
    EXPECT_FALSE(LoginHelper::SetLoginState(LoginState::Guest));
    EXPECT_FALSE(LoginHelper::DeleteUID());
}

}  // namespace
