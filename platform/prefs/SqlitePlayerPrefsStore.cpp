#include "platform/prefs/SqlitePlayerPrefsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/core/PlatformLog.h"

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

struct OpenError {
    int code = SQLITE_OK;
    std::string message;
    explicit operator bool() const { return code != SQLITE_OK; }
};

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

OpenError ErrorOf(sqlite3* db, int code) {
    return {code == SQLITE_OK ? SQLITE_ERROR : code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

OpenError Exec(sqlite3* db, const char* sql) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? OpenError{} : ErrorOf(db, code);
}

// Runs a one-row pragma and gives its text result.
OpenError PragmaText(sqlite3* db, const char* sql, std::string& result) {
    Statement stmt(db, sql);
    if (!stmt.Ok()) return ErrorOf(db, sqlite3_errcode(db));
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
    if (!stmt.Ok()) return ErrorOf(db, sqlite3_errcode(db));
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
    if (mode != "wal") return {SQLITE_ERROR, "the WAL journal could not be enabled (" + mode + ")"};
    if (OpenError e = Exec(db, "PRAGMA synchronous=FULL")) return e;
    if (OpenError e = Exec(db, SCHEMA)) return e;
    std::string check;
    if (OpenError e = PragmaText(db, "PRAGMA quick_check", check)) return e;
    if (check != "ok") return {SQLITE_CORRUPT, "integrity check failed: " + check};
    return LoadRows(db, entries);
}

// Opens and checks the file; on failure nothing is left open.
OpenError TryOpen(const std::filesystem::path& file, int busyTimeoutMs, sqlite3*& db,
                  PrefsTable::Entries& entries) {
    entries.clear();
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    OpenError error = code == SQLITE_OK ? OpenError{} : ErrorOf(db, code);
    if (!error) {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        error = Prepare(db, entries);
    }
    if (error) {
        sqlite3_close(db);
        db = nullptr;
    }
    return error;
}

// Another process holding the file is no reason to throw its contents away.
bool IsContention(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path aside = file;
    aside += fmt::format(".corrupt-{}", stamp);
    for (int n = 2; std::filesystem::exists(aside); ++n) {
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
    auto withSuffix = [](std::filesystem::path p, const char* suffix) { return p += suffix; };
    if (std::filesystem::exists(withSuffix(file, "-wal"))) {
        std::filesystem::rename(withSuffix(file, "-wal"), withSuffix(aside, "-wal"), ec);
    }
    std::filesystem::remove(withSuffix(file, "-shm"), ec);
    return true;
}

}  // namespace

std::unique_ptr<SqlitePlayerPrefsStore> SqlitePlayerPrefsStore::Open(const std::filesystem::path& file,
                                                                     int busyTimeoutMs) {
    std::unique_ptr<SqlitePlayerPrefsStore> store(new SqlitePlayerPrefsStore(file));
    PrefsTable::Entries entries;
    const bool existed = std::filesystem::exists(file);
    OpenError error = TryOpen(file, busyTimeoutMs, store->_db, entries);
    if (error && existed && !IsContention(error.code)) {
        const std::filesystem::path aside = AsideName(file);
        PlatformLog::Error(
            fmt::format("PlayerPrefs: {} is unreadable ({}); moving it to {} and starting empty",
                        file.string(), error.message, aside.string()));
        if (MoveAside(file, aside)) {
            store->_movedAside = aside;
            error = TryOpen(file, busyTimeoutMs, store->_db, entries);
        }
    }
    if (error) {
        PlatformLog::Error(fmt::format("PlayerPrefs: cannot open {} ({}); preferences will not be saved",
                                       file.string(), error.message));
    }
    store->_table.Load(std::move(entries));
    return store;
}

SqlitePlayerPrefsStore::~SqlitePlayerPrefsStore() {
    if (_db) sqlite3_close(_db);
}

bool SqlitePlayerPrefsStore::Save() {
    if (!_table.HasPending()) return true;
    if (!_db) {
        PlatformLog::Error(fmt::format("PlayerPrefs: not saved, {} is not open", _file.string()));
        return false;
    }
    if (Commit()) {
        _table.MarkSaved();
        return true;
    }
    PlatformLog::Error(
        fmt::format("PlayerPrefs: save to {} failed: {}", _file.string(), sqlite3_errmsg(_db)));
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SqlitePlayerPrefsStore::Commit() {
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    if (_table.ClearedSinceSave() &&
        sqlite3_exec(_db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    Statement upsert(_db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement erase(_db, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.Ok() || !erase.Ok()) return false;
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
        if (sqlite3_step(stmt) != SQLITE_DONE) return false;
    }
    return sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace platform
