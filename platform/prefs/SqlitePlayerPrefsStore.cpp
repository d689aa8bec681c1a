#include "platform/prefs/SqlitePlayerPrefsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"
#include "platform/prefs/DataFolderFiles.h"

namespace platform {
namespace {

// The value's kind is kept in its own column so a float that happens to be whole stays a float.
// Floats are kept as their bit pattern: SQLite turns a NaN into NULL.
enum eValueKind : int { Int = 0, Float = 1, Text = 2 };

eValueKind KindOf(const PrefsValue& value) {
    if (std::holds_alternative<int32_t>(value)) return Int;
    if (std::holds_alternative<float>(value)) return Float;
    return Text;
}

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

using OpenError = SqliteFailure;

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _code = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return _code == SQLITE_OK; }
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _code;
};

// The failure as it stands right after the failing call: SQLite's own text (read before anything
// else runs on the connection, or it would say "not an error") and the system's reason, when the
// failure came from the file system.
OpenError ErrorOf(sqlite3* db, int code) {
    if (code == SQLITE_OK) code = SQLITE_ERROR;
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (const int error = db ? sqlite3_system_errno(db) : 0; error != 0) {
        message += ": ";
        message += std::strerror(error);
    }
    return {code, std::move(message)};
}

OpenError Failure(int code, std::string message) {
    return {code, std::move(message)};
}

OpenError Exec(sqlite3* db, const char* sql) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? OpenError{} : ErrorOf(db, sqlite3_extended_errcode(db));
}

// Runs a one-row pragma and gives its text result.
OpenError PragmaText(sqlite3* db, const char* sql, std::string& result) {
    Statement stmt(db, sql);
    if (!stmt.Ok()) return ErrorOf(db, sqlite3_extended_errcode(db));
    const int code = sqlite3_step(stmt.Get());
    if (code != SQLITE_ROW) return ErrorOf(db, code);
    const auto* text = sqlite3_column_text(stmt.Get(), 0);
    result = text ? reinterpret_cast<const char*>(text) : "";
    return {};
}

std::optional<PrefsValue> ReadValue(sqlite3_stmt* row) {
    switch (sqlite3_column_int(row, 1)) {
        case Int:
            return PrefsValue(static_cast<int32_t>(sqlite3_column_int(row, 2)));
        case Float:
            return PrefsValue(std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(row, 2))));
        case Text: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            return PrefsValue(
                std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2))));
        }
        default:
            return std::nullopt;
    }
}

OpenError LoadRows(sqlite3* db, PrefsTable::Entries& entries) {
    Statement stmt(db, "SELECT key, kind, value FROM prefs");
    if (!stmt.Ok()) return ErrorOf(db, sqlite3_extended_errcode(db));
    int code;
    while ((code = sqlite3_step(stmt.Get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt.Get(), 0));
        std::optional<PrefsValue> value = ReadValue(stmt.Get());
        if (!key || !value) {
            PlatformLog::Warning("PlayerPrefs: skipped a stored entry of unknown kind");
            continue;
        }
        entries.insert_or_assign(std::string(key, static_cast<size_t>(sqlite3_column_bytes(stmt.Get(), 0))),
                                 std::move(*value));
    }
    return code == SQLITE_DONE ? OpenError{} : ErrorOf(db, code);
}

OpenError Prepare(sqlite3* db, PrefsTable::Entries& entries) {
    std::string mode;
    if (OpenError e = PragmaText(db, "PRAGMA journal_mode=WAL", mode)) return e;
    if (mode != "wal") return Failure(SQLITE_ERROR, "the WAL journal could not be enabled (" + mode + ")");
    if (OpenError e = Exec(db, "PRAGMA synchronous=FULL")) return e;
    if (OpenError e = Exec(db, SCHEMA)) return e;
    std::string check;
    if (OpenError e = PragmaText(db, "PRAGMA quick_check", check)) return e;
    if (check != "ok") return Failure(SQLITE_CORRUPT, "integrity check failed: " + check);
    return LoadRows(db, entries);
}

std::filesystem::path WithSuffix(std::filesystem::path p, const char* suffix) {
    return p += suffix;
}

// SQLite never follows a link to the database with this flag, and opens its journals without
// following links anyway; the checks before make the refusal a clear message.
constexpr int OPEN_FLAGS = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW;

void Close(sqlite3*& db) {
    if (db) sqlite3_close(db);
    db = nullptr;
}

