#pragma once
// The one reader of tab-separated text that every table of the application goes through (the pool
// table, the term tables, the master data). It only cuts: lines at line feeds, cells at TAB, no
// quoting or escaping; what a line means (headers, comments, cell types) is the caller's.
//
// A plain function over a text, so that tests and fuzz targets can call it on any bytes.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct TsvLine {
    int number = 0;                       // 1-based line number in the text
    std::string_view text;                // without its line feed and its line-end carriage return
    std::vector<std::string_view> cells;  // `text` cut at every TAB: never empty ("" gives one cell)
};

// Every line of `text`, in order. A carriage return just before a line feed, or at the very end,
// belongs to the line ending (files saved with CRLF); one anywhere else stays in its cell. The empty
// piece after a closing line feed is not a line. The views point into `text`.
std::vector<TsvLine> ReadTsvLines(std::string_view text);

// A 32-bit decimal integer cell: an optional sign, digits, and blanks around them; nothing else.
std::optional<int32_t> ParseTsvInt32(std::string_view cell);
// A finite 32-bit decimal float cell ("1.5", "-2", "3e2"; blanks around), always with a dot: the
// tables are written one way whatever the device's language.
std::optional<float> ParseTsvFloat(std::string_view cell);

}  // namespace platform
