#include "VorbelSDK.Runtime/Storage/EncryptedPlayerPrefs.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include "platform/core/ThreadServices.h"
#include "platform/crypto/Base64.h"
#include "platform/prefs/EulerRotation.h"
#include "platform/prefs/MemoryPlayerPrefsStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/VorbelSDK.Runtime/Storage/TestSecrets.h"

using namespace platform;
using VorbelGames::Utility::EncryptedPlayerPrefs;
using VorbelGames::Utility::ProtectedPrefs;
using VorbelGames::Utility::ProtectedRecordCodec;
using Prefs = EncryptedPlayerPrefs;

namespace {

class EncryptedPrefs : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::UseStore(store, TestSecrets()); }
    void TearDown() override { platform::ThreadServices::ResetAll(); }
    std::string Stored(std::string_view key) const { return store->GetString(Prefs::StoredName(key)); }
    void Tamper(std::string_view key, std::string stored) const {
        store->SetString(Prefs::StoredName(key), std::move(stored));
    }

    std::shared_ptr<MemoryPlayerPrefsStore> store = std::make_shared<MemoryPlayerPrefsStore>();
};

// Names and values computed independently from the fixed secrets.
TEST_F(EncryptedPrefs, StoresTheKnownNameAndValueAndSavesAtOnce) {
    EXPECT_EQ(ProtectedRecordCodec(TestSecrets()).SaltForKey(), "M7gdPVT47YVc22wysm39+g==");
    Prefs::SetInt("KEY_PLAY_COUNT", 10);
    EXPECT_EQ(store->SaveCount(), 1);
    EXPECT_EQ(Prefs::StoredName("KEY_PLAY_COUNT"), "8976de9d8f65b4f3f2f0978122b878d2");
    EXPECT_EQ(store->GetString("8976de9d8f65b4f3f2f0978122b878d2"),
              "cjWOoRr9zP3h0rzBT/GC+r1Syi6LE3rs1ORDMWUynviNR6kAZ3zZfxe3xTF9LQcf");
    EXPECT_EQ(Prefs::GetInt("KEY_PLAY_COUNT"), 10);
    EXPECT_EQ(Prefs::Decrypt(Stored("KEY_PLAY_COUNT")), "10" + Prefs::MakeHash("10"));
}

RC_GTEST_PROP(EncryptedPrefsProperty, ChangingAnyOneCharacterOfAStoredValueReadsAsTheDefault,
              (const std::string& value, unsigned position, unsigned char replacement)) {
    PlayerPrefs::UseStore(std::make_shared<MemoryPlayerPrefsStore>(), TestSecrets());
    RC_PRE(!value.empty());
    Prefs::SetString("key", value);
    std::string stored = PlayerPrefs::GetString(Prefs::StoredName("key"));
    const size_t at = position % stored.size();
    RC_PRE(static_cast<char>(replacement) != stored[at]);
    stored[at] = static_cast<char>(replacement);
    PlayerPrefs::SetString(Prefs::StoredName("key"), stored);
    RC_ASSERT(Prefs::GetString("key",
                               "\x01"
                               "default") ==
              "\x01"
              "default");
    // The bad value stays until the key is written again.
    RC_ASSERT(PlayerPrefs::GetString(Prefs::StoredName("key")) == stored);
    platform::ThreadServices::ResetAll();
}

TEST_F(EncryptedPrefs, MalformedStoredTextsReadAsTheDefault) {
    const std::pair<const char*, std::string> cases[] = {
        {"not Base64", "%%%not base64%%%"},
        {"not whole blocks", Base64::Encode(Bytes(20, 3))},
        {"bad padding", Base64::Encode(Bytes(32, 3))},
        {"fewer than 32 characters", Prefs::Encrypt(std::string_view("5"))},
        {"empty protected text", Prefs::Encrypt(std::string_view(""))},
        {"digest of another value", Prefs::Encrypt(std::string_view("6" + Prefs::MakeHash("5")))},
        {"empty entry", ""},
    };
    for (const auto& [name, stored] : cases) {
        Tamper("k", stored);
        EXPECT_EQ(Prefs::GetInt("k", -3), -3) << name;
        EXPECT_EQ(Prefs::GetSecurityValue("k"), "") << name;
    }
    // A plain value of another type under the name reads as missing too.
    store->SetInt(Prefs::StoredName("k"), 5);
    EXPECT_EQ(Prefs::GetInt("k", -3), -3);
}

