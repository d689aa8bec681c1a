#pragma once
// A player of the headless game. Once per frame, after the frame has run, the bot looks at the
// screen (BotView) and queues taps (BotActions) that the next frame's input phase dispatches, as
// a finger's would be.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/bots/BotView.h"

namespace bots {

// When a bot next acts, for a driver that skips the frames on which it would do nothing: once the
// view's version differs from `version`, or the time left is no longer on the side of
// `remainLimit` it was (above it when `remainAbove`), or the view's real time has reached
// `realTime`, or its frame `frame`. `everyFrame`: ask it every frame.
struct BotWake {
    bool everyFrame = true;
    uint64_t version = 0;
    float remainLimit = 0;
    bool remainAbove = false;
    double realTime = std::numeric_limits<double>::infinity();
    long frame = std::numeric_limits<long>::max();
};

// Passes a bot's taps on and tells whether there were any.
class NotingActions final : public BotActions {
public:
    explicit NotingActions(BotActions& actions) : _actions(actions) {}
    void Tap(Vector2 point, int holdFrames) override {
        acted = true;
        _actions.Tap(point, holdFrames);
    }
    void BackKey() override {
        acted = true;
        _actions.BackKey();
    }
    bool acted = false;

private:
    BotActions& _actions;
};

class Bot {
public:
    virtual ~Bot() = default;
    virtual std::string_view Name() const = 0;
    virtual void Act(const BotView& view, BotActions& actions) = 0;
    // False for a bot that never reads the view: its driver can skip filling one every frame.
    virtual bool LooksAtTheScreen() const { return true; }
    // After Act: until when a frame would leave it with nothing to do.
    virtual BotWake Wake() const { return {}; }
};

// "idle", "perfect", "human" or "monkey"; `seed` feeds the bot's own randomness. Throws
// std::invalid_argument for another name.
std::unique_ptr<Bot> MakeBot(std::string_view name, uint64_t seed);
const std::vector<std::string>& BotNames();

// Never taps: the match runs its course on the clock alone.
class IdleBot final : public Bot {
public:
    std::string_view Name() const override { return "idle"; }
    void Act(const BotView&, BotActions&) override {}
    bool LooksAtTheScreen() const override { return false; }
    // Nothing to do on any frame; asked only when the view moved.
    BotWake Wake() const override {
        BotWake wake;
        wake.everyFrame = false;
        return wake;
    }
};

}  // namespace bots
