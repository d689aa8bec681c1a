#include "game/bots/CardLines.h"

#include <array>
#include <bit>

#include "game/rules/InGame_BingoCard.h"

namespace bots {

namespace {

// The cells of each line as a mask, worked out once at start-up: the bots count lines every
// frame, and a function's static would be guarded on every call.
const std::array<uint32_t, InGame_BingoCard::LINE_COUNT> LINE_MASKS = [] {
    std::array<uint32_t, InGame_BingoCard::LINE_COUNT> out{};
    for (int32_t line = 0; line < InGame_BingoCard::LINE_COUNT; ++line)
        for (int32_t cell : InGame_BingoCard::LineCells(line)) out[static_cast<size_t>(line)] |= 1u << cell;
    return out;
}();

uint32_t LineMask(int32_t line) {
    return LINE_MASKS[static_cast<size_t>(line)];
}

// How much marking `cell` brings the unclaimed lines through it towards completion: a line it
// completes weighs 16, one it leaves a single cell short 8, and so on.
int32_t LineProgress(uint32_t marked, uint32_t cell, uint32_t claimed) {
    int32_t weight = 0;
    for (int32_t line = 0; line < InGame_BingoCard::LINE_COUNT; ++line) {
        const uint32_t mask = LineMask(line);
        if (((claimed >> line) & 1u) || !(mask & cell)) continue;
        const int missing = std::popcount(mask & ~marked);
        weight += 1 << (5 - missing);
    }
    return weight;
}

}  // namespace

uint32_t CardLines::MarkedMask(const BotView& view, int32_t card) {
    return view.MarkedCells(card) | 1u << InGame_BingoCard::CENTRE_INDEX;
}

uint32_t CardLines::CompleteLines(uint32_t marked) {
    uint32_t lines = 0;
    for (size_t line = 0; line < LINE_MASKS.size(); ++line)
        if ((marked & LINE_MASKS[line]) == LINE_MASKS[line]) lines |= 1u << line;
    return lines;
}

uint32_t CardLines::OpenLines(const BotView& view, int32_t card, uint32_t extraMarks) {
    return CompleteLines(MarkedMask(view, card) | extraMarks) & ~view.ClaimedLines(card) & ALL_LINES;
}

int32_t CardLines::Count(uint32_t mask) {
    return std::popcount(mask);
}

std::optional<int32_t> CardLines::BestCellToMark(const BotView& view, int32_t card) {
    const uint32_t marked = MarkedMask(view, card);
    const uint32_t claimed = view.ClaimedLines(card);
    std::optional<int32_t> best;
    int32_t bestScore = -1;
    for (int32_t i = 0; i < BotView::CELL_COUNT; ++i) {
        if ((marked >> i) & 1u) continue;
        const CellView cell = view.Cell(card, i);
        if (!cell.inView) continue;
        const int32_t score = LineProgress(marked, 1u << i, claimed) * 2 + (cell.luck ? 1 : 0);
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

bool CardLines::HasOpenCell(const BotView& view, int32_t number) {
    if (number < 0) return false;
    for (int32_t card = 0; card < view.CardCount(); ++card)
        for (int32_t i = 0; i < BotView::CELL_COUNT; ++i) {
            const CellView cell = view.Cell(card, i);
            if (cell.number == number && !cell.marked) return true;
        }
    return false;
}

}  // namespace bots
