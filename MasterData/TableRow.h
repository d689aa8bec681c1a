#pragma once
// One data row of a master-data table being read, and the one error every bad row gives: it names
// the table, the 1-based line and the 1-based column, so a designer can go straight to the cell.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tsv/TsvReader.h"

namespace MasterData {

class TableLoadError : public std::runtime_error {
public:
    // "<table> line <line> column <column> (<name>): <what>"; column 0 leaves the column out.
    TableLoadError(std::string table, int line, int column, std::string_view columnName,
                   std::string_view what);

    const std::string& table() const { return _table; }
    int line() const { return _line; }
    int column() const { return _column; }

private:
    std::string _table;
    int _line;
    int _column;
};

// Typed reads of the cells of one row; a cell that does not read is a TableLoadError.
class TableRow {
public:
    TableRow(std::string_view table, const platform::TsvLine& line, const std::vector<const char*>& columns)
        : _table(table), _line(line), _columns(columns) {}

    const platform::TsvLine& Line() const { return _line; }
    const std::vector<std::string_view>& Cells() const { return _line.cells; }

    int32_t Int(size_t column) const;
    float Float(size_t column) const;
    std::string Text(size_t column) const { return std::string(_line.cells[column]); }
    // The cell cut at every "|", each element an integer (an empty cell is one empty element).
    std::vector<int32_t> IntList(size_t column) const;
    // A value by its exact name or its number, among `names` (value i is named names[i]).
    int32_t Enum(size_t column, const std::vector<const char*>& names) const;

    [[noreturn]] void Fail(size_t column, std::string_view what) const;

private:
    std::string_view _table;
    const platform::TsvLine& _line;
    const std::vector<const char*>& _columns;
};

}  // namespace MasterData
