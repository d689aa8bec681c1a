#pragma once
// The records of one master-data table, keyed by their index and kept in load order, and the load
// that fills them. A load reads every row before it replaces anything: a bad row leaves the manager
// as it was, never half loaded.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "MasterData/TableRow.h"

namespace VorbelGames::Analytics {
class AnalyticsManager;
}

namespace MasterData {

// The base of every record: PostProcess runs after a row's cells were read into the record.
struct BaseTable {
    virtual ~BaseTable() = default;
    virtual void PostProcess(const std::vector<std::string_view>& rawData) { (void)rawData; }
};

// What a table is: its manager's name, its resource, its columns in file order, and the texts of
// its failure reports (a row number and a failure text fill them).
struct TableSpec {
    const char* managerName;  // "GrowthManager"
    const char* fileName;     // "Growth": the resource basePath + "/" + fileName
    std::vector<const char*> columns;
    const char* catchEvent;  // the analytics event of a failed row
    const char* rowWarning;  // the warning line of a failed row
};

namespace detail {
// The text of a table resource, or none (with the warning) when it is missing.
std::optional<std::string> ReadTableText(const std::string& path);
// Runs `addRow` on every data row of `text` and reports a failed row with the texts of its TableSpec
// (analytics event, warning), then passes the failure on as a TableLoadError.
void ForEachRow(std::string_view text, const std::string& path, const TableSpec& spec,
                VorbelGames::Analytics::AnalyticsManager* analytics,
                const std::function<void(const TableRow&)>& addRow);
[[noreturn]] void ThrowNotFound(const char* managerName, int32_t index);
}  // namespace detail

// T: a BaseTable with `static const TableSpec& Spec()`, `static T Read(const TableRow&)` and a
// field `Index`.
template <typename T>
class BaseManager {
public:
    struct Records {
        std::vector<T> items;                         // load order
        std::unordered_map<int32_t, size_t> byIndex;  // Index -> position in items
        std::unordered_map<int32_t, int> lineOf;      // Index -> line it was read from
    };

    virtual ~BaseManager() = default;

    const char* Name() const { return T::Spec().managerName; }

    // Reads and replaces the table from basePath + "/" + its file name. A missing resource gives an
    // empty table (with a warning); a bad row throws TableLoadError and changes nothing.
    void Load(const std::string& basePath, VorbelGames::Analytics::AnalyticsManager* analytics = nullptr) {
        Commit(Read(basePath, analytics));
    }
    // The records of the resource, without touching the manager.
    static Records Read(const std::string& basePath,
                        VorbelGames::Analytics::AnalyticsManager* analytics = nullptr) {
        const std::string path = basePath + "/" + T::Spec().fileName;
        auto text = detail::ReadTableText(path);
        return text ? Parse(*text, path, analytics) : Records{};
    }
    // The records of a table's text; `path` names it in warnings.
    static Records Parse(std::string_view text, const std::string& path,
                         VorbelGames::Analytics::AnalyticsManager* analytics = nullptr) {
        Records records;
        detail::ForEachRow(text, path, T::Spec(), analytics, [&](const TableRow& row) {
            T record = T::Read(row);
            record.PostProcess(row.Cells());
            if (auto seen = records.lineOf.find(record.Index); seen != records.lineOf.end())
                row.Fail(0, "index " + std::to_string(record.Index) + " is already on line " +
                                std::to_string(seen->second));
            records.lineOf.emplace(record.Index, row.Line().number);
            records.byIndex.emplace(record.Index, records.items.size());
            records.items.push_back(std::move(record));
        });
        return records;
    }
    void Commit(Records records) { _records = std::move(records); }
    void Clear() { _records = {}; }

    // Throws std::out_of_range "<manager>에 <index>가 존재하지 않는다." for an absent index.
    const T& GetItemByIndex(int32_t index) const {
        if (const T* item = Find(index)) return *item;
        detail::ThrowNotFound(Name(), index);
    }
    const T* Find(int32_t index) const {
        auto it = _records.byIndex.find(index);
        return it == _records.byIndex.end() ? nullptr : &_records.items[it->second];
    }
    const std::vector<T>& Items() const { return _records.items; }
    size_t Count() const { return _records.items.size(); }

private:
    Records _records;
};

}  // namespace MasterData
