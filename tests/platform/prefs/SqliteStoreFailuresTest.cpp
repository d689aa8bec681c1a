// The device store under outside failures: a full disk, a lock held by another process, hostile
// links and modes in the data folder, a folder it cannot search. In every case nothing already
// stored is lost, nothing throws and the log says what happened in one line.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/core/MainLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsSecrets.h"
#include "platform/prefs/SqlitePlayerPrefsStore.h"
#include "tests/platform/prefs/FaultyVfs.h"
#include "tests/platform/prefs/TestFolders.h"

using namespace platform;

namespace {

unsigned ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    ::lstat(file.c_str(), &info);
    return info.st_mode & 0777;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool AnyMovedAside(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

class SqliteStoreFailures : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder.Path() / "playerprefs.sqlite"; }
    std::unique_ptr<SqlitePlayerPrefsStore> Open() { return SqlitePlayerPrefsStore::Open(File()); }
    void Store(std::string_view key, int32_t value) {
        auto store = Open();
        store->SetInt(key, value);
        ASSERT_TRUE(store->Save());
    }

    TempFolder folder;
    FaultyVfs vfs;
};

TEST_F(SqliteStoreFailures, AFullDiskAtOpeningKeepsTheFileAndItsValues) {
    Store("KEY_PLAY_COUNT", 3);
    FaultyVfs::diskFull = true;
    {
        LogCapture log;
        auto store = Open();
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(store->MovedAsidePath().empty());
        ASSERT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.AnyContains("is left as it is")) << log.lines[0].text;
        EXPECT_TRUE(log.AnyContains("disk I/O error")) << log.lines[0].text;
        // The stored values were read without writing, so the game counts on from them.
        EXPECT_EQ(store->GetInt("KEY_PLAY_COUNT"), 3);
        store->SetInt("KEY_PLAY_COUNT", 4);
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(store->GetInt("KEY_PLAY_COUNT"), 4);

        // Space comes back while the game runs: the next save reopens the file and writes.
        FaultyVfs::diskFull = false;
        EXPECT_TRUE(store->Save());
        EXPECT_TRUE(store->IsPersistent());
    }
    EXPECT_FALSE(AnyMovedAside(folder.Path()));
    EXPECT_EQ(Open()->GetInt("KEY_PLAY_COUNT"), 4);
}

TEST_F(SqliteStoreFailures, AFullDiskWhileSavingKeepsWhatIsStoredAndLogsOneClearLine) {
    auto store = Open();
    store->SetInt("kept", 1);
    ASSERT_TRUE(store->Save());

    FaultyVfs::diskFull = true;
    store->SetInt("kept", 2);
    store->SetString("new", std::string(100000, 'x'));
    LogCapture log;
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());
    ASSERT_EQ(log.Count(LogType::Error), 1);  // one line for the whole run of failures
    EXPECT_TRUE(log.AnyContains("database or disk is full")) << log.lines[0].text;
    EXPECT_FALSE(log.AnyContains("not an error"));
    EXPECT_EQ(store->GetInt("kept"), 2);

    // Another reader still finds the last save whole.
    FaultyVfs::diskFull = false;
    EXPECT_EQ(Open()->GetInt("kept"), 1);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(log.AnyContains("saved to"));
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("kept"), 2);
    EXPECT_EQ(reopened->GetString("new").size(), 100000u);
    EXPECT_FALSE(AnyMovedAside(folder.Path()));
}

TEST_F(SqliteStoreFailures, AFailedSaveIsRetriedOnTheMainLoopWithoutAnotherWrite) {
    HeadlessLoop loop;
    auto store = Open();
    FaultyVfs::diskFull = true;
    store->SetInt("a", 7);
    {
        LogCapture log;
        EXPECT_FALSE(store->Save());
    }
    EXPECT_TRUE(store->RetryPending());
    loop.Step(static_cast<long>(SqlitePlayerPrefsStore::FIRST_RETRY_SECONDS * 60) + 2);  // still full
    EXPECT_TRUE(store->RetryPending());

    FaultyVfs::diskFull = false;
    LogCapture log;
    loop.Step(static_cast<long>(4 * SqlitePlayerPrefsStore::FIRST_RETRY_SECONDS * 60) + 2);
    EXPECT_FALSE(store->RetryPending());
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(Open()->GetInt("a"), 7);
}