// The file and its journals must be plain files of the folder (or absent). The database is
// created here, owner-only, so that SQLite's journals (which take the database's mode) are too.
OpenError CheckAndPrepareFiles(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path path = WithSuffix(file, suffix);
        const DataFileCheck check = CheckDataFile(path);
        if (!check.Usable()) return Failure(SQLITE_CANTOPEN, path.string() + " " + check.Describe());
        // Restricting an existing file is best effort: on a read-only medium it stays as it is.
        if (check.kind == eDataFileKind::Regular) (void)MakePrivateFile(path, false);
    }
    if (CheckDataFile(file).kind == eDataFileKind::Missing) {
        if (std::optional<std::string> error = MakePrivateFile(file, true))
            return Failure(SQLITE_CANTOPEN, "cannot create it: " + *error);
    }
    return {};
}

// Opens and checks the file; on failure nothing is left open.
OpenError TryOpen(const std::filesystem::path& file, int busyTimeoutMs, sqlite3*& db,
                  PrefsTable::Entries& entries) {
    entries.clear();
    if (OpenError error = CheckAndPrepareFiles(file)) return error;
    const int code = sqlite3_open_v2(file.c_str(), &db, OPEN_FLAGS, nullptr);
    OpenError error = code == SQLITE_OK ? OpenError{} : ErrorOf(db, sqlite3_extended_errcode(db));
    if (!error) {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        error = Prepare(db, entries);
    }
    if (error) Close(db);
    return error;
}

// SQLite's text for a file it cannot open names the symptom ("unable to open database file"); the
// folder tells the cause.
void AddFolderDiagnosis(const std::filesystem::path& file, OpenError& error) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error.message +=
            fmt::format("; the folder {} is not writable: {}", folder.string(), std::strerror(errno));
        return;
    }
    struct statvfs space {};
    if (error.message.find(std::strerror(ENOSPC)) == std::string::npos &&
        ::statvfs(folder.c_str(), &space) == 0 && space.f_bavail == 0)
        error.message += "; no space is left on its device";
}

// Only SQLite's own verdict on the contents is a reason to set a file aside; a full disk, a
// read-only folder or a lock says nothing about them.
bool IsDamaged(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Failures after which the connection itself may be unusable; it is reopened on the next try.
bool NeedsReconnect(int code) {
    const int primary = code & 0xFF;
    return primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_FULL;
}

// "file:" URI of a path (SQLite reads "?", "#" and "%" as URI syntax).
std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%')
            uri += "%25";
        else if (c == '?')
            uri += "%3f";
        else if (c == '#')
            uri += "%23";
        else
            uri += c;
    }
    return uri;
}

// The values of a file that cannot be opened for writing, read without writing anything: with no
// journal pending the file alone holds everything and is read as immutable (no lock, no shared
// memory, which a full disk cannot give); otherwise through an ordinary read-only connection.
bool ReadSnapshot(const std::filesystem::path& file, PrefsTable::Entries& entries) {
    entries.clear();
    if (CheckDataFile(file).kind != eDataFileKind::Regular) return false;
    std::error_code ec;
    const std::filesystem::path wal = WithSuffix(file, "-wal");
    const bool walPending =
        CheckDataFile(wal).kind == eDataFileKind::Regular && std::filesystem::file_size(wal, ec) > 0;
    const std::string uri = FileUri(file) + (walPending ? "?mode=ro" : "?immutable=1");
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &db,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    bool ok = code == SQLITE_OK;
    if (ok) {
        sqlite3_busy_timeout(db, 0);
        ok = !LoadRows(db, entries);
    }
    Close(db);
    if (!ok) entries.clear();
    return ok;
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path aside = file;
    aside += fmt::format(".corrupt-{}", stamp);
    for (int n = 2; CheckDataFile(aside).kind != eDataFileKind::Missing && n < 1000; ++n) {
        aside = file;
        aside += fmt::format(".corrupt-{}-{}", stamp, n);
    }
    return aside;
}

// Moves the file and its journal so that the pair still opens together under the new name.
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        PlatformLog::Error(
            fmt::format("PlayerPrefs: could not move {} aside: {}", file.string(), ec.message()));
        return false;
    }
    if (CheckDataFile(WithSuffix(file, "-wal")).kind == eDataFileKind::Regular)
        std::filesystem::rename(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"), ec);
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    return true;
}

}  // namespace

std::unique_ptr<SqlitePlayerPrefsStore> SqlitePlayerPrefsStore::Open(const std::filesystem::path& file,
                                                                     int busyTimeoutMs) {
    std::unique_ptr<SqlitePlayerPrefsStore> store(new SqlitePlayerPrefsStore(file, busyTimeoutMs));
    PrefsTable::Entries entries;
    const SqliteFailure error = store->Connect(entries);
    if (error) {
        const bool read = ReadSnapshot(file, entries);
        PlatformLog::Error(
            fmt::format("PlayerPrefs: cannot open {} for saving ({}); the file is left as it is, {}, and "
                        "saving is retried",
                        file.string(), error.message,
                        read ? fmt::format("its {} stored values are kept in memory", entries.size())
                             : std::string("the game plays on with values in memory")));
        store->_lastFailure = error;
    }
    store->_table.Load(std::move(entries));
    return store;
}

