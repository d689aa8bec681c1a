/*
 * Both helpers start a bot match from one seed: PlayLogged plays it and returns its parsed log,
 * while Quiet only builds a setup without a log, which the caller may alter before playing.
 */
#pragma once
// Plays headless matches for the front-end tests and reads their event logs back.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "app/common/HeadlessMatch.h"

namespace app::test {

// lines[i] and events[i] are the same log line, as text and parsed, so an index found in one can
// be used in the other. ordered_json keeps the members in written order.
struct LoggedMatch {
    MatchOutcome outcome;
    std::vector<std::string> lines;
    std::vector<nlohmann::ordered_json> events;

    std::vector<nlohmann::ordered_json> Of(const std::string& ev) const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& e : events)
            if (e["ev"] == ev) out.push_back(e);
        return out;
    }
    std::vector<int> Balls() const {
        std::vector<int> out;
        for (const auto& e : Of("ball")) out.push_back(e["n"].get<int>());
        return out;
    }
};

inline LoggedMatch PlayLogged(const std::string& bot, uint64_t seed, GameParamList params = {}) {
    std::ostringstream out;
    EventLogWriter writer(out);
    HeadlessMatchSetup setup;
    setup.session.seed = seed;
    setup.session.params = std::move(params);
    setup.session.bot = bot;
    setup.session.botSeed = DefaultBotSeed(seed);
    // The setup only points at the writer, which must outlive the match played below.
    setup.session.events = &writer;
    LoggedMatch m;
    m.outcome = PlayHeadlessMatch(setup);
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        m.lines.push_back(line);
        m.events.push_back(nlohmann::ordered_json::parse(line));
    }
    return m;
}

inline HeadlessMatchSetup Quiet(const std::string& bot, uint64_t seed, GameParamList params = {}) {
    HeadlessMatchSetup setup;
    setup.session.seed = seed;
    setup.session.params = std::move(params);
    setup.session.bot = bot;
    setup.session.botSeed = DefaultBotSeed(seed);
    return setup;
}

}  // namespace app::test
