/*
 * Turns the parsed options into matches and their results into JSON on stdout, messages on stderr
 * and an exit status. RunSim picks one path: a replay, the road through the shell, a batch or a
 * single match. Single and batch matches share SimMatchSetup, which derives everything from a
 * seed, and PlaySimMatch, which picks the match core or the whole application. AddSimOptions rules
 * out most contradictory combinations while parsing, so the run functions check only what depends
 * on the bot, the files or the log.
 */
#include "app/bingo-sim/SimMode.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/common/BatchSummary.h"
#include "app/common/CommandLine.h"
#include "app/common/CoreMatch.h"
#include "app/common/DataFolder.h"
#include "app/common/HeadlessMatch.h"
#include "app/common/HeadlessRoad.h"
#include "app/common/Replay.h"
#include "app/common/RoadScreenshot.h"
#include "app/common/Screenshot.h"
#include "app/common/report/ProgressMeter.h"
#include "platform/core/Time.h"
#include "platform/video/VideoPlayer.h"

// Takes the seed apart from the options because a batch calls this once per match with a different
// one. The data folder and the event log are left unset; RunOne fills them in for a single match.
app::HeadlessMatchSetup SimMatchSetup(const SimOptions& o, uint64_t seed) {
    app::HeadlessMatchSetup setup;
    setup.session.seed = seed;
    setup.session.params = o.match.params;
    setup.session.bot = o.bot.bot;
    // A given bot seed moves along with the match seed, so matches of a batch do not share one.
    // With --seed 10 and --bot-seed 100, the match of seed 12 gets 100 + (12 - 10) = 102. The
    // first match gets exactly the bot seed given.
    setup.session.botSeed =
        o.bot.botSeed ? *o.bot.botSeed + (seed - o.match.seed) : app::DefaultBotSeed(seed);
    setup.session.tutorialDone = !o.tutorial;
    // Zero means the option was not given, since the parser accepts only 1 and up.
    setup.maxFrames = o.maxFrames > 0 ? o.maxFrames : app::HeadlessMatchSetup::DEFAULT_MAX_FRAMES;
    setup.stopAfterFrames = o.frames;
    return setup;
}

