/*
 * Covers the JSON form of the secrets and what LoadOrCreate does when their file is missing,
 * malformed, readable by others or impossible to write. The file tests run it on a TempFolder
 * under a LogCapture, then examine the returned value, what is on disk and what was logged. Log
 * checks look for secret values as well as counting lines, since no message may reveal one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/prefs/PrefsSecrets.h"
#include "tests/platform/prefs/TestFolders.h"

using namespace platform;

namespace {

// A file that cannot be opened reads as an empty string, which FromJson rejects, so comparisons
// with expected secrets then fail.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The mask drops the file type bits, leaving permissions to compare with 0600. The struct is
// zeroed first, so a failed stat gives 0 and matches no expected mode.
unsigned ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 0777;
}

// The salt is raw bytes, so it is searched for as hex, the form it has in the JSON.
void ExpectNoSecretInLog(const LogCapture& log, const PrefsSecrets& secrets) {
    EXPECT_FALSE(log.AnyContains(secrets.keyNamePassword));
    EXPECT_FALSE(log.AnyContains(secrets.cipherPassword));
    EXPECT_FALSE(log.AnyContains(ToHex(secrets.salt)));
}

constexpr const char* VALID = R"({"keyNamePassword": "00112233445566778899aabbccddeeff",
  "cipherPassword": "ffeeddccbbaa99887766554433221100", "salt": "0102030405060708"})";

TEST(PrefsSecrets, ParsesOnlyTheExactForm) {
    const std::optional<PrefsSecrets> valid = PrefsSecrets::FromJson(VALID);
    ASSERT_TRUE(valid);
    EXPECT_EQ(valid->keyNamePassword, "00112233445566778899aabbccddeeff");
    EXPECT_EQ(valid->cipherPassword, "ffeeddccbbaa99887766554433221100");
    EXPECT_EQ(valid->salt, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(PrefsSecrets::FromJson(valid->ToJson()), valid);

    // The last five inputs each break one rule of the valid form: no salt, upper-case hex, a
    // password of 16 digits instead of 32, a salt of 7 bytes instead of 8, and a number where a
    // string belongs.
    for (
        const char* bad : {
            "",
            "[]",
            "not json",
            R"({"keyNamePassword": "00112233445566778899aabbccddeeff", "cipherPassword": "ffeeddccbbaa99887766554433221100"})",
            R"({"keyNamePassword": "00112233445566778899AABBCCDDEEFF", "cipherPassword": "ffeeddccbbaa99887766554433221100", "salt": "0102030405060708"})",
            R"({"keyNamePassword": "0011223344556677", "cipherPassword": "ffeeddccbbaa99887766554433221100", "salt": "0102030405060708"})",
            R"({"keyNamePassword": "00112233445566778899aabbccddeeff", "cipherPassword": "ffeeddccbbaa99887766554433221100", "salt": "01020304050607"})",
            R"({"keyNamePassword": "00112233445566778899aabbccddeeff", "cipherPassword": 5, "salt": "0102030405060708"})",
        }) {
        EXPECT_FALSE(PrefsSecrets::FromJson(bad)) << bad;
    }
}

TEST(PrefsSecrets, AMissingFileIsCreatedPrivatelyOnceAndThenReused) {
    TempFolder folder;
    LogCapture log;
    const PrefsSecrets first = PrefsSecrets::LoadOrCreate(folder.Path());
    const std::filesystem::path file = folder.Path() / PrefsSecrets::FILE_NAME;
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(ModeOf(file), 0600u);
    // FromJson gives an optional, and an empty one never equals a value, so this also proves that
    // the written file parses.
    EXPECT_EQ(PrefsSecrets::FromJson(Read(file)), first);
    EXPECT_EQ(first.keyNamePassword.size(), 32u);
    EXPECT_NE(first.keyNamePassword, first.cipherPassword);
    EXPECT_EQ(PrefsSecrets::LoadOrCreate(folder.Path()), first);
    EXPECT_NE(PrefsSecrets::Generate(), first);
    EXPECT_TRUE(log.lines.empty());
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(PrefsSecrets, AMalformedFileIsMovedAsideAndReplacedWithoutLoggingAnyValue) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / PrefsSecrets::FILE_NAME;
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadOrCreate reads it. With cipherPassword absent the file is malformed, yet it still holds
    // a password that the log must not show.
    std::ofstream(file)
        << R"({"keyNamePassword": "00112233445566778899aabbccddeeff", "salt": "0102030405060708"})";
    LogCapture log;
    const PrefsSecrets replaced = PrefsSecrets::LoadOrCreate(folder.Path());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    ExpectNoSecretInLog(log, replaced);
    EXPECT_FALSE(log.AnyContains("00112233445566778899aabbccddeeff"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad-1"));
    EXPECT_EQ(PrefsSecrets::FromJson(Read(file)), replaced);
    EXPECT_EQ(ModeOf(file), 0600u);
}

TEST(PrefsSecrets, AFileReadableByOthersIsRestricted) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / PrefsSecrets::FILE_NAME;
    // The mode of a new file depends on the umask, so it is set explicitly to 0644 before the
    // call.
    std::ofstream(file) << VALID;
    ::chmod(file.c_str(), 0644);
    LogCapture log;
    const PrefsSecrets secrets = PrefsSecrets::LoadOrCreate(folder.Path());
    EXPECT_EQ(secrets, PrefsSecrets::FromJson(VALID));
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    ExpectNoSecretInLog(log, secrets);
}

TEST(PrefsSecrets, AnUnwritableFolderGivesValuesForThisRunAndAnError) {
    TempFolder folder;
    LogCapture log;
    // Neither folder level exists, so nothing can be stored; the caller still gets a full-sized
    // salt, along with a single error line.
    const PrefsSecrets secrets = PrefsSecrets::LoadOrCreate(folder.Path() / "missing" / "deeper");
    EXPECT_EQ(secrets.salt.size(), PrefsSecrets::SALT_SIZE);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    ExpectNoSecretInLog(log, secrets);
}

}  // namespace
