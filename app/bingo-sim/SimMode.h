#pragma once
// bingo-sim's matches: one match (result JSON, optional event log, data folder) or a batch of
// seeds on several threads (summary JSON, a fresh in-memory store per match).
#include <optional>
#include <string>

#include "app/common/AppOptions.h"
#include "app/common/HeadlessMatch.h"

namespace CLI {
class App;
}

struct SimOptions {
    // A batch keeps one outcome per match: its size is bounded, as are the threads it starts.
    static constexpr long MAX_MATCHES = 1'000'000;
    static constexpr int MAX_THREADS = 256;
    static constexpr long MAX_FRAMES = 1'000'000'000;  // over six months of game time

    app::MatchOptions match;
    app::DataOptions data;
    app::BotOptions bot;
    app::ScreenshotOptions screenshot;
    std::string events;
    long matches = 0;  // 0: one match
    int threads = 1;   // 0: one per hardware thread
    bool tutorial = false;
    std::optional<long> frames;
    long maxFrames = 0;
    bool road = false;       // the whole road through the shell instead of one bare match
    bool analytics = false;  // the road's analytics events to the data folder
    // Where a bare match plays: "core" (the match core alone), "app" (the whole application) or
    // "auto" (a batch on the core when its bot can play there, a single match on the application).
    std::string on = "auto";
    app::RoadOptions roadOptions;
    app::ServerOptions server;
    std::string replay;  // an event log to play again and compare; empty: none
    // --replay's exit status when the replay differs from the log.
    static constexpr int EXIT_DIVERGED = 4;
};

void AddSimOptions(CLI::App& app, SimOptions& options);
// Whether a match of `bot` plays on the match core with these options: --on core, or --on auto for
// a batch whose bot can play there (the tutorial needs the application).
bool PlaysOnCore(const SimOptions& options, const std::string& bot);
// Plays the match where PlaysOnCore(options, setup.session.bot) says.
app::MatchOutcome PlaySimMatch(const SimOptions& options, const app::HeadlessMatchSetup& setup);
// Empty when `bot` can play where the options say; else why not.
std::string WhereBotCannotPlay(const SimOptions& options, const std::string& bot);
// The headless match bingo-sim plays for a seed of its options (the seed of a batch's match).
app::HeadlessMatchSetup SimMatchSetup(const SimOptions& options, uint64_t seed);
// The process exit codes: 0 played, 1 a match failed or got stuck, 2 the options cannot work,
// 4 (--replay) the replay differs from the log.
int RunSim(const SimOptions& options);
