#pragma once
// The best player the rules allow: every frame it taps each called number on the card in view at
// once and calls bingo in the same frame as the mark that completes a line; with two cards it
// switches to the other card whenever that one has something to do. It uses the items that act at
// once (time, wind, ball-timer lock) as soon as they are granted, and keeps the targeted ones (free
// mark, golden ball, joker, cannon) for the last second of play, or until every slot is full: a
// number an item marks early is more often than not called later, and the item was spent for
// nothing. It picks its selections well: the free mark on the cell that brings the lines furthest,
// the golden ball on the number that marks most, the joker on the ball whose number is still open
// on a card, and the cannon fires once its marker is well inside an open cell. It closes the
// tutorial, resumes a pause and taps submit as soon as each shows. It draws no random numbers.
#include <limits>

#include "game/bots/Bot.h"

namespace bots {

class PerfectBot final : public Bot {
public:
    // Play seconds left when the held targeted items (free mark, golden ball, joker, cannon) go:
    // each pauses the clock while it selects, so they all fit in the last second.
    static constexpr float HOLD_TARGETED_ITEMS_UNTIL = 1.0f;

    std::string_view Name() const override { return "perfect"; }
    void Act(const BotView& view, BotActions& actions) override;
    // Its next look: when the version or its holding of the targeted items moves, at once after a
    // look that tapped, or on the frame the cannon's marker is next well inside an open cell.
    BotWake Wake() const override;

private:
    // What it acts on: the view's version and whether the targeted items are still held. Its
    // choices follow from what it sees alone, so the same sight after a look that tapped nothing
    // leaves nothing to do.
    struct Sight {
        uint64_t version = 0;
        bool holding = false;
        bool operator==(const Sight&) const = default;
    };
    // `aimFrame`: the frame of the next look that may fire the cannon.
    static void Decide(const BotView& view, BotActions& actions, long& aimFrame);
    // Each returns true when it acted and the rest of the frame should wait.
    static bool HandleScreens(const BotView& view, BotActions& actions);
    static bool HandleSelection(const BotView& view, BotActions& actions, long& aimFrame);
    static void Aim(const BotView& view, BotActions& actions, long& aimFrame);
    static bool MarkAndCall(const BotView& view, BotActions& actions, int32_t card);
    static bool UseItem(const BotView& view, BotActions& actions);
    static bool IsTargeted(Game_Enum::eItemType item);
    static bool HasWork(const BotView& view, int32_t card);

    Sight _seen;
    bool _actedOnIt = true;
    // While the cannon aims, the frame on which the marker is next well inside an open cell.
    long _aimFrame = std::numeric_limits<long>::max();
};

}  // namespace bots