TEST_F(SqliteStoreFailures, ClosingAfterAFailedSaveTriesOnceMoreAndSaysWhenItCannot) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        FaultyVfs::diskFull = true;
        LogCapture log;
        EXPECT_FALSE(store->Save());
        FaultyVfs::diskFull = false;
        store->SetInt("b", 2);
    }  // the last attempt at closing succeeds
    auto store = Open();
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetInt("b"), 2);

    store->SetInt("c", 3);
    FaultyVfs::diskFull = true;
    LogCapture log;
    EXPECT_FALSE(store->Save());
    store.reset();
    EXPECT_TRUE(log.AnyContains("closing")) << (log.lines.empty() ? "" : log.lines.back().text);

    // Writes never asked to be saved stay unsaved, as always.
    FaultyVfs::diskFull = false;
    {
        auto again = Open();
        EXPECT_FALSE(again->HasKey("c"));
        again->SetInt("d", 4);
    }
    EXPECT_FALSE(Open()->HasKey("d"));
}

TEST_F(SqliteStoreFailures, ALockHeldByAnotherProcessNeitherFreezesNorLosesTheSave) {
    HeadlessLoop loop;
    auto store = Open();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("a", 2);
    {
        LogCapture log;
        EXPECT_FALSE(store->Save());  // gives up after the short busy time-out
        EXPECT_TRUE(log.AnyContains("database is locked"));
    }
    // Opening while the lock is held keeps the file and reads its values.
    {
        LogCapture log;
        auto second = Open();
        EXPECT_EQ(second->GetInt("a"), 1);
        EXPECT_TRUE(second->MovedAsidePath().empty());
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    loop.Step(static_cast<long>(SqlitePlayerPrefsStore::FIRST_RETRY_SECONDS * 60) + 2);
    EXPECT_FALSE(store->RetryPending());
    store.reset();
    EXPECT_EQ(Open()->GetInt("a"), 2);
    EXPECT_FALSE(AnyMovedAside(folder.Path()));
}

TEST_F(SqliteStoreFailures, TheFileAndItsJournalsAreOwnerOnly) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(ModeOf(File()), 0600u);
        EXPECT_EQ(ModeOf(File().string() + "-wal"), 0600u);
        EXPECT_EQ(ModeOf(File().string() + "-shm"), 0600u);
    }
    ::chmod(File().c_str(), 0644);  // as an earlier build left it
    auto store = Open();
    EXPECT_EQ(ModeOf(File()), 0600u);
    EXPECT_EQ(store->GetInt("a"), 1);
}

// Links in the data folder are refused, whatever they point at, and what they point at stays as
// it was: not read through, not written, not restricted.
TEST_F(SqliteStoreFailures, LinksInTheDataFolderAreRefusedAndTheirTargetsUntouched) {
    TempFolder outside;
    const std::filesystem::path elsewhere = outside.Path() / "other.sqlite";
    {
        auto other = SqlitePlayerPrefsStore::Open(elsewhere);
        other->SetInt("theirs", 5);
        ASSERT_TRUE(other->Save());
    }
    ::chmod(elsewhere.c_str(), 0644);
    const std::string before = Bytes(elsewhere);

    struct Case {
        const char* name;
        std::filesystem::path link;
        std::filesystem::path target;
    };
    const Case cases[] = {
        {"database to a database elsewhere", File(), elsewhere},
        {"journal to a file elsewhere", File().string() + "-wal", elsewhere},
        {"shared memory to a file elsewhere", File().string() + "-shm", elsewhere},
        {"a loop", File(), File()},
        {"dangling", File(), outside.Path() / "nothing here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        std::filesystem::create_symlink(c.target, c.link);
        LogCapture log;
        std::unique_ptr<SqlitePlayerPrefsStore> store;
        ASSERT_NO_THROW(store = Open());
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(log.AnyContains("symbolic link")) << (log.lines.empty() ? "" : log.lines[0].text);
        store->SetInt("mine", 1);
        EXPECT_FALSE(store->Save());
        store.reset();
        EXPECT_EQ(Bytes(elsewhere), before);
        EXPECT_EQ(ModeOf(elsewhere), 0644u);
        EXPECT_FALSE(std::filesystem::exists(outside.Path() / "nothing here"));
        EXPECT_TRUE(std::filesystem::is_symlink(c.link));
    }
}

TEST_F(SqliteStoreFailures, ASecretsFileLinkedElsewhereIsNeitherReadNorRestricted) {
    TempFolder outside;
    const PrefsSecrets theirs = PrefsSecrets::Generate();
    const std::filesystem::path elsewhere = outside.Path() / "secrets.json";
    std::ofstream(elsewhere) << theirs.ToJson();
    ::chmod(elsewhere.c_str(), 0644);
    std::filesystem::create_symlink(elsewhere, folder.Path() / PrefsSecrets::FILE_NAME);

    LogCapture log;
    const PrefsSecrets used = PrefsSecrets::LoadOrCreate(folder.Path());
    EXPECT_NE(used, theirs);
    EXPECT_EQ(ModeOf(elsewhere), 0644u);
    EXPECT_EQ(PrefsSecrets::FromJson(Bytes(elsewhere)), theirs);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.AnyContains("symbolic link"));
    EXPECT_FALSE(log.AnyContains(used.cipherPassword));
}

