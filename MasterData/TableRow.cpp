/*
 * Converts the cells of one row into typed values and builds the error for a cell that does not
 * convert. Columns are zero-based in the calls and one-based in the messages, with Fail doing the
 * shift. The typed reads index the cells without a bounds check, so the cell count must be
 * verified beforehand, as ForEachRow does.
 */
#include "MasterData/TableRow.h"

#include <fmt/format.h>

namespace MasterData {
namespace {

std::string Describe(const std::string& table, int line, int column, std::string_view name,
                     std::string_view what) {
    if (column <= 0) return fmt::format("{} line {}: {}", table, line, what);
    return fmt::format("{} line {} column {} ({}): {}", table, line, column, name, what);
}

}  // namespace

TableLoadError::TableLoadError(std::string table, int line, int column, std::string_view columnName,
                               std::string_view what)
    : std::runtime_error(Describe(table, line, column, columnName, what)),
      _table(std::move(table)),
      _line(line),
      _column(column) {}

void TableRow::Fail(size_t column, std::string_view what) const {
    // A surplus cell lies past the declared columns, so it is reported with an empty name instead
    // of reading beyond the list.
    const char* name = column < _columns.size() ? _columns[column] : "";
    throw TableLoadError(std::string(_table), _line.number, static_cast<int>(column) + 1, name, what);
}

int32_t TableRow::Int(size_t column) const {
    const std::string_view cell = _line.cells[column];
    if (auto value = platform::ParseTsvInt32(cell)) return *value;
    Fail(column, fmt::format("\"{}\" is not a 32-bit integer", cell));
}

float TableRow::Float(size_t column) const {
    const std::string_view cell = _line.cells[column];
    if (auto value = platform::ParseTsvFloat(cell)) return *value;
    Fail(column, fmt::format("\"{}\" is not a number", cell));
}

std::vector<int32_t> TableRow::IntList(size_t column) const {
    const std::string_view cell = _line.cells[column];
    std::vector<int32_t> values;
    size_t start = 0;
    while (true) {
        const size_t bar = cell.find('|', start);
        // Without a further bar the length is npos, which takes the rest of the cell. "4|7" gives
        // "4" and then "7"; "4|" still hands an empty second element to the parser.
        const std::string_view element =
            cell.substr(start, bar == std::string_view::npos ? bar : bar - start);
        auto value = platform::ParseTsvInt32(element);
        if (!value)
            Fail(column, fmt::format("element {} \"{}\" of \"{}\" is not a 32-bit integer", values.size() + 1,
                                     element, cell));
        values.push_back(*value);
        if (bar == std::string_view::npos) return values;
        start = bar + 1;
    }
}

int32_t TableRow::Enum(size_t column, const std::vector<const char*>& names) const {
    const std::string_view cell = _line.cells[column];
    // Names are tried before numbers. With four names, "Banner" and "1" both give 1, while "4" is
    // out of range and fails.
    for (size_t i = 0; i < names.size(); ++i)
        if (cell == names[i]) return static_cast<int32_t>(i);
    if (auto number = platform::ParseTsvInt32(cell);
        number && *number >= 0 && *number < static_cast<int32_t>(names.size()))
        return *number;
    Fail(column, fmt::format("\"{}\" is not a value of the enumeration", cell));
}

}  // namespace MasterData