namespace {

// Sets the folder only on success. On failure it has already printed the reason, so callers just
// return 2.
bool ChooseFolder(const SimOptions& o, std::filesystem::path& folder) {
    const auto choice = app::ChooseDataFolder(o.data.dataDir);
    std::string error = choice.error;
    if (error.empty() && app::PrepareDataFolder(choice.folder, error)) {
        folder = choice.folder;
        return true;
    }
    std::fprintf(stderr, "bingo-sim: %s\n", error.c_str());
    return false;
}

int RunOne(const SimOptions& o) {
    std::filesystem::path folder;
    if (!ChooseFolder(o, folder)) return 2;
    app::HeadlessMatchSetup setup = SimMatchSetup(o, o.match.seed);
    setup.dataFolder = folder;
    if (!o.screenshot.file.empty()) {
        const auto shot = app::SaveMatchScreenshot(setup, o.screenshot.at, o.screenshot.file);
        if (!shot.ok) {
            std::fprintf(stderr, "bingo-sim: no screenshot: %s\n", shot.error.c_str());
            return 1;
        }
        std::printf("{\"screenshot\":\"%s\",\"t\":%.6f}\n", o.screenshot.file.c_str(), shot.sincePlay);
        return 0;
    }
    std::ofstream eventFile;
    // Declared after the stream it writes to, so it is destroyed first, while the stream still
    // exists.
    std::optional<app::EventLogWriter> writer;
    if (!o.events.empty()) {
        eventFile.open(o.events, std::ios::out | std::ios::trunc);
        if (!eventFile) {
            std::fprintf(stderr, "bingo-sim: cannot write the event log %s\n", o.events.c_str());
            return 2;
        }
        writer.emplace(eventFile);
        // The session keeps a plain pointer, so the writer must outlive the match played below.
        setup.session.events = &*writer;
    }
    const app::MatchOutcome outcome = PlaySimMatch(o, setup);
    if (writer) {
        // Flushed before the check, because a full disk may show up only when buffered lines are
        // written out. A log that could not be written makes the run fail even if the match was
        // played to its end.
        writer->Flush();
        if (!writer->Good()) {
            std::fprintf(stderr, "bingo-sim: writing the event log %s failed\n", o.events.c_str());
            return 1;
        }
    }
    // Tests whether --frames was given, not its value, so --frames 0 also lands here. Stopping
    // early is what was asked for and therefore exits with 0; "over" tells whether the match ended
    // before the cap. 600 frames print a time of 10.000000.
    if (o.frames) {
        const bool over = outcome.ok;
        std::printf("{\"frames\":%ld,\"time\":%.6f,\"over\":%s}\n", outcome.frames,
                    static_cast<double>(outcome.frames) / 60.0, over ? "true" : "false");
        return 0;
    }
    std::printf("%s\n", app::OutcomeJson(outcome, o.bot.bot).c_str());
    if (!outcome.ok)
        std::fprintf(stderr, "bingo-sim: seed %llu: %s\n", static_cast<unsigned long long>(outcome.seed),
                     outcome.error.c_str());
    return outcome.ok ? 0 : 1;
}

int RunMany(const SimOptions& o) {
    // Progress goes to stderr, which leaves stdout with nothing but the summary JSON.
    app::report::ProgressMeter meter(stderr, app::report::IsTerminal(stderr), "bingo-sim");
    // Each match gets its own setup, made from its seed inside the callback; the options are
    // captured by reference and only read. --seed 5 --matches 3 plays seeds 5, 6 and 7.
    const auto batch = app::RunBatch(
        o.match.seed, o.matches, o.threads,
        [&o](uint64_t seed) { return PlaySimMatch(o, SimMatchSetup(o, seed)); },
        [&meter](long done, long count) { meter.Tick(done, count); });
    meter.Finish(o.matches);
    const auto summary = app::Summarise(batch);
    std::printf("%s\n", app::SummaryJson(summary).c_str());
    for (const auto& f : summary.failures)
        std::fprintf(stderr, "bingo-sim: seed %llu: %s\n", static_cast<unsigned long long>(f.seed),
                     f.error.c_str());
    // A single failed match fails the whole batch, though the summary is printed either way.
    return summary.failed == 0 ? 0 : 1;
}

// Status 2 means the log could not be used at all, 4 that the replay came out differently, and 1
// that it matched the log but the match itself did not end well.
int RunReplay(const SimOptions& o) {
    std::ifstream file(o.replay);
    if (!file) {
        std::fprintf(stderr, "bingo-sim: --replay: cannot read %s\n", o.replay.c_str());
        return 2;
    }
    std::string error;
    const auto log = app::ReadReplayLog(file, error);
    if (!log) {
        std::fprintf(stderr, "bingo-sim: --replay: %s: %s\n", o.replay.c_str(), error.c_str());
        return 2;
    }
    // Here "auto" means the application; the core is used only when asked for by name.
    const bool onCore = o.on == "core";
    // Refused before playing, because the missing inputs would show up as a misleading divergence.
    if (onCore && !log->inputs.empty()) {
        std::fprintf(stderr,
                     "bingo-sim: --replay: the match core alone cannot replay inputs yet (%zu in %s); "
                     "use --on app\n",
                     log->inputs.size(), o.replay.c_str());
        return 2;
    }
    const long maxFrames = o.maxFrames > 0 ? o.maxFrames : app::HeadlessMatchSetup::DEFAULT_MAX_FRAMES;
    const app::ReplayResult replay = app::ReplayMatch(*log, onCore, maxFrames);
    // Looked at before the outcome, so a replay that both differs and fails reports the
    // difference.
    if (replay.divergence) {
        std::printf("%s\n", app::DivergenceJson(*replay.divergence).c_str());
        std::fprintf(stderr, "bingo-sim: --replay: %s differs from line %zu (t %.6f, step %ld)\n",
                     o.replay.c_str(), replay.divergence->line, replay.divergence->t,
                     replay.divergence->step);
        return SimOptions::EXIT_DIVERGED;
    }
    // The player's name comes from the log, as --bot cannot be combined with --replay.
    std::printf("%s\n", app::OutcomeJson(replay.outcome, log->player).c_str());
    if (!replay.outcome.ok) std::fprintf(stderr, "bingo-sim: --replay: %s\n", replay.outcome.error.c_str());
    return replay.outcome.ok ? 0 : 1;
}

app::HeadlessRoadSetup RoadSetup(const SimOptions& o, const std::filesystem::path& folder) {
    app::HeadlessRoadSetup setup;
    setup.road.dataFolder = folder;
    // An empty URL leaves the setup's own default in place; the same goes for the frame limit
    // below when it is zero.
    if (!o.server.url.empty()) setup.road.serverUrl = o.server.url;
    setup.road.seed = o.match.seed;
    setup.road.bot = o.bot.bot;
    // One seed serves the whole road, so the bot seed needs no shift as it does in a batch.
    setup.road.botSeed = o.bot.botSeed.value_or(app::DefaultBotSeed(o.match.seed));
    setup.road.matches = o.roadOptions.matches;
    setup.road.tournament = o.roadOptions.tournament;
    setup.road.analytics = o.analytics;
    if (o.maxFrames > 0) setup.maxFramesPerMatch = o.maxFrames;
    return setup;
}

// Has two endings: with --screenshot the road stops at the chosen screen and one picture is saved;
// without it the road is played through and prints one JSON line per match.
int RunRoad(const SimOptions& o) {
    if (!o.match.params.empty())
        std::fprintf(stderr, "bingo-sim: note: on the road the lobby's tournaments set the parameters\n");
    std::filesystem::path folder;
    if (!ChooseFolder(o, folder)) return 2;
    app::HeadlessRoadSetup setup = RoadSetup(o, folder);
    if (!o.screenshot.file.empty()) {
        // Without --screen the picture is taken in the match.
        setup.road.stop = *app::ParseRoadStop(o.roadOptions.screen.empty() ? "match" : o.roadOptions.screen);
        setup.road.stopAt = o.screenshot.at;
        setup.road.scroll = o.roadOptions.scroll;
        const auto shot = app::SaveRoadScreenshot(setup, o.screenshot.file);
        if (!shot.ok) {
            std::fprintf(stderr, "bingo-sim: no screenshot: %s\n", shot.error.c_str());
            return 1;
        }
        std::printf("{\"screenshot\":\"%s\",\"frame\":%ld}\n", o.screenshot.file.c_str(), shot.frame);
        return 0;
    }
    // Nobody sees this road: the title's promotional clip needs no decoding.
    setup.prepareThread = [] { platform::VideoPlayers::UseNullPlayers(); };
    const app::RoadOutcome road = app::PlayHeadlessRoad(setup);
    // A setup the road refuses counts as unusable options and returns 2, apart from a road that
    // started and then failed, which returns 1.
    if (road.badSetup) {
        std::fprintf(stderr, "bingo-sim: %s (see --help)\n", road.error.c_str());
        return 2;
    }
    // Printed before the status is checked, so matches finished ahead of a failure are not lost.
    for (const app::MatchOutcome& m : road.matches)
        std::printf("%s\n", app::OutcomeJson(m, o.bot.bot).c_str());
    if (!road.ok) std::fprintf(stderr, "bingo-sim: the road failed: %s\n", road.error.c_str());
    return road.ok ? 0 : 1;
}

}  // namespace

