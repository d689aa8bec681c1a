#pragma once
// The game's data tables. Only the pool table exists: tab-separated text with two header lines and
// nine cells a row (index, category, path, templateName, preloadAmount, bLimiInstances,
// limitAmount, bLimitFIFO, parentName). Reading stops at the first row whose index is not a
// number; a later row with the same index replaces the earlier one where it stood. A row with
// fewer than nine cells or a number cell that is not a number is an error naming the file and line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TQ {

struct tbl_pool {
    bool hasValue = false;
    int32_t index = 0;
    std::string category;
    std::string path;
    std::string templateName;
    int32_t preloadAmount = 0;
    bool bLimiInstances = false;
    int32_t limitAmount = 0;
    bool bLimitFIFO = false;
    std::string parentName;
    int lineNumber = 0;  // 1-based line of the table it was read from
};

struct tbl_scene {
    bool hasValue = false;
    int32_t index = 0;
    std::string name;
};

class TQ_Table {
public:
    static constexpr const char* TABLE_DATA_FOLDER = "TableData/";
    static constexpr const char* TBL_POOL_FILE = "tbl_pool.txt";

    static TQ_Table& Instance();

    int tableCount = 999;

    // Loads the pool table once (while tableCount is positive).
    void Init();
    // Loads the resource named by the part of `path` before its first "." (so "TableData/tbl_pool.txt?…"
    // is the resource TableData/tbl_pool). Throws std::runtime_error when it is missing or malformed.
    void InitTblPool(const std::string& path);
    // Rows in reading order, one per index.
    const std::vector<tbl_pool>& GetTblPool() const { return _pool; }
    // The row, or an empty row (hasValue false) when the index is absent.
    tbl_pool GetTblPool(int32_t index) const;
    bool IsTableComplete() const { return tableCount <= 0; }
    // The file the rows came from, as errors name it ("TableData/tbl_pool.txt").
    const std::string& sourceName() const { return _source; }

    // The rows of a pool-table text; `sourceName` goes into error messages.
    static std::vector<tbl_pool> ParseTblPool(std::string_view text, const std::string& sourceName);

private:
    std::vector<tbl_pool> _pool;
    std::string _source;
};

}  // namespace TQ
