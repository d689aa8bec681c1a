/*
 * Turns the pool table's text into rows and keeps them for lookup. Init passes a path to
 * InitTblPool, which reduces it to a resource name, finds and reads that resource, and has
 * ParseTblPool build the rows. Instance hands out one table per thread, and tableCount is the
 * state that says whether loading is still due.
 */
#include "game/services/pool/TQ_Table.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "platform/core/ThreadServices.h"
#include "platform/scene/Resources.h"
#include "platform/tsv/TsvReader.h"

namespace TQ {

namespace {

constexpr size_t kPoolCells = 9;
// Kept in the table's column order, because IntCell picks the name by the same cell index that
// ParseTblPool reads.
const char* const kCellNames[kPoolCells] = {"index",        "category",      "path",
                                            "templateName", "preloadAmount", "bLimiInstances",
                                            "limitAmount",  "bLimitFIFO",    "parentName"};

// Each thread has its own table. The reset registered below destroys it, so a reference from
// Instance must not be held across that reset; the next call builds a fresh table that Init loads
// again.
thread_local std::optional<TQ_Table> t_table;

std::string Where(const std::string& source, int line) {
    return source + " line " + std::to_string(line) + ": ";
}

// The index counts from zero but the message counts from one: i = 4 is reported as cell 5
// (preloadAmount).
int32_t IntCell(const std::vector<std::string_view>& cells, size_t i, const std::string& source, int line) {
    auto v = platform::ParseTsvInt32(cells[i]);
    if (!v)
        throw std::runtime_error(Where(source, line) + "cell " + std::to_string(i + 1) + " (" +
                                 kCellNames[i] + ") \"" + std::string(cells[i]) + "\" is not a number");
    return *v;
}

std::string NowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char buf[32];
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

}  // namespace

TQ_Table& TQ_Table::Instance() {
    if (!t_table) t_table.emplace();
    return *t_table;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Views, "game.TQ_Table",
                                              [] { t_table.reset(); }};
}  // namespace

// Setting tableCount to 1 lets the decrement at the end of InitTblPool bring it to 0, which
// IsTableComplete reports as done. If loading throws, it stays at 1 and a later Init tries again.
void TQ_Table::Init() {
    if (tableCount <= 0) return;
    tableCount = 1;
    // The time suffix defeats caching where resources come over the network; it is cut off below.
    InitTblPool(std::string(TABLE_DATA_FOLDER) + TBL_POOL_FILE + "?" + NowText());
}

void TQ_Table::InitTblPool(const std::string& path) {
    _pool.clear();
    const std::string resource = path.substr(0, path.find('.'));
    auto file = platform::Resources::Locate(resource);
    auto text = platform::Resources::LoadText(resource);
    if (!file || !text)
        throw std::runtime_error("TQ_Table: the pool table " + resource + " is missing under " +
                                 platform::Resources::AssetRoot().string());
    _source = resource + file->extension().string();
    _pool = ParseTblPool(*text, _source);
    --tableCount;
}

tbl_pool TQ_Table::GetTblPool(int32_t index) const {
    for (const auto& row : _pool)
        if (row.index == index) return row;
    return {};
}

std::vector<tbl_pool> TQ_Table::ParseTblPool(std::string_view text, const std::string& sourceName) {
    std::vector<tbl_pool> rows;
    for (const platform::TsvLine& line : platform::ReadTsvLines(text)) {
        if (line.number <= 2) continue;  // two header lines
        const int lineNumber = line.number;
        const auto& cells = line.cells;
        // An empty index cell only skips its line, while text there ends the table. Both tests
        // come before the cell count, so blank and footer lines may be short.
        if (cells[0].empty()) continue;
        auto index = platform::ParseTsvInt32(cells[0]);
        if (!index) break;  // the end of the data (a comment or footer line)
        if (cells.size() < kPoolCells)
            throw std::runtime_error(Where(sourceName, lineNumber) + std::to_string(cells.size()) +
                                     " cells, " + std::to_string(kPoolCells) + " expected");
        tbl_pool row;
        row.hasValue = true;
        row.index = *index;
        row.category = std::string(cells[1]);
        row.path = std::string(cells[2]);
        row.templateName = std::string(cells[3]);
        row.preloadAmount = IntCell(cells, 4, sourceName, lineNumber);
        row.bLimiInstances = IntCell(cells, 5, sourceName, lineNumber) != 0;
        row.limitAmount = IntCell(cells, 6, sourceName, lineNumber);
        row.bLimitFIFO = IntCell(cells, 7, sourceName, lineNumber) != 0;
        row.parentName = std::string(cells[8]);
        row.lineNumber = lineNumber;
        // Indices 1, 2, 1 give two rows: the third line's values in first place, then index 2.
        auto same =
            std::find_if(rows.begin(), rows.end(), [&](const tbl_pool& r) { return r.index == row.index; });
        if (same != rows.end())
            *same = std::move(row);
        else
            rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace TQ
