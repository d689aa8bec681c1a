/*
 * Plays a recorded match again and finds the first event line that comes out differently.
 * ReadReplayLog turns the recording into a seed, parameters, inputs and raw lines. ReplayMatch
 * feeds these to a fresh match, on the core alone or in a full session, whose event log goes into
 * a LineCapture. FirstDivergence then compares both lists of lines as text, and DivergenceJson
 * renders the difference it found.
 */
#include "app/common/Replay.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>

#include "app/common/CoreMatch.h"
#include "app/common/HeadlessMatch.h"
#include "app/common/InputLog.h"
#include "app/common/MatchSession.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Time.h"

namespace app {

using nlohmann::ordered_json;

namespace {

// Keeps every line written with the loop's frame and fixed step at that moment.
class LineCapture final : public std::streambuf {
public:
    struct Line {
        std::string text;
        long frame = 0;
        long step = 0;
    };
    std::vector<Line> lines;

protected:
    // The buffer has no put area, so every character arrives here. A line enters the list only at
    // its newline, stamped with the counters of that moment.
    int_type overflow(int_type c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        if (c != '\n') {
            _current.push_back(static_cast<char>(c));
            return c;
        }
        const platform::TimeState& time = platform::Time::State();
        lines.push_back({std::move(_current), time.frameCount, time.fixedStepCount});
        // A moved-from string has unspecified content, so it is cleared before the next line
        // begins.
        _current.clear();
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        // The conversion keeps a byte of value 255 from being taken for eof where char is signed.
        for (std::streamsize i = 0; i < n; ++i) overflow(traits_type::to_int_type(s[i]));
        return n;
    }

private:
    std::string _current;
};

InputRecord ReadInput(const ordered_json& j) {
    InputRecord r;
    r.frame = j.value("frame", 0L);
    r.step = j.value("step", 0L);
    r.type = j.value("type", "");
    r.pointer = j.value("pointer", 0);
    r.x = static_cast<float>(j.value("x", 0.0));
    r.y = static_cast<float>(j.value("y", 0.0));
    return r;
}

// The members whose values differ, in the recorded line's order, then the replayed line's own.
std::vector<std::string> DifferingMembers(const std::string& recorded, const std::string& replayed) {
    // With exceptions off, a failed parse gives a discarded value, which is no object and so is
    // reported as the whole "line".
    const auto a = ordered_json::parse(recorded, nullptr, false);
    const auto b = ordered_json::parse(replayed, nullptr, false);
    if (!a.is_object() || !b.is_object()) return {"line"};
    std::vector<std::string> members;
    for (const auto& [key, value] : a.items())
        if (!b.contains(key) || b[key] != value) members.push_back(key);
    for (const auto& [key, value] : b.items())
        if (!a.contains(key)) members.push_back(key);
    return members;
}

// Stops at the first unequal pair, since later lines may differ only as a consequence. The
// comparison is by exact text: 1 and 1.0 differ here although their JSON values are equal, and the
// member list may then be empty.
std::optional<ReplayDivergence> FirstDivergence(const std::vector<std::string>& recorded,
                                                const std::vector<LineCapture::Line>& replayed) {
    const size_t count = std::max(recorded.size(), replayed.size());
    for (size_t i = 0; i < count; ++i) {
        const std::string* a = i < recorded.size() ? &recorded[i] : nullptr;
        const LineCapture::Line* b = i < replayed.size() ? &replayed[i] : nullptr;
        if (a != nullptr && b != nullptr && *a == b->text) continue;
        ReplayDivergence d;
        d.line = i + 1;
        if (a != nullptr) d.recorded = *a;
        if (b != nullptr) {
            d.replayed = b->text;
            d.frame = b->frame;
            d.step = b->step;
        }
        // The time comes from the recorded line, or from the replayed one when the recording has
        // already ended.
        const auto timed = ordered_json::parse(a != nullptr ? *a : b->text, nullptr, false);
        if (timed.is_object()) d.t = timed.value("t", 0.0);
        d.members =
            a != nullptr && b != nullptr ? DifferingMembers(*a, b->text) : std::vector<std::string>{"line"};
        return d;
    }
    return std::nullopt;
}

// The core alone has no play layer: its digest lines carry no "play" member to compare.
std::string WithoutPlayDigest(const std::string& line) {
    // Lines without the member return untouched; the others are written out again with their
    // member order kept, so they can still match as text.
    auto j = ordered_json::parse(line, nullptr, false);
    if (!j.is_object() || !j.contains("play")) return line;
    j.erase("play");
    return j.dump();
}

}  // namespace

// Every line must be a JSON object with an "ev" member, so even a blank line ends the reading. On
// failure the error text is set and no log is returned.
std::optional<ReplayLog> ReadReplayLog(std::istream& in, std::string& error) {
    ReplayLog log;
    bool match = false;
    std::string line;
    for (size_t number = 1; std::getline(in, line); ++number) {
        const auto j = ordered_json::parse(line, nullptr, false);
        if (!j.is_object() || !j.contains("ev")) {
            error = "line " + std::to_string(number) + " is no event";
            return std::nullopt;
        }
        const std::string ev = j["ev"].is_string() ? j["ev"].get<std::string>() : "";
        // Only the first match line sets the seed and parameters; a later one is merely kept for
        // comparison.
        if (ev == "match" && !match) {
            match = true;
            log.seed = j.value("seed", uint64_t{0});
            if (j.contains("params") && j["params"].is_object())
                for (const auto& [name, value] : j["params"].items())
                    log.params.emplace_back(name,
                                            value.is_string() ? value.get<std::string>() : value.dump());
        } else if (ev == "receipt") {
            log.player = j.value("player", "");
        } else if (ev == "state" && j.value("state", "") == "Tutorial") {
            log.tutorial = true;
        } else if (ev == "input") {
            log.inputs.push_back(ReadInput(j));
        }
        // Lines of every event are kept, including those that set nothing above, because the
        // comparison needs the full sequence.
        log.lines.push_back(line);
    }
    if (!match) {
        error = "no \"match\" line: not a match event log";
        return std::nullopt;
    }
    return log;
}

ReplayResult ReplayMatch(const ReplayLog& log, bool onCore, long maxFrames) {
    LineCapture capture;
    std::ostream out(&capture);
    EventLogWriter writer(out);
    HeadlessMatchSetup setup;
    setup.session.seed = log.seed;
    setup.session.params = log.params;
    setup.session.player = log.player;
    // A recording that entered the tutorial must enter it again, or its events would be missing
    // from the replay.
    setup.session.tutorialDone = !log.tutorial;
    setup.session.events = &writer;
    setup.maxFrames = maxFrames;

    ReplayResult result;
    std::vector<std::string> recorded = log.lines;
    if (onCore) {
        // The recorded inputs are not passed on this path; the match gets only the seed, the
        // parameters and this bot.
        setup.session.bot = "idle";
        result.outcome = PlayCoreMatch(setup);
        for (auto& line : recorded) line = WithoutPlayDigest(line);
    } else {
        // This resets the thread's services, so it has to come before the loop and session are
        // built on them.
        PrepareMatchThread(std::nullopt);
        platform::HeadlessLoop headless;
        // Declared before the session, because the session's destructor still removes this source
        // from its input module. The writer and capture outlive the session for the same reason:
        // its destructor finishes the recorder.
        ReplayInput input(log.inputs, headless.Loop().GetTime());
        setup.session.extraInput = &input;
        MatchSession session(headless.Loop(), setup.session);
        session.Start();
        for (long frames = 0; !session.IsOver() && frames < maxFrames; ++frames) {
            // Pauses are applied before the step that runs their frame: at frameCount 41 those due
            // before frame 42 are fetched.
            for (bool paused : input.AppPausesBefore(headless.Loop().GetTime().frameCount + 1))
                headless.Loop().SetApplicationPaused(paused);
            headless.Step();
            session.AfterFrame();
        }
        // Has to be read inside this block, while the session and its host exist.
        result.outcome = session.Outcome();
    }
    out.flush();
    // The core alone ends at the result: the recording's later lines (the submissions) are not its.
    if (onCore && recorded.size() > capture.lines.size()) {
        // Cuts the recording just after its end_hash line: found at index 99 of 120 lines, it
        // leaves 100. Without such a line the recording stays whole.
        size_t end = 0;
        while (end < recorded.size() && recorded[end].find("\"ev\":\"end_hash\"") == std::string::npos) ++end;
        if (end < recorded.size()) recorded.resize(end + 1);
    }
    // Takes the longer count, after any cut, so it covers every line position compared.
    result.lines = std::max(recorded.size(), capture.lines.size());
    result.divergence = FirstDivergence(recorded, capture.lines);
    return result;
}

// Gives one line of JSON with the members in the order set here; line breaks inside the quoted
// texts are escaped.
std::string DivergenceJson(const ReplayDivergence& d) {
    ordered_json j;
    j["replay"] = "diverged";
    j["line"] = d.line;
    j["t"] = d.t;
    j["frame"] = d.frame;
    j["step"] = d.step;
    j["members"] = d.members;
    j["recorded"] = d.recorded;
    j["replayed"] = d.replayed;
    return j.dump();
}

}  // namespace app
