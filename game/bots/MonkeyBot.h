#pragma once
// Random abuse of the whole screen: taps anywhere (several fingers, short and long presses),
// presses bingo, the card switch, the items and the selections, opens the pause and leaves it by
// resume or, by its random taps, sometimes by quit, and presses the back key. Every choice comes
// from its own seeded generator. The rates per frame are in MonkeyRates; a share of the taps
// goes to buttons in view so that every screen is left sooner or later.
#include <cstdint>

#include "game/bots/Bot.h"
#include "game/bots/BotRandom.h"

namespace bots {

struct MonkeyRates {
    double randomTap = 0.3;  // a tap anywhere on the screen
    double bingo = 1.0 / 90;
    double cardSwitch = 1.0 / 150;
    double item = 1.0 / 60;
    double selection = 1.0 / 30;  // a ball on offer or the cannon's fire button
    double pause = 1.0 / 1200;
    double resume = 1.0 / 45;        // while the pause shows
    double pausedTapShare = 0.1;     // random taps while the pause shows, as a share of the usual
    double screenButton = 1.0 / 30;  // the tutorial's next page, submit
    double backKey = 1.0 / 900;
    int maxFingers = 3;
    int maxHoldFrames = 8;
};

class MonkeyBot final : public Bot {
public:
    explicit MonkeyBot(uint64_t seed, MonkeyRates rates = {}) : _random(seed), _rates(rates) {}

    std::string_view Name() const override { return "monkey"; }
    void Act(const BotView& view, BotActions& actions) override;

private:
    void TapTarget(const std::optional<Target>& target, double rate, BotActions& actions);
    // TapTarget of the button's target, placed only when the tap happens (the same draws).
    void TapButton(const BotView& view, BotView::Button button, double rate, BotActions& actions);
    void TapAt(const Target& target, BotActions& actions);
    void TapAnywhere(const BotView& view, BotActions& actions);

    BotRandom _random;
    MonkeyRates _rates;
};

}  // namespace bots
