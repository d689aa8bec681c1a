/*
 * Cuts text into numbered lines and tab-separated cells without copying, and converts single cells
 * to numbers. The views refer to the caller's buffer, which must outlive them. Splitting leaves
 * blanks in the cells; the number parsers trim them and return nullopt for whatever does not parse
 * in full.
 */
#include "platform/tsv/TsvReader.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

std::string_view Trim(std::string_view cell) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.remove_suffix(1);
    return cell;
}

// Neighbouring or closing tabs give empty cells, so columns keep their index: "a", TAB, TAB, "b"
// gives three cells with an empty one in the middle.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// from_chars takes no plus sign; the tables may carry one.
std::string_view WithoutPlus(std::string_view cell) {
    // "+5" becomes "5", but "+-5" and a lone "+" stay as they are, so that from_chars rejects
    // them.
    if (cell.size() > 1 && cell.front() == '+' && cell[1] != '-' && cell[1] != '+') cell.remove_prefix(1);
    return cell;
}

}  // namespace

std::vector<TsvLine> ReadTsvLines(std::string_view text) {
    std::vector<TsvLine> lines;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // After a closing line feed the rest is empty and the loop ends, while a blank line in the
        // middle still gets its own number.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({++number, line, SplitCells(line)});
    }
    return lines;
}

std::optional<int32_t> ParseTsvInt32(std::string_view cell) {
    cell = WithoutPlus(Trim(cell));
    if (cell.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The pointer check rejects leftovers such as the "x" in "12x"; the error code covers values
    // outside the range, such as 3000000000.
    if (ec != std::errc() || ptr != cell.data() + cell.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseTsvFloat(std::string_view cell) {
    cell = WithoutPlus(Trim(cell));
    if (cell.empty()) return std::nullopt;
    float value = 0;
    const auto [ptr, ec] =
        std::from_chars(cell.data(), cell.data() + cell.size(), value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", hence the finiteness check.
    if (ec != std::errc() || ptr != cell.data() + cell.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace platform
