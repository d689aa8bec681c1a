#pragma once
// The device store on a SQLite file (WAL journal, synchronous=FULL): each Save() is one
// transaction, so a crash at any moment leaves every save on disk entirely or not at all.
//
// A file that cannot be read as a store is logged, moved aside next to itself for recovery and
// replaced by an empty store. When not even a fresh file can be opened, the store keeps working in
// memory and every Save() reports the failure.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/PlayerPrefsStore.h"
#include "platform/prefs/PrefsTable.h"

struct sqlite3;

namespace platform {

class SqlitePlayerPrefsStore final : public PlayerPrefsStore {
public:
    static constexpr int DEFAULT_BUSY_TIMEOUT_MS = 5000;

    // Never throws for an outside failure; see above. A save waits up to `busyTimeoutMs` for
    // another connection to release the file.
    static std::unique_ptr<SqlitePlayerPrefsStore> Open(const std::filesystem::path& file,
                                                        int busyTimeoutMs = DEFAULT_BUSY_TIMEOUT_MS);
    ~SqlitePlayerPrefsStore() override;
    SqlitePlayerPrefsStore(const SqlitePlayerPrefsStore&) = delete;
    SqlitePlayerPrefsStore& operator=(const SqlitePlayerPrefsStore&) = delete;

    std::optional<PrefsValue> Find(std::string_view key) const override { return _table.Find(key); }
    void Put(std::string_view key, PrefsValue value) override { _table.Put(key, std::move(value)); }
    void DeleteKey(std::string_view key) override { _table.Erase(key); }
    void DeleteAll() override { _table.Clear(); }
    bool Save() override;

    // False when the store could not open any file and lives in memory only.
    bool IsPersistent() const { return _db != nullptr; }
    // Where an unreadable file was moved at opening; empty when nothing was moved.
    const std::filesystem::path& MovedAsidePath() const { return _movedAside; }

private:
    explicit SqlitePlayerPrefsStore(std::filesystem::path file) : _file(std::move(file)) {}
    bool Commit();

    std::filesystem::path _file;
    std::filesystem::path _movedAside;
    sqlite3* _db = nullptr;
    PrefsTable _table;
};

}  // namespace platform
