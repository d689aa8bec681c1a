/*
 * Checks the line arithmetic that bots use on hand-made cards: complete lines, lines still to
 * claim, the best cell to mark and numbers still open. Cells and lines travel as bit masks, and a
 * cell's index is 5 x column + row. The first test works on bare masks; the others set up a
 * FakeBotView and ask about its cards.
 */
#include "game/bots/CardLines.h"

#include <gtest/gtest.h>

#include "tests/game/bots/FakeBotView.h"

namespace bots::test {
namespace {

// The centre, bit 12, is set from the start, so a line through it needs only four more cells:
// Cells({}) is 4,096.
uint32_t Cells(std::initializer_list<int> cells) {
    uint32_t mask = 1u << 12;
    for (int c : cells) mask |= 1u << c;
    return mask;
}

TEST(CardLinesTest, CompleteLinesFollowTheLineTable) {
    struct Case {
        const char* name;
        uint32_t marked;
        uint32_t lines;
    };
    // Bits 0 and 2 are columns, 5 is the top row, 10 and 11 the diagonals, 12 the corners.
    const Case cases[] = {
        {"centre only", Cells({}), 0},
        {"column B", Cells({0, 1, 2, 3, 4}), 1u << 0},
        {"column N needs only four", Cells({10, 11, 13, 14}), 1u << 2},
        {"row 0", Cells({0, 5, 10, 15, 20}), 1u << 5},
        {"diagonal 10", Cells({0, 6, 18, 24}), 1u << 10},
        {"diagonal 11", Cells({4, 8, 16, 20}), 1u << 11},
        {"four corners", Cells({0, 4, 20, 24}), 1u << 12},
        {"row and column at once", Cells({0, 1, 2, 3, 4, 5, 10, 15, 20}), (1u << 0) | (1u << 5)},
    };
    for (const auto& c : cases) EXPECT_EQ(CardLines::CompleteLines(c.marked), c.lines) << c.name;
    EXPECT_EQ(CardLines::CompleteLines((1u << 25) - 1), CardLines::ALL_LINES);
}

TEST(CardLinesTest, OpenLinesLeaveOutClaimedOnesAndCountMarksAboutToLand) {
    FakeBotView view;
    for (int i : {0, 1, 2, 3}) view.Mark(0, i);
    EXPECT_EQ(CardLines::OpenLines(view, 0), 0u);
    // The extra mask supplies cell 4, which completes column 0 without being marked.
    EXPECT_EQ(CardLines::OpenLines(view, 0, 1u << 4), 1u << 0);
    view.Mark(0, 4);
    view.cards[0].claimed = 1u << 0;
    EXPECT_EQ(CardLines::OpenLines(view, 0), 0u);
}

TEST(CardLinesTest, BestCellCompletesALineAndPrefersLuckAmongEquals) {
    FakeBotView view;
    for (int i : {0, 1, 2, 3}) view.Mark(0, i);
    EXPECT_EQ(CardLines::BestCellToMark(view, 0), 4);
    // On an open card the corners are worth most (four lines each, two of them half done by the
    // centre); a luck cell wins among them.
    FakeBotView open;
    // Cell 1 has luck too but is no corner, so luck must only break ties.
    open.CellAt(0, 1).luck = true;
    open.CellAt(0, 24).luck = true;
    EXPECT_EQ(CardLines::BestCellToMark(open, 0), 24);
}

TEST(CardLinesTest, OpenNumbersAreUnmarkedCellsOfCardsInPlay) {
    FakeBotView view;
    EXPECT_TRUE(CardLines::HasOpenCell(view, 3));
    view.Mark(0, 3);
    EXPECT_FALSE(CardLines::HasOpenCell(view, 3));
    EXPECT_FALSE(CardLines::HasOpenCell(view, 30));  // card 1 is not in play
    view.cardCount = 2;
    EXPECT_TRUE(CardLines::HasOpenCell(view, 30));
    // The centre's number is -1, but it is marked.
    EXPECT_FALSE(CardLines::HasOpenCell(view, -1));
}

}  // namespace
}  // namespace bots::test
