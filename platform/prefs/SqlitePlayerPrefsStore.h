#pragma once
// The device store on a SQLite file (WAL journal, synchronous=FULL): each Save() is one
// transaction, so a crash at any moment leaves every save on disk entirely or not at all.
//
// Only a file that SQLite itself calls not a database or corrupt is moved aside (next to itself,
// for recovery) and replaced by an empty store. Any other failure to open or to write it (a full
// disk, a read-only or unreachable folder, another process holding the lock) leaves the file as it
// is: the store says so in one line, plays on with its values in memory (read from the file when
// it can still be read) and retries the save on the main loop, so nothing already stored is lost.
// The file and its journals are never reached through a symbolic link and are owner-only (0600).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Scheduler.h"
#include "platform/prefs/PlayerPrefsStore.h"
#include "platform/prefs/PrefsTable.h"

struct sqlite3;

namespace platform {

class MainLoop;

struct SqliteFailure {
    int code = 0;         // SQLite's extended result code; 0 when nothing failed
    std::string message;  // one clear line: SQLite's text and the system's, when it has one
    explicit operator bool() const { return code != 0; }
};

class SqlitePlayerPrefsStore final : public PlayerPrefsStore {
public:
    // How long a save waits for another connection to release the file before giving up and
    // retrying later: a frame must not stall on another process.
    static constexpr int DEFAULT_BUSY_TIMEOUT_MS = 50;
    // The first retry of a failed save on the current main loop (real time); every further failure
    // in a row doubles the wait, up to the longest.
    static constexpr double FIRST_RETRY_SECONDS = 1.0;
    static constexpr double LONGEST_RETRY_SECONDS = 60.0;

    // Never throws for an outside failure; see above.
    static std::unique_ptr<SqlitePlayerPrefsStore> Open(const std::filesystem::path& file,
                                                        int busyTimeoutMs = DEFAULT_BUSY_TIMEOUT_MS);
    // After a failed save, makes a last attempt, and says so when it cannot.
    ~SqlitePlayerPrefsStore() override;
    SqlitePlayerPrefsStore(const SqlitePlayerPrefsStore&) = delete;
    SqlitePlayerPrefsStore& operator=(const SqlitePlayerPrefsStore&) = delete;

    std::optional<PrefsValue> Find(std::string_view key) const override { return _table.Find(key); }
    void Put(std::string_view key, PrefsValue value) override { _table.Put(key, std::move(value)); }
    void DeleteKey(std::string_view key) override { _table.Erase(key); }
    void DeleteAll() override { _table.Clear(); }
    // On failure the first of a run of failures is logged, and a retry is set on the main loop; a
    // retry, like any save, commits everything written so far.
    bool Save() override;

    // False while the store has no file open (it then lives in memory and retries on save).
    bool IsPersistent() const { return _db != nullptr; }
    // Where an unreadable file was moved at opening; empty when nothing was moved.
    const std::filesystem::path& MovedAsidePath() const { return _movedAside; }
    // A failed save waits for its retry on the main loop.
    bool RetryPending() const { return _retryTimer != 0; }
    // The failure of the last save or opening; empty after a success.
    const SqliteFailure& LastFailure() const { return _lastFailure; }

private:
    SqlitePlayerPrefsStore(std::filesystem::path file, int busyTimeoutMs)
        : _file(std::move(file)), _busyTimeoutMs(busyTimeoutMs) {}
    // Opens the file (moving a corrupt one aside) and gives its rows.
    SqliteFailure Connect(PrefsTable::Entries& entries);
    SqliteFailure Persist();
    SqliteFailure Commit();
    void ScheduleRetry();
    void CancelRetry();

    std::filesystem::path _file;
    int _busyTimeoutMs;
    std::filesystem::path _movedAside;
    sqlite3* _db = nullptr;
    PrefsTable _table;
    SqliteFailure _lastFailure;
    int _failuresInARow = 0;
    MainLoop* _retryLoop = nullptr;
    TimerId _retryTimer = 0;
};

}  // namespace platform