// A data folder that the player cannot search (root can search anything, so the check drops to
// an unprivileged user in the forked child when the tests run as root).
void BecomeUnprivileged() {
    if (::geteuid() != 0) return;
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(3);
}

TEST_F(SqliteStoreFailures, UnsearchableOrReadOnlyFoldersAndLinkLoopsNeverThrowNorLoseValues) {
    const std::filesystem::path locked = folder.Path() / "locked";
    std::filesystem::create_directories(locked);
    ::chmod(folder.Path().c_str(), 0755);
    ::chmod(locked.c_str(), 0600);  // readable, not searchable
    EXPECT_EXIT(
        {
            BecomeUnprivileged();
            PlatformLog::SetSink([](LogType, std::string_view) {});
            auto store = SqlitePlayerPrefsStore::Open(locked / "playerprefs.sqlite");
            const PrefsSecrets secrets = PrefsSecrets::LoadOrCreate(locked);
            PlayerPrefs::UseDataFolder(locked);
            std::_Exit(!store->IsPersistent() && secrets.salt.size() == PrefsSecrets::SALT_SIZE ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    // A folder the player can read but not write (a read-only medium): the store keeps the file,
    // reads its values and plays on with them.
    const std::filesystem::path readOnly = folder.Path() / "read-only";
    std::filesystem::create_directories(readOnly);
    {
        auto store = SqlitePlayerPrefsStore::Open(readOnly / "playerprefs.sqlite");
        store->SetInt("KEY_PLAY_COUNT", 3);
        ASSERT_TRUE(store->Save());
    }
    ::chmod((readOnly / "playerprefs.sqlite").c_str(), 0644);
    ::chmod(readOnly.c_str(), 0555);
    const std::string before = Bytes(readOnly / "playerprefs.sqlite");
    EXPECT_EXIT(
        {
            BecomeUnprivileged();
            PlatformLog::SetSink([](LogType, std::string_view) {});
            auto store = SqlitePlayerPrefsStore::Open(readOnly / "playerprefs.sqlite");
            const bool kept = !store->IsPersistent() && store->GetInt("KEY_PLAY_COUNT") == 3;
            store->SetInt("KEY_PLAY_COUNT", 4);
            std::_Exit(kept && !store->Save() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Bytes(readOnly / "playerprefs.sqlite"), before);
    EXPECT_FALSE(AnyMovedAside(readOnly));
    ::chmod(readOnly.c_str(), 0755);

    // A data folder whose store file is a link to itself.
    std::filesystem::create_symlink("playerprefs.sqlite", File());
    std::filesystem::create_symlink(PrefsSecrets::FILE_NAME, folder.Path() / PrefsSecrets::FILE_NAME);
    LogCapture log;
    EXPECT_NO_THROW(PlayerPrefs::UseDataFolder(folder.Path()));
    EXPECT_NO_THROW(PlayerPrefs::Secrets());
}

}  // namespace
