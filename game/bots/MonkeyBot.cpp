/*
 * Rolls independent chances on each call and queues a tap for every one that succeeds, so a single
 * frame can carry several taps and a back key. Nothing is remembered between frames but the
 * generator's state, which makes the order and number of draws part of what a seed reproduces.
 */
#include "game/bots/MonkeyBot.h"

namespace bots {

void MonkeyBot::Act(const BotView& view, BotActions& actions) {
    TapAnywhere(view, actions);
    if (_random.Chance(_rates.backKey)) actions.BackKey();
    using Button = BotView::Button;
    if (view.IsTutorialOpen()) TapButton(view, Button::TutorialNext, _rates.screenButton, actions);
    if (view.IsPauseOpen()) {
        TapButton(view, Button::Resume, _rates.resume, actions);
        // While the pause shows, only random taps, the back key, the tutorial button and resume
        // are tried.
        return;
    }
    TapButton(view, Button::Submit, _rates.screenButton, actions);
    TapButton(view, Button::Pause, _rates.pause, actions);
    TapButton(view, Button::BingoInView, _rates.bingo, actions);
    TapButton(view, Button::CardSwitch, _rates.cardSwitch, actions);
    const size_t slots = view.ItemSlotItems().size();
    if (slots != 0) {
        // The slot is drawn before knowing whether it shows; the rate is drawn only if it does,
        // which also guards the dereference below.
        const auto slot = static_cast<size_t>(_random.Range(0, static_cast<int32_t>(slots)));
        if (view.ShowsItemSlot(slot) && _random.Chance(_rates.item))
            TapAt(*view.ItemSlotTarget(slot), actions);
    }
    const auto offered = view.OfferedBalls();
    if (!offered.empty())
        TapTarget(offered[static_cast<size_t>(_random.Range(0, static_cast<int32_t>(offered.size())))].target,
                  _rates.selection, actions);
    TapButton(view, Button::CannonFire, _rates.selection, actions);
}

void MonkeyBot::TapTarget(const std::optional<Target>& target, double rate, BotActions& actions) {
    if (!target || !_random.Chance(rate)) return;
    TapAt(*target, actions);
}

void MonkeyBot::TapButton(const BotView& view, BotView::Button button, double rate, BotActions& actions) {
    // Shows is asked first, so a hidden button costs no draw and its target is never dereferenced.
    if (!view.Shows(button) || !_random.Chance(rate)) return;
    TapAt(*view.ButtonTarget(button), actions);
}

void MonkeyBot::TapAt(const Target& target, BotActions& actions) {
    // One draw per statement (a call's arguments have no set order); the hold first, as recorded.
    const int32_t holdFrames = _random.Range(0, _rates.maxHoldFrames + 1);
    const Vector2 point = _random.PointNear(target.centre, target.size, 0.9);
    actions.Tap(point, holdFrames);
}

void MonkeyBot::TapAnywhere(const BotView& view, BotActions& actions) {
    const int fingers = _random.Range(1, _rates.maxFingers + 1);
    const Vector2 screen = view.ScreenSize();
    // With the default rates each finger taps with chance 0.3, or 0.3 * 0.1 = 0.03 while paused,
    // so random taps rarely disturb the pause screen.
    const double rate = view.IsPauseOpen() ? _rates.randomTap * _rates.pausedTapShare : _rates.randomTap;
    for (int f = 0; f < fingers; ++f) {
        if (!_random.Chance(rate)) continue;
        // Separate statements fix the draw order as x, y, then hold; TapAt draws its hold first.
        const auto x = static_cast<float>(_random.Uniform(0, screen.x));
        const auto y = static_cast<float>(_random.Uniform(0, screen.y));
        const Vector2 point{x, y};
        actions.Tap(point, _random.Range(0, _rates.maxHoldFrames + 1));
    }
}

}  // namespace bots
