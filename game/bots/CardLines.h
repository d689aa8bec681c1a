#pragma once
// The line arithmetic a player does at a glance: which cells a card shows marked, which lines
// are complete, and which of those are not claimed yet.
#include <cstdint>
#include <optional>

#include "game/bots/BotView.h"

namespace bots {

class CardLines {
public:
    static constexpr uint32_t ALL_LINES = (1u << 13) - 1u;

    // Bit i: cell at list index i shows marked (the centre always does).
    static uint32_t MarkedMask(const BotView& view, int32_t card);
    // Bit l: every cell of line l is in `marked`.
    static uint32_t CompleteLines(uint32_t marked);
    // Complete lines not claimed yet on the card, given `extraMarks` that are about to land.
    static uint32_t OpenLines(const BotView& view, int32_t card, uint32_t extraMarks = 0);
    static int32_t Count(uint32_t mask);
    // The unmarked cell in view (list index) whose mark brings the unclaimed lines furthest,
    // completing ones first, luck cells first among equals; nothing when none is left.
    static std::optional<int32_t> BestCellToMark(const BotView& view, int32_t card);
    // Some card in play has an unmarked cell holding `number` (an open number).
    static bool HasOpenCell(const BotView& view, int32_t number);
};

}  // namespace bots
