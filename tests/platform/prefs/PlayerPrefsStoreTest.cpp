/*
 * Checks the preference stores in two groups. The typed tests run one shared contract against the
 * memory store and the SQLite store, each made by its maker. The fixture tests cover what needs a
 * file: saving, reopening, damage, a missing folder and a locked database. A write can be read
 * back at once from the store that took it but reaches the file only with Save, so the tests close
 * a store and open a new one to see what was really kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <sqlite3.h>

#include "platform/prefs/MemoryPlayerPrefsStore.h"
#include "platform/prefs/SqlitePlayerPrefsStore.h"
#include "tests/platform/prefs/TestFolders.h"

using namespace platform;

namespace {

// The behaviour every store shares, run on both.
struct MemoryMaker {
    std::unique_ptr<PlayerPrefsStore> Make() { return std::make_unique<MemoryPlayerPrefsStore>(); }
};
struct SqliteMaker {
    TempFolder folder;
    std::unique_ptr<PlayerPrefsStore> Make() {
        return SqlitePlayerPrefsStore::Open(folder.Path() / "prefs.sqlite");
    }
};

template <typename Maker>
class StoreContract : public ::testing::Test {
protected:
    // Each test gets its own maker and so its own folder. The store is a local of the test body
    // and closes before the folder goes.
    Maker maker;
};
using Makers = ::testing::Types<MemoryMaker, SqliteMaker>;
// Every TYPED_TEST below runs once per maker. `this->` is needed there because the base class
// depends on the template parameter.
TYPED_TEST_SUITE(StoreContract, Makers);

TYPED_TEST(StoreContract, TypedValuesWithDefaultsForMissingAndMismatchedKeys) {
    auto store = this->maker.Make();
    store->SetInt("i", -7);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "안녕");
    EXPECT_EQ(store->GetInt("i"), -7);
    EXPECT_EQ(store->GetFloat("f"), 2.5f);
    EXPECT_EQ(store->GetString("s"), "안녕");
    EXPECT_EQ(store->GetInt("missing", 3), 3);
    // A value read as another type gives the default, as engines' stores do.
    EXPECT_EQ(store->GetInt("f", 9), 9);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetFloat("s", 1.5f), 1.5f);
    // Writing another type replaces the value.
    store->SetString("i", "now text");
    EXPECT_EQ(store->GetInt("i", 0), 0);
    EXPECT_EQ(store->GetString("i"), "now text");
}

TYPED_TEST(StoreContract, DeleteOneAndDeleteAll) {
    auto store = this->maker.Make();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that does not exist is harmless.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    store->SetInt("c", 3);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("c"), 3);
}

class SqliteStore : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder.Path() / "prefs.sqlite"; }
    std::unique_ptr<SqlitePlayerPrefsStore> Open() { return SqlitePlayerPrefsStore::Open(File()); }
    TempFolder folder;
};

// Closing a store does not save: both writes after Save are lost, so "saved" reads 1 and not 5.
TEST_F(SqliteStore, OnlySavedWritesReachTheDisk) {
    {
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        store->SetInt("saved", 1);
        EXPECT_TRUE(store->Save());
        store->SetInt("unsaved", 2);
        store->SetInt("saved", 5);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SqliteStore, ValuesSurviveReopeningExactly) {
    // The length is given because a string built from the bare literal would stop at the NUL and
    // hold only "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = Open();
        // SQLite turns a NaN bound as a real into NULL, so this value gets through only if the
        // store handles it specially.
        store->SetFloat("nan", std::nanf(""));
        store->SetFloat("whole", 3.0f);
        // This is the smallest float above zero; any loss on the way to the file and back would
        // turn it into 0 or a neighbour.
        store->SetFloat("tiny", 1e-45f);
        store->SetString(withNul, withNul);
        store->SetString("empty", "");
        store->SetInt("min", INT32_MIN);
        store->Save();
    }
    auto store = Open();
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetFloat("whole"), 3.0f);
    EXPECT_EQ(store->GetInt("whole", -1), -1);  // still a float
    EXPECT_EQ(store->GetFloat("tiny"), 1e-45f);
    EXPECT_EQ(store->GetString(withNul), withNul);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetInt("min"), INT32_MIN);
}

TEST_F(SqliteStore, DeletionsAreSavedToo) {
    {
        auto store = Open();
        store->SetInt("keep", 1);
        store->SetInt("drop", 2);
        store->SetInt("old", 3);
        store->Save();
        // One Save has to carry a mixed sequence in its order: "keep" is set after DeleteAll and
        // survives as 4, "drop" is set and deleted again, and "old" falls to DeleteAll alone.
        store->DeleteAll();
        store->SetInt("keep", 4);
        store->SetInt("drop", 5);
        store->DeleteKey("drop");
        store->Save();
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("keep"), 4);
    EXPECT_FALSE(store->HasKey("drop"));
    EXPECT_FALSE(store->HasKey("old"));
}

void Overwrite(const std::filesystem::path& file, std::streamoff offset, std::string_view bytes) {
    // Opening for both reading and writing keeps the rest of the file; writing alone would
    // truncate it.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(SqliteStore, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        void (*damage)(const std::filesystem::path&);
    };
    // The first case replaces the whole file and the second only the 16 bytes of SQLite's header
    // string. The third writes at offset 4104, 8 bytes into the second page if pages are 4096
    // bytes, so the file still begins like a sound database.
    const Case cases[] = {
        {"not a database",
         [](const std::filesystem::path& f) { std::ofstream(f, std::ios::trunc) << "hello, not SQLite"; }},
        {"damaged header", [](const std::filesystem::path& f) { Overwrite(f, 0, "garbage garbage!"); }},
        {"damaged table page",
         [](const std::filesystem::path& f) { Overwrite(f, 4096 + 8, std::string(200, '\x5a')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the folder also removes the file the previous case moved aside.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        {
            auto store = Open();
            // 200 values of 40 bytes are 8000 bytes, more than one page of 4096, so there is table
            // data beyond the first page to damage.
            for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
            store->Save();
        }
        // A leftover log could supply sound pages in place of the damaged ones.
        std::filesystem::remove(File().string() + "-wal");  // the close checkpointed everything
        c.damage(File());

        // Capturing starts after the damage is done, so the single error counted is the one from
        // this Open.
        LogCapture log;
        auto store = Open();
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->HasKey("key0"));
        ASSERT_FALSE(store->MovedAsidePath().empty());
        EXPECT_TRUE(std::filesystem::exists(store->MovedAsidePath()));
        EXPECT_TRUE(log.AnyContains(store->MovedAsidePath().string()));
        store->SetInt("fresh", 1);
        EXPECT_TRUE(store->Save());
        store.reset();
        EXPECT_EQ(Open()->GetInt("fresh"), 1);
    }
}

TEST_F(SqliteStore, WithoutAFileTheStoreWorksInMemoryAndReportsEverySave) {
    LogCapture log;
    // SQLite creates a missing file but not a missing folder, so this open must fail. It logs one
    // error, and the failed Save below adds the second.
    auto store = SqlitePlayerPrefsStore::Open(folder.Path() / "no such folder" / "prefs.sqlite");
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    store->SetInt("a", 1);
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST_F(SqliteStore, AFailedSaveKeepsItsWritesForTheNextSave) {
    auto store = SqlitePlayerPrefsStore::Open(File(), 50);
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());

    // Another connection holds the write lock past the store's patience.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock right away; a plain BEGIN would hold no lock until its first
    // statement.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("a", 7);
    {
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(log.Count(LogType::Error), 1);
    }
    EXPECT_EQ(store->GetInt("a"), 7);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Nothing is set again before this Save, so the 7 found after reopening can only come from the
    // write the failed Save kept.
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(Open()->GetInt("a"), 7);
}

}  // namespace