TEST_F(EncryptedPrefs, TextsAndBools) {
    Prefs::SetString("s", "");
    EXPECT_EQ(Prefs::GetString("s", "x"), "x");
    Prefs::SetString("s", "한글 text");
    EXPECT_EQ(Prefs::GetString("s", "x"), "한글 text");

    EXPECT_TRUE(Prefs::GetBool("never", true));
    EXPECT_FALSE(Prefs::GetBool("never", false));
    Prefs::SetBool("b", true);
    EXPECT_EQ(Prefs::Decrypt(Stored("b")), "True" + Prefs::MakeHash("True"));
    EXPECT_TRUE(Prefs::GetBool("b"));
    Prefs::SetBool("b", false);
    EXPECT_FALSE(Prefs::GetBool("b", true));
    Prefs::SetString("b", "tRUE");
    EXPECT_TRUE(Prefs::GetBool("b"));
    Prefs::SetString("b", "yes");
    EXPECT_TRUE(Prefs::GetBool("b", true));

    Prefs::SetString("i", "12x");
    EXPECT_EQ(Prefs::GetInt("i", 4), 4);
    Prefs::SetString("i", "99999999999");
    EXPECT_EQ(Prefs::GetInt("i", 4), 4);
}

TEST_F(EncryptedPrefs, EqualValuesUnderTwoKeysGiveEqualStoredTextsUnderTwoNames) {
    Prefs::SetInt("first", 77);
    Prefs::SetInt("second", 77);
    EXPECT_NE(Prefs::StoredName("first"), Prefs::StoredName("second"));
    EXPECT_EQ(Stored("first"), Stored("second"));
}