// Registers the options first and ties them together afterwards: get_option throws for a name that
// does not exist yet, so the rules at the end must stay below every registration they mention,
// including those made by the shared helpers.
void AddSimOptions(CLI::App& cli, SimOptions& o) {
    app::AddMatchOptions(cli, o.match);
    app::AddDataOptions(cli, o.data);
    app::AddBotOptions(cli, o.bot, "perfect");
    app::AddEventLogOption(cli, o.events);
    app::AddScreenshotOptions(cli, o.screenshot);
    auto* matches =
        cli.add_option("--matches", o.matches,
                       "Play seeds S ... S+N-1, each on a fresh in-memory store, and print a summary")
            ->check(CLI::Range(1L, SimOptions::MAX_MATCHES));
    cli.add_option("--threads", o.threads, "Threads for --matches (0: one per hardware thread)")
        ->check(CLI::Range(0, SimOptions::MAX_THREADS))
        ->capture_default_str();
    cli.add_flag("--tutorial", o.tutorial,
                 "Let the stored first-play flag decide whether the tutorial opens");
    cli.add_option("--frames", o.frames, "Stop after this many frames (1/60 s of game time each)")
        ->check(CLI::Range(0L, SimOptions::MAX_FRAMES));
    cli.add_option("--max-frames", o.maxFrames, "Frames after which a match counts as stuck")
        ->check(CLI::Range(1L, SimOptions::MAX_FRAMES));
    auto* road =
        cli.add_flag("--road", o.road,
                     "Play the whole road through the shell: title, lobby, the matches, back to the title");
    auto* on =
        cli.add_option("--on", o.on,
                       "Where a bare match plays: core (the match core alone, no views; the idle, perfect "
                       "and human bots, the tutorial seen, ends at the result), app (the whole application) "
                       "or auto (--matches and --report on the core when the bot can play there, else the "
                       "application)")
            ->check(CLI::IsMember({"auto", "core", "app"}))
            ->capture_default_str();
    app::AddServerOption(cli, o.server);
    app::AddRoadOptions(cli, o.roadOptions);
    cli.add_flag(
           "--analytics", o.analytics,
           "With --road: write the analytics events as JSON lines to analytics.jsonl in the data folder")
        ->needs(road);
    auto* replay =
        cli.add_option(
               "--replay", o.replay,
               "Play the match of this event log again from its seed, parameters and inputs; print "
               "its result JSON when every line of the log comes out the same (exit 0), else the first "
               "line that differs (exit 4). --on core replays a log without inputs on the match core")
            ->type_name("LOG")
            ->check(app::NON_EMPTY_PATH);
    // The log supplies the seed, parameters, bot and inputs, so options that would set them again
    // are refused. CLI11 makes an exclusion mutual, which is why each pair is stated only once.
    for (const char* other : {"--matches", "--road", "--events", "--param", "--seed", "--bot", "--bot-seed",
                              "--screenshot", "--frames", "--tutorial", "--data-dir"})
        replay->excludes(cli.get_option(other));
    road->excludes(matches);
    // --on chooses the place for a bare match, while the road needs the shell.
    road->excludes(on);
    cli.get_option("--screenshot")->excludes(on);
    cli.get_option("--events")->excludes(road);
    cli.get_option("--frames")->excludes(road);
    cli.get_option("--tutorial")->excludes(road);
    // --screen only says where the road's picture is taken, so it means nothing without a file to
    // save.
    cli.get_option("--screen")->needs(cli.get_option("--screenshot"));
    // The event log, data folder and screenshot each belong to one match; batch matches run on
    // several threads with stores in memory, so they have no use for a shared one.
    cli.get_option("--events")->excludes(matches);
    cli.get_option("--data-dir")->excludes(matches);
    cli.get_option("--screenshot")->excludes(matches);
    // A batch sums results; a frame cap stops every match before its result.
    cli.get_option("--frames")->excludes(matches);
}

