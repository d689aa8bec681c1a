#pragma once
// Plays a recorded match again from its event log: the seed and the parameters of its "match"
// line, the player's commands of its "input" lines fed back into the input queue in the frames
// they were dispatched in, and nothing else (no bot plays). The replay writes its own event log
// and compares it with the recorded one line by line: every event, input, state digest and the
// result must come out the same, or the first line that does not is the divergence.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/common/AppOptions.h"
#include "app/common/EventLogWriter.h"
#include "app/common/MatchOutcome.h"

namespace app {

struct ReplayLog {
    uint64_t seed = 0;
    GameParamList params;
    std::string player;     // the receipt's
    bool tutorial = false;  // the recorded match opened the first-time tutorial
    std::vector<InputRecord> inputs;
    std::vector<std::string> lines;  // every line as recorded
};

// Reads a log; nothing, with `error` set, when it is no match event log (no "match" line, a line
// that is no JSON object).
std::optional<ReplayLog> ReadReplayLog(std::istream& in, std::string& error);

struct ReplayDivergence {
    size_t line = 0;  // one-based line of the log
    double t = 0;     // the recorded line's "t" (the replayed one's when the recording ended first)
    long frame = 0;   // the replay's frame and fixed step when it wrote its line
    long step = 0;
    std::vector<std::string> members;  // the members that differ ("line" when one side is missing)
    std::string recorded;              // empty: the recording has no such line
    std::string replayed;              // empty: the replay wrote no such line
};

struct ReplayResult {
    MatchOutcome outcome;
    std::optional<ReplayDivergence> divergence;
    size_t lines = 0;  // lines compared
};

// On the whole application, or (`onCore`) on the match core alone, where only a log without
// inputs can play (the idle bot's); the core compares the core's digests and not the play layer's.
ReplayResult ReplayMatch(const ReplayLog& log, bool onCore, long maxFrames);

// The divergence as one JSON object ("replay":"diverged", "line", "t", "frame", "step",
// "members", "recorded", "replayed").
std::string DivergenceJson(const ReplayDivergence& divergence);

}  // namespace app