TEST_F(EncryptedPrefs, ScalarAndCompoundValuesRoundTripUnderTheirPartKeys) {
    Prefs::SetFloat("f", 0.1f);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.1f);
    Prefs::SetFloat("f", -3.4028235e38f);
    EXPECT_EQ(Prefs::GetFloat("f"), -3.4028235e38f);
    EXPECT_EQ(Prefs::GetFloat("missing", 2.5f), 2.5f);

    Prefs::SetColour("c", {0.25f, 0.5f, 0.75f, 1});
    EXPECT_EQ(Prefs::GetColour("c"), (Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(Prefs::GetFloat("c-b"), 0.75f);
    Prefs::SetColour32("c32", {1, 2, 3, 255});
    EXPECT_EQ(Prefs::GetColour32("c32"), (Color32{1, 2, 3, 255}));
    Prefs::SetInt("c32-g", 300);  // read back cut to its low 8 bits
    EXPECT_EQ(Prefs::GetColour32("c32").g, 300 & 0xFF);

    Prefs::SetVector2("v2", {1, -2});
    EXPECT_EQ(Prefs::GetVector2("v2"), (Vector2{1, -2}));
    EXPECT_EQ(Prefs::GetFloat("v2-y"), -2);
    Prefs::SetVector3("v3", {1, 2, 3});
    EXPECT_EQ(Prefs::GetVector3("v3"), (Vector3{1, 2, 3}));
    Prefs::SetVector4("v4", {1, 2, 3, 4});
    EXPECT_EQ(Prefs::GetVector4("v4"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(Prefs::GetFloat("v4-w"), 4);

    Prefs::SetRect("r", {10, 20, 300, 400});
    EXPECT_EQ(Prefs::GetRect("r"), (Rect{10, 20, 300, 400}));
    EXPECT_EQ(Prefs::GetFloat("Rect:r-z"), 300);

    const Quaternion q = EulerRotation::Euler({30, 45, 60});
    Prefs::SetQuaternion("q", q);
    EXPECT_NEAR(EulerRotation::AbsDot(Prefs::GetQuaternion("q"), q), 1.0f, 1e-5f);
    EXPECT_NEAR(Prefs::GetFloat("Quaternion:q-x"), 30, 1e-3);
    EXPECT_NEAR(EulerRotation::AbsDot(Prefs::GetQuaternion("missing"), Quaternion::identity()), 1.0f, 1e-6f);

    // The type's own defaults, whatever the value types default to elsewhere.
    EXPECT_EQ(Prefs::GetColour("missing"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(Prefs::GetColour32("missing"), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(Prefs::GetRect("missing"), (Rect{0, 0, 0, 0}));

    // Defaults of missing compound values come through part by part.
    EXPECT_EQ(Prefs::GetVector3("none", {7, 8, 9}), (Vector3{7, 8, 9}));
    Prefs::SetFloat("half-x", 5);
    EXPECT_EQ(Prefs::GetVector2("half", {1, 1}), (Vector2{5, 1}));
}

TEST_F(EncryptedPrefs, ArraysOfEveryType) {
    EXPECT_TRUE(Prefs::GetIntArray("never").empty());
    Prefs::SetIntArray("i", {3, -1, 4});
    EXPECT_EQ(Prefs::GetIntArray("i"), (std::vector<int32_t>{3, -1, 4}));
    EXPECT_EQ(Prefs::GetInt("PlayerPrefsArray:Int:L:i"), 3);
    EXPECT_EQ(Prefs::GetInt("PlayerPrefsArray:Int:i1"), -1);
    Prefs::SetFloatArray("f", {0.5f, 1.5f});
    EXPECT_EQ(Prefs::GetFloatArray("f"), (std::vector<float>{0.5f, 1.5f}));
    Prefs::SetStringArray("s", {"a", "", "c"});
    EXPECT_EQ(Prefs::GetStringArray("s"), (std::vector<std::string>{"a", "", "c"}));
    Prefs::SetBoolArray("b", {true, false});
    EXPECT_EQ(Prefs::GetBoolArray("b"), (std::vector<bool>{true, false}));
    Prefs::SetColourArray("c", {{1, 0, 0, 1}});
    EXPECT_EQ(Prefs::GetColourArray("c"), (std::vector<Color>{{1, 0, 0, 1}}));
    EXPECT_EQ(Prefs::GetFloat("PlayerPrefsArray:Colour:c0-a"), 1);
    Prefs::SetInt("PlayerPrefsArray:Colour:L:short", 1);  // a length without its element
    EXPECT_EQ(Prefs::GetColourArray("short"), (std::vector<Color>{{0, 0, 0, 0}}));
    Prefs::SetColour32Array("c32", {{9, 8, 7, 6}});
    EXPECT_EQ(Prefs::GetColour32Array("c32"), (std::vector<Color32>{{9, 8, 7, 6}}));
    Prefs::SetVector2Array("v2", {{1, 2}, {3, 4}});
    EXPECT_EQ(Prefs::GetVector2Array("v2"), (std::vector<Vector2>{{1, 2}, {3, 4}}));
    Prefs::SetVector3Array("v3", {{1, 2, 3}});
    EXPECT_EQ(Prefs::GetVector3Array("v3"), (std::vector<Vector3>{{1, 2, 3}}));
    Prefs::SetVector4Array("v4", {{1, 2, 3, 4}});
    EXPECT_EQ(Prefs::GetVector4Array("v4"), (std::vector<Vector4>{{1, 2, 3, 4}}));
    Prefs::SetRectArray("r", {{0, 0, 5, 6}});
    EXPECT_EQ(Prefs::GetRectArray("r"), (std::vector<Rect>{{0, 0, 5, 6}}));
    EXPECT_EQ(Prefs::GetFloat("Rect:PlayerPrefsArray:Rect:r0-w"), 6);
    const Quaternion q = EulerRotation::Euler({10, 20, 30});
    Prefs::SetQuaternionArray("q", {q});
    const std::vector<Quaternion> back = Prefs::GetQuaternionArray("q");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(EulerRotation::AbsDot(back[0], q), 1.0f, 1e-5f);
}

TEST_F(EncryptedPrefs, ArrayElementNamesCollideAndShorterArraysLeaveTheirTail) {
    EXPECT_EQ(ProtectedPrefs::ArrayElementKey("Int", "A1", 0),
              ProtectedPrefs::ArrayElementKey("Int", "A", 10));
    std::vector<int32_t> eleven(11, 5);
    Prefs::SetIntArray("A", eleven);
    Prefs::SetIntArray("A1", {99});
    EXPECT_EQ(Prefs::GetIntArray("A")[10], 99);
    Prefs::SetIntArray("A", eleven);
    EXPECT_EQ(Prefs::GetIntArray("A1"), (std::vector<int32_t>{5}));

    Prefs::SetIntArray("B", {1, 2, 3});
    Prefs::SetIntArray("B", {7});
    EXPECT_EQ(Prefs::GetIntArray("B"), (std::vector<int32_t>{7}));
    EXPECT_EQ(Prefs::GetInt("PlayerPrefsArray:Int:B2"), 3);
    // One save per record: the length and each element.
    const int before = store->SaveCount();
    Prefs::SetVector2Array("v", {{1, 2}, {3, 4}});
    EXPECT_EQ(store->SaveCount() - before, 5);
}

TEST_F(EncryptedPrefs, DeleteKeyRemovesOneNameAndDeleteAllEverything) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    store->SetInt("plain", 3);
    Prefs::DeleteKey("a");
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    EXPECT_EQ(Prefs::GetInt("b"), 2);
    Prefs::DeleteAll();
    EXPECT_EQ(Prefs::GetInt("b", -1), -1);
    EXPECT_FALSE(store->HasKey("plain"));
    const int before = store->SaveCount();
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(store->SaveCount(), before + 1);
}

TEST_F(EncryptedPrefs, AStoreReadWithOtherSecretsGivesDefaults) {
    Prefs::SetInt("k", 42);
    PrefsSecrets other = TestSecrets();
    other.salt[0] ^= 1;
    PlayerPrefs::UseStore(store, other);
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    PlayerPrefs::UseStore(store, TestSecrets());
    EXPECT_EQ(Prefs::GetInt("k", -1), 42);
}

}  // namespace
