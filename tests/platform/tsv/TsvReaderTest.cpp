#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/tsv/TsvReader.h"

using platform::ParseTsvFloat;
using platform::ParseTsvInt32;
using platform::ReadTsvLines;

namespace {

std::vector<std::vector<std::string>> CellsOf(std::string_view text) {
    std::vector<std::vector<std::string>> out;
    for (const auto& line : ReadTsvLines(text)) out.emplace_back(line.cells.begin(), line.cells.end());
    return out;
}

}  // namespace

TEST(TsvReaderTest, CutsLinesAndCellsAndKeepsOnlyLineEndCarriageReturns) {
    using Rows = std::vector<std::vector<std::string>>;
    const struct {
        const char* text;
        Rows rows;
    } cases[] = {
        {"", {}},
        {"a", {{"a"}}},
        {"a\tb\n", {{"a", "b"}}},                // the piece after the last line feed is no line
        {"a\tb\r\nc\r\n", {{"a", "b"}, {"c"}}},  // CRLF endings
        {"a\r", {{"a"}}},                        // a CR at the very end
        {"\n\t\n", {{""}, {"", ""}}},            // blank lines still count
        {"a\rb\t\r\n", {{"a\rb", ""}}},          // a stray CR stays in its cell
        {"x\t\t\ty", {{"x", "", "", "y"}}},      // empty cells between tabs
        {"a\n\n", {{"a"}, {""}}},                // a real blank line before the end
    };
    for (const auto& c : cases) EXPECT_EQ(CellsOf(c.text), c.rows) << "text: " << c.text;
}

TEST(TsvReaderTest, NumbersTheLinesFromOne) {
    const auto lines = ReadTsvLines("h\r\n\r\nrow\tx");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 1);
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[2].number, 3);
    EXPECT_EQ(lines[2].text, "row\tx");
}

TEST(TsvReaderTest, NumberCells) {
    EXPECT_EQ(ParseTsvInt32("42"), 42);
    EXPECT_EQ(ParseTsvInt32(" -7 "), -7);
    EXPECT_EQ(ParseTsvInt32("+3"), 3);
    EXPECT_EQ(ParseTsvInt32("2147483647"), 2147483647);
    for (const char* bad : {"", " ", "+", "+-3", "1.5", "2147483648", "12abc", "0x10", "1 2"})
        EXPECT_EQ(ParseTsvInt32(bad), std::nullopt) << bad;

    EXPECT_EQ(ParseTsvFloat("1.5"), 1.5f);
    EXPECT_EQ(ParseTsvFloat(" -2 "), -2.0f);
    EXPECT_EQ(ParseTsvFloat("3e2"), 300.0f);
    for (const char* bad : {"", "1,5", "nan", "inf", "1e400", "1.5x", "."})
        EXPECT_EQ(ParseTsvFloat(bad), std::nullopt) << bad;
}