SqliteFailure SqlitePlayerPrefsStore::Connect(PrefsTable::Entries& entries) {
    SqliteFailure error = TryOpen(_file, _busyTimeoutMs, _db, entries);
    if (!error) return error;
    if (!IsDamaged(error.code)) {
        AddFolderDiagnosis(_file, error);
        return error;
    }
    const std::filesystem::path aside = AsideName(_file);
    PlatformLog::Error(fmt::format("PlayerPrefs: {} is unreadable ({}); moving it to {} and starting empty",
                                   _file.string(), error.message, aside.string()));
    if (!MoveAside(_file, aside)) return error;
    _movedAside = aside;
    // What the store holds in memory now goes to the fresh file in full.
    _table.MarkAllChanged();
    return TryOpen(_file, _busyTimeoutMs, _db, entries);
}

SqlitePlayerPrefsStore::~SqlitePlayerPrefsStore() {
    // Writes reach the disk only through Save(): only a save that was asked for and failed gets
    // its last attempt here (carrying, as any retry does, what was written since).
    if (_failuresInARow > 0 && _table.HasPending() && !Save()) {
        PlatformLog::Error(fmt::format("PlayerPrefs: closing {} with changes that could not be saved ({})",
                                       _file.string(), _lastFailure.message));
    }
    CancelRetry();
    Close(_db);
}

bool SqlitePlayerPrefsStore::Save() {
    if (!_table.HasPending()) return true;
    const SqliteFailure error = Persist();
    if (!error) {
        if (_failuresInARow > 0)
            PlatformLog::Info(fmt::format("PlayerPrefs: saved to {} again", _file.string()));
        _failuresInARow = 0;
        _lastFailure = {};
        CancelRetry();
        return true;
    }
    // One line for a run of failures: a retry every few seconds must not flood the log.
    if (_failuresInARow++ == 0)
        PlatformLog::Error(fmt::format(
            "PlayerPrefs: could not save to {} ({}); the values stay in memory and saving is retried",
            _file.string(), error.message));
    _lastFailure = error;
    ScheduleRetry();
    return false;
}

SqliteFailure SqlitePlayerPrefsStore::Persist() {
    if (!_db) {
        PrefsTable::Entries saved;
        if (SqliteFailure error = Connect(saved)) return error;
        _table.Rebase(std::move(saved));
    }
    SqliteFailure error = Commit();
    if (!error) {
        _table.MarkSaved();
        return error;
    }
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (NeedsReconnect(error.code)) Close(_db);
    return error;
}

SqliteFailure SqlitePlayerPrefsStore::Commit() {
    auto failed = [this] { return ErrorOf(_db, sqlite3_extended_errcode(_db)); };
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    if (_table.ClearedSinceSave() &&
        sqlite3_exec(_db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failed();
    }
    Statement upsert(_db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    if (!upsert.Ok()) return failed();
    Statement erase(_db, "DELETE FROM prefs WHERE key = ?1");
    if (!erase.Ok()) return failed();
    for (const std::string& key : _table.ChangedSinceSave()) {
        const std::optional<PrefsValue> value = _table.Find(key);
        sqlite3_stmt* stmt = value ? upsert.Get() : erase.Get();
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            sqlite3_bind_int(stmt, 2, KindOf(*value));
            if (const auto* i = std::get_if<int32_t>(&*value)) sqlite3_bind_int(stmt, 3, *i);
            if (const auto* f = std::get_if<float>(&*value))
                sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f));
            if (const auto* s = std::get_if<std::string>(&*value)) {
                sqlite3_bind_text(stmt, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) return failed();
    }
    if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    return {};
}

void SqlitePlayerPrefsStore::ScheduleRetry() {
    MainLoop* loop = MainLoop::TryCurrent();
    if (_retryTimer != 0 || loop == nullptr || loop->GetScheduler().IsShuttingDown()) return;
    const double wait =
        std::min(LONGEST_RETRY_SECONDS, FIRST_RETRY_SECONDS * std::exp2(std::min(_failuresInARow - 1, 16)));
    _retryLoop = loop;
    _retryTimer = loop->GetScheduler().Delay(
        wait, TimeKind::Real,
        [this] {
            _retryTimer = 0;
            _retryLoop = nullptr;
            Save();
        },
        [this] {
            _retryTimer = 0;
            _retryLoop = nullptr;
        });
}

void SqlitePlayerPrefsStore::CancelRetry() {
    if (_retryTimer != 0 && _retryLoop != nullptr) _retryLoop->GetScheduler().Cancel(_retryTimer);
    _retryTimer = 0;
    _retryLoop = nullptr;
}

}  // namespace platform
