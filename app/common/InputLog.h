#pragma once
// The input log: every event the input module dispatches (the window's mouse, touches and keys,
// a bot's scripted fingers, a replay) as an InputRecord, with what it pressed on the game's screen
// (a cell, a bingo button, an item slot, a popup button ...) found by the same hit test the event
// is about to take. Also the reverse: the events a replay feeds back, read from the log's lines.
#include <optional>
#include <string>
#include <vector>

#include "app/common/EventLogWriter.h"
#include "platform/core/Time.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputQueue.h"

class MatchHost;

namespace app {

// The record of an event at this moment; `host` names what a press or release is over.
InputRecord DescribeInput(const platform::InputEvent& event, const platform::TimeState& time,
                          const MatchHost* host);
// The application's pause or resume (focus), taking effect from the next frame on.
InputRecord DescribeAppPause(bool paused, const platform::TimeState& time);

// The event of an "input" line; none for app_pause / app_resume and for unknown types.
std::optional<platform::InputEvent> ToInputEvent(const InputRecord& record);

// Feeds recorded events into the input queue in the frames they were dispatched in.
class ReplayInput final : public platform::IInputSource {
public:
    ReplayInput(std::vector<InputRecord> records, const platform::TimeState& time);
    void Pump(platform::InputQueue& queue) override;
    // The application pauses and resumes due before frame `frame` runs: true = pause.
    std::vector<bool> AppPausesBefore(long frame);

private:
    std::vector<InputRecord> _events;
    std::vector<InputRecord> _pauses;
    size_t _nextEvent = 0;
    size_t _nextPause = 0;
    const platform::TimeState& _time;
};

}  // namespace app
