#pragma once
// A bot's taps as touches in the input queue: each tap becomes a scripted finger (pointer down on
// the next frame, up after its hold), the back key a back-key event. Fingers that overlap in time
// get distinct pointer ids, as simultaneous touches do.
#include <vector>

#include "game/bots/BotView.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInput.h"

namespace bots {

class ScriptedBotActions final : public BotActions {
public:
    // `time` gives the frame in which the bot acts (the loop's time state).
    ScriptedBotActions(platform::ScriptedInput& input, const platform::TimeState& time)
        : _input(input), _time(time) {}

    void Tap(Vector2 point, int holdFrames = 0) override;
    void BackKey() override { _input.BackKey(); }

    long TapCount() const { return _taps; }

private:
    int FreePointer(long downFrame);

    platform::ScriptedInput& _input;
    const platform::TimeState& _time;
    std::vector<long> _releasedAt;  // per pointer id: the frame of its last pointer up
    long _taps = 0;
};

}  // namespace bots
