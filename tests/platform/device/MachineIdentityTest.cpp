/*
 * Covers how a stable device identifier is derived and where its input comes from. ReadMachineId
 * looks for a valid id among the system's files, LoadOrCreateFallbackId supplies a stored
 * substitute, and AppSpecificId turns a machine id and an application identifier into 32 hex
 * digits. The tests take these steps separately, with temporary folders as the system root or the
 * data folder, and one literal value pins the derivation.
 */
#include "platform/device/MachineIdentity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "platform/crypto/Md5.h"
#include "tests/platform/device/DeviceTestSupport.h"

namespace {

using platform::MachineIdentity;

constexpr const char* MACHINE = "4c4c4544003f5a10804fc3c04f4e4d32";
constexpr const char* OTHER_MACHINE = "0123456789abcdef0123456789abcdef";

// The length is tested as well because find_first_not_of finds nothing wrong with an empty or
// short text.
bool IsLowerHex32(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(MachineIdentity, AppSpecificIdIsStablePerMachineAndApplication) {
    const std::string id = MachineIdentity::AppSpecificId("com.vorbelgames.tarnok", MACHINE);
    EXPECT_TRUE(IsLowerHex32(id)) << id;
    EXPECT_EQ(id, MachineIdentity::AppSpecificId("com.vorbelgames.tarnok", MACHINE));

    // Holds the results so far; insert reports false for a value already present, so each result
    // is compared with all earlier ones and not only with the first.
    std::set<std::string> seen{id};
    // Changes one input at a time. The tarnoK entry shows that letter case in the application
    // identifier counts, and an empty identifier is accepted at this level, although DeviceFacts
    // refuses it.
    for (const auto& [app, machine] :
         std::vector<std::pair<std::string, std::string>>{{"com.vorbelgames.other", MACHINE},
                                                          {"com.vorbelgames.tarnoK", MACHINE},
                                                          {"com.vorbelgames.tarnok", OTHER_MACHINE},
                                                          {"", MACHINE}}) {
        EXPECT_TRUE(seen.insert(MachineIdentity::AppSpecificId(app, machine)).second)
            << app << " / " << machine;
    }
}

TEST(MachineIdentity, AppSpecificIdRevealsNeitherTheMachineIdNorAPlainDigestOfIt) {
    const std::string id = MachineIdentity::AppSpecificId("com.vorbelgames.tarnok", MACHINE);
    EXPECT_NE(id, MACHINE);
    // Looks for the first eight digits anywhere in the result, so a partly copied machine id is
    // noticed too.
    EXPECT_EQ(id.find(std::string(MACHINE).substr(0, 8)), std::string::npos);
    // Anyone holding the machine id could compute these plain digests, and the identifier must
    // equal neither of them.
    EXPECT_NE(id, platform::Md5::Hex(MACHINE));
    EXPECT_NE(id, platform::Md5::Hex(std::string("com.vorbelgames.tarnok") + MACHINE));
}

// Tests that compute their expectation through AppSpecificId would still pass if the derivation
// changed; the literal here would not. The 16 bytes appear as 32 hex digits.
TEST(MachineIdentity, PinnedValue) {
    // PBKDF2-HMAC-SHA1(password = machine id, salt = label + app id, 1 iteration, 16 bytes), that is
    // the first 16 bytes of HMAC-SHA1 keyed with the machine id over the salt and 00 00 00 01
    // (checked with the openssl command line). A change here changes every player's identifier.
    EXPECT_EQ(MachineIdentity::AppSpecificId("com.vorbelgames.tarnok", MACHINE),
              "e41590aec2bdca0988ee9f2bab9cfd1a");
}

// The first valid file wins, not the first present one: when etc/machine-id says "uninitialized",
// the D-Bus copy is read instead. When both are valid, etc/machine-id is preferred. Upper-case
// digits are lowered, so the same id gives the same digest however it is written.
TEST(MachineIdentity, ReadsTheFirstValidMachineIdFile) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> files;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {{{"etc/machine-id", std::string(MACHINE) + "\n"}}, MACHINE},
        {{{"var/lib/dbus/machine-id", std::string(OTHER_MACHINE) + "\n"}}, OTHER_MACHINE},
        {{{"etc/machine-id", std::string(MACHINE) + "\n"}, {"var/lib/dbus/machine-id", OTHER_MACHINE}},
         MACHINE},
        {{{"etc/machine-id", "uninitialized\n"}, {"var/lib/dbus/machine-id", OTHER_MACHINE}}, OTHER_MACHINE},
        {{{"etc/machine-id", "4C4C4544003F5A10804FC3C04F4E4D32"}}, MACHINE},  // read in lower case
        {{{"etc/machine-id", "00000000000000000000000000000000\n"}}, std::nullopt},
        {{{"etc/machine-id", "4c4c4544003f5a10804fc3c04f4e4d3"}}, std::nullopt},   // 31 digits
        {{{"etc/machine-id", "4c4c4544003f5a10804fc3c04f4e4d3g"}}, std::nullopt},  // not hex
        {{{"etc/machine-id", ""}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new root for each case, so files of an earlier case cannot answer for a later one.
        devicetest::TempFolder root;
        for (const auto& [name, text] : c.files) root.Write(name, text);
        // The message shows the text of the first file, guarded because the last case has none.
        EXPECT_EQ(MachineIdentity::ReadMachineId(root.Path()), c.expected)
            << (c.files.empty() ? "(no files)" : c.files[0].second);
    }
}

TEST(MachineIdentity, FallbackIdIsMadeOnceAndKeptPrivate) {
    devicetest::TempFolder data;
    // The folder sub does not exist yet, so the call has to create it as well as the file.
    const std::optional<std::string> first = MachineIdentity::LoadOrCreateFallbackId(data.Path() / "sub");
    ASSERT_TRUE(first);
    EXPECT_TRUE(IsLowerHex32(*first));
    // The second call has to read the file back: a newly drawn id would differ and change the
    // device's identity at each start.
    EXPECT_EQ(MachineIdentity::LoadOrCreateFallbackId(data.Path() / "sub"), first);
    EXPECT_EQ(data.Read("sub/device-id"), *first + "\n");

    struct stat info {};
    ASSERT_EQ(::stat((data.Path() / "sub/device-id").c_str(), &info), 0);
    // Read and write for the owner only; the mask removes the file type bits.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(MachineIdentity, MalformedFallbackIsReplacedWithAWarning) {
    devicetest::TempFolder data;
    // The content is neither returned nor left in place: a new id is drawn and written over it, so
    // the next call finds a valid file. The warning is the only trace that the identity has
    // changed.
    data.Write("device-id", "not an id\n");
    devicetest::LogCapture log;
    const std::optional<std::string> id = MachineIdentity::LoadOrCreateFallbackId(data.Path());
    ASSERT_TRUE(id);
    EXPECT_TRUE(IsLowerHex32(*id));
    EXPECT_EQ(data.Read("device-id"), *id + "\n");
    EXPECT_TRUE(log.AnyContains("is malformed"));
}

TEST(MachineIdentity, UnwritableFallbackFolderGivesNothingAndLogs) {
    devicetest::TempFolder data;
    // This fails for any user, whereas permission bits would not stop a test that runs as root.
    data.Write("file", "x");  // a file where a folder should be
    devicetest::LogCapture log;
    // An id that could not be stored is not returned, because it would be lost by the next start.
    EXPECT_EQ(MachineIdentity::LoadOrCreateFallbackId(data.Path() / "file"), std::nullopt);
    EXPECT_TRUE(log.AnyContains("cannot write"));
}

}  // namespace
