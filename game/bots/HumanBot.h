#pragma once
// A plausible person: one thing at a time, with reaction delays; now and then a called number
// goes unnoticed until the next look at the board, a tap lands on a wrong cell, or bingo is
// called without a line. Every such choice comes from its own seeded generator, never from the
// game's streams. The figures are in HumanHabits.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/bots/Bot.h"
#include "game/bots/BotRandom.h"

namespace bots {

// Seconds, probabilities and frames that shape the player.
struct HumanHabits {
    double reactionMin = 0.35, reactionMax = 1.1;  // a new ball to the first tap on it
    double tapGapMin = 0.12, tapGapMax = 0.32;     // one tap to the next
    double missChance = 0.08;                      // a called ball goes unnoticed
    double scanMin = 5.0, scanMax = 9.0;           // between two looks at the whole board
    double scanFindChance = 0.6;                   // a look finds a missed number
    double wrongTapChance = 0.03;                  // a tap goes to a wrong cell instead
    double aimShare = 0.6;                         // taps land within this share of a half-size
    double bingoDelayMin = 0.3, bingoDelayMax = 1.2;
    double wrongBingoChance = 0.015;                // per noticed ball
    double itemDelayMin = 0.8, itemDelayMax = 2.5;  // a granted item to its use, and a selection
    double jokerRightChance = 0.7;
    double screenDelayMin = 0.5, screenDelayMax = 1.5;  // tutorial pages, resume, submit
    int holdMin = 2, holdMax = 6;                       // frames a finger stays down
};

class HumanBot final : public Bot {
public:
    explicit HumanBot(uint64_t seed, HumanHabits habits = {}) : _random(seed), _habits(habits) {}

    std::string_view Name() const override { return "human"; }
    void Act(const BotView& view, BotActions& actions) override;
    // Its next look: at once after a tap; else when the view moves or the earliest of its timers
    // (reactions, the busy finger, the next scan, delays) comes due. In between, a look would
    // find the same screen before every timer and do nothing. Asked right after Act (it reads
    // the view's version then).
    BotWake Wake() const override;

private:
    struct Noticed {
        int32_t number;
        double due;
    };

    void Look(const BotView& view, BotActions& actions, double now);
    void Watch(const BotView& view, double now);
    // The earliest of the timers still to come after `now`.
    double NextTimer(double now) const;
    bool HandleScreens(const BotView& view, BotActions& actions, double now);
    bool HandleSelection(const BotView& view, BotActions& actions, double now);
    bool CallBingo(const BotView& view, BotActions& actions, double now);
    bool Mark(const BotView& view, BotActions& actions, double now);
    bool SwitchCard(const BotView& view, BotActions& actions, double now);
    bool UseItem(const BotView& view, BotActions& actions, double now);

    // Taps near the target's centre and stays busy for a tap gap.
    void TapNear(const Target& target, BotActions& actions, double now);
    // True once `timer` (set on first sight to now + a delay in [min, max)) is due.
    bool DueAfter(std::optional<double>& timer, double now, double min, double max);
    bool IsDone(const BotView& view, int32_t number) const;
    bool IsDueOnCard(const BotView& view, int32_t card, double now) const;

    BotRandom _random;
    HumanHabits _habits;
    size_t _ballsSeen = 0;
    std::vector<Noticed> _noticed;
    std::vector<int32_t> _missed;
    double _busyUntil = 0;
    double _nextScan = -1;
    std::optional<double> _bingoAt;
    std::optional<double> _wrongBingoAt;
    std::optional<double> _screenAt;
    std::optional<double> _itemAt;
    std::optional<double> _selectAt;
    std::optional<double> _switchAt;
    // The last look: whether it tapped, the view it read and the time then.
    struct Looked {
        bool tapped = true;
        const BotView* view = nullptr;
        double now = 0;
    };
    Looked _looked;
};

}  // namespace bots