// "core" is taken at its word without asking whether the bot can play there, so WhereBotCannotPlay
// has to be consulted first, as RunSim does. Under "auto" a single match goes to the application,
// and so does a batch with the tutorial or with a bot the core cannot host.
bool PlaysOnCore(const SimOptions& o, const std::string& bot) {
    if (o.on == "core") return true;
    return o.on == "auto" && o.matches > 0 && !o.tutorial && app::PlaysOnCore(bot);
}

app::MatchOutcome PlaySimMatch(const SimOptions& o, const app::HeadlessMatchSetup& setup) {
    return PlaysOnCore(o, setup.session.bot) ? app::PlayCoreMatch(setup) : app::PlayHeadlessMatch(setup);
}

std::string WhereBotCannotPlay(const SimOptions& o, const std::string& bot) {
    // Only a forced core can fail: "auto" falls back to the application, which takes every case
    // refused below.
    if (o.on != "core") return {};
    if (!app::PlaysOnCore(bot))
        return "the bot " + bot +
               " cannot play on the core alone (its taps need the whole screen); use --on app";
    if (o.tutorial) return "the tutorial needs its view; --tutorial plays on the app only";
    return {};
}

// The order matters. A replay ignores the other modes, and a chosen --screen implies the road even
// without --road, so both are settled before the checks that concern bare matches.
int RunSim(const SimOptions& o) {
    if (!o.replay.empty()) return RunReplay(o);
    if (o.road || !o.roadOptions.screen.empty()) return RunRoad(o);
    if (!o.server.url.empty())
        std::fprintf(stderr,
                     "bingo-sim: note: a bare match sends nothing to a server; --server is for --road\n");
    app::PrintGameParamWarnings(o.match.params, "bingo-sim");
    // Checked before any match starts, so a whole batch is not spent on a bot that cannot play.
    if (const std::string why = WhereBotCannotPlay(o, o.bot.bot); !why.empty()) {
        std::fprintf(stderr, "bingo-sim: %s\n", why.c_str());
        return 2;
    }
    return o.matches > 0 ? RunMany(o) : RunOne(o);
}
