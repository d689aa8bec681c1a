/*
 * Plays a grid of settings, bots and seeds as headless matches and writes the outcome as a report
 * folder, or joins the reports of several shards into one. RunReport is the entry: it chooses
 * between Play and Merge and turns exceptions from either into exit code 2. Play builds a plan,
 * checks that its bots can play, runs its shard and writes the data. AddReportOptions has CLI11
 * reject malformed texts and conflicting flags beforehand, which the later code depends on.
 */
#include "app/bingo-sim/ReportMode.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/bingo-sim/SimMode.h"
#include "app/common/CommandLine.h"
#include "app/common/HeadlessMatch.h"
#include "app/common/report/ProgressMeter.h"
#include "app/common/report/ReportBatch.h"
#include "game/shell/lobby/LobbyTournaments.h"
#include "platform/scene/Resources.h"

namespace {

using namespace app::report;

// Follows CLI11's validator convention: an empty string accepts the value, any other is the error
// text shown to the user.
std::string CheckSweep(const std::string& text) {
    return ParseSweep(text) ? std::string() : "expected NAME=V1,V2,..., got \"" + text + "\"";
}

std::string CheckShard(const std::string& text) {
    return ParseShard(text) ? std::string() : "expected I/N with 1 <= I <= N, got \"" + text + "\"";
}

std::vector<ReportSetting> LobbySettings() {
    const LobbyTournamentsLoad load = LobbyTournaments::LoadFolder(platform::Resources::AssetRoot());
    // Load errors are printed as notes and the tournaments that did load are still used, so one
    // bad entry does not stop the report.
    for (const auto& error : load.errors) std::fprintf(stderr, "bingo-sim: note: %s\n", error.c_str());
    std::vector<ReportSetting> settings;
    for (const LobbyTournament& t : load.tournaments) {
        // In the order the game reads them, as the lobby hands them over.
        const auto params = t.GameParams();
        settings.push_back({t.name,
                            {{"CardCount", params.at("CardCount")},
                             {"PlayTime", params.at("PlayTime")},
                             {"BingoBallTime", params.at("BingoBallTime")}}});
    }
    return settings;
}

ReportPlan MakePlan(const SimOptions& sim, const ReportOptions& o) {
    ReportPlan plan;
    plan.firstSeed = sim.match.seed;
    plan.matches = sim.matches;
    // Without --bots the list holds the single bot of the ordinary match options, so the later
    // code can loop over bots in both cases.
    plan.bots = o.bots.empty() ? std::vector<std::string>{sim.bot.bot} : o.bots;
    if (o.lobby) {
        plan.settings = LobbySettings();
    } else {
        std::vector<Sweep> sweeps;
        // The dereference is valid because CheckSweep has already accepted the same text during
        // option parsing; a sweep from another source would need its own check.
        for (const auto& text : o.sweeps) sweeps.push_back(*ParseSweep(text));
        plan.settings = ExpandSweeps(sim.match.params, sweeps);
    }
    // Runs last, once seeds, bots and settings are all in place.
    CheckPlan(plan);
    return plan;
}

int Merge(const ReportOptions& o) {
    std::vector<ReportData> parts;
    for (const auto& folder : o.merge) parts.push_back(ReadReport(folder));
    std::vector<long> missing;
    // MergeReports fills missing with the shard numbers it did not find. They are reported as
    // notes while the merge goes on, so a partial set still gives a report and exit code 0.
    const ReportData merged = MergeReports(parts, missing);
    for (long shard : missing)
        std::fprintf(stderr, "bingo-sim: note: shard %ld of %ld is not among the merged reports\n", shard,
                     merged.shardCount);
    WriteReport(o.folder, merged);
    std::fprintf(stderr, "bingo-sim: merged %zu reports (%zu rows) into %s\n", parts.size(),
                 merged.rows.size(), o.folder.c_str());
    return 0;
}

int Play(const SimOptions& sim, const ReportOptions& o) {
    const ReportPlan plan = MakePlan(sim, o);
    // All bots are tried before the first match, so a bot that can't play ends the run at once
    // rather than partway through a long batch.
    for (const std::string& bot : plan.bots) {
        if (const std::string why = WhereBotCannotPlay(sim, bot); !why.empty()) {
            std::fprintf(stderr, "bingo-sim: %s\n", why.c_str());
            return 2;
        }
    }
    for (const ReportSetting& setting : plan.settings)
        app::PrintGameParamWarnings(setting.params, "bingo-sim");
    // No --shard leaves a default Shard; otherwise CheckShard has already proved that the text
    // parses.
    const Shard shard = o.shard.empty() ? Shard{} : *ParseShard(o.shard);
    ProgressMeter meter(stderr, IsTerminal(stderr), "bingo-sim");
    const ReportData data = PlayReportShard(
        plan, shard, sim.threads,
        [&sim](const ReportSetting& setting, const std::string& bot, uint64_t seed) {
            // A fresh setup is built for each match and belongs to that call. The plan's
            // parameters and bot are assigned after SimMatchSetup so that they replace whatever it
            // took from sim. The lambda holds sim by reference, which is sound as sim outlives the
            // PlayReportShard call.
            app::HeadlessMatchSetup setup = SimMatchSetup(sim, seed);
            setup.session.params = setting.params;
            setup.session.bot = bot;
            return PlaySimMatch(sim, setup);
        },
        [&meter](long done, long count) { meter.Tick(done, count); });
    meter.Finish(static_cast<long>(data.rows.size()));
    // Written before the failures are looked at, so a batch with failed matches still leaves its
    // report on disk.
    WriteReport(o.folder, data);
    long failed = 0;
    for (const ReportRow& row : data.rows) {
        if (row.outcome.ok) continue;
        // All failures are counted but the first ten are printed: 25 failed rows give ten lines on
        // stderr and "failed":25 in the JSON.
        if (++failed <= 10)
            std::fprintf(stderr, "bingo-sim: %s, %s, seed %llu: %s\n",
                         plan.settings[row.setting].label.c_str(), plan.bots[row.bot].c_str(),
                         static_cast<unsigned long long>(row.outcome.seed), row.outcome.error.c_str());
    }
    std::printf("{\"report\":\"%s\",\"rows\":%zu,\"failed\":%ld}\n", o.folder.c_str(), data.rows.size(),
                failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace

// CLI11's get_option throws for an unknown name, so --param and --matches must be registered on
// cli before this is called. The --shard option is added here ahead of --merge for the same
// reason.
void AddReportOptions(CLI::App& cli, ReportOptions& o) {
    auto* report = cli.add_option("--report", o.folder,
                                  "With --matches: write a balancing report into DIR (rows.csv, rows.jsonl, "
                                  "summary.json, plots, index.html); with --merge: the merged report")
                       ->type_name("DIR");
    cli.add_option("--bots", o.bots,
                   "With --report: every bot of the list plays the same seeds (perfect,human)")
        ->delimiter(',')
        ->check(CLI::IsMember({"idle", "perfect", "human", "monkey"}))
        ->needs(report);
    auto* sweep =
        cli.add_option("--sweep", o.sweeps,
                       "With --report: NAME=V1,V2,... plays each value; several sweeps play their grid")
            ->check(CheckSweep, "NAME=V1,V2,...")
            ->needs(report);
    cli.add_flag("--lobby", o.lobby, "With --report: play each tournament of the lobby as a setting")
        ->needs(report)
        ->excludes(sweep)
        ->excludes(cli.get_option("--param"));
    cli.add_option("--shard", o.shard,
                   "With --report: play only the I-th of N parts of the seeds (1 <= I <= N)")
        ->check(CheckShard, "I/N")
        ->needs(report);
    cli.add_option("--merge", o.merge, "Join the reports of shards of one batch into the --report folder")
        ->type_name("DIR...")
        ->needs(report)
        ->excludes(cli.get_option("--shard"))
        ->excludes(cli.get_option("--matches"));
}

bool ReportRequested(const ReportOptions& o) {
    return !o.folder.empty();
}

int RunReport(const SimOptions& sim, const ReportOptions& o) {
    // Option parsing lets --report stand alone, so the lack of both a match count and a merge list
    // is caught here.
    if (o.merge.empty() && sim.matches <= 0) {
        std::fprintf(stderr, "bingo-sim: --report needs --matches N (or --merge DIR...)\n");
        return 2;
    }
    try {
        return o.merge.empty() ? Play(sim, o) : Merge(o);
    } catch (const std::exception& e) {
        // Covers what planning, playing, reading and writing throw as standard exceptions, so the
        // user gets one line on stderr and exit code 2, apart from the 1 that Play returns for
        // failed matches.
        std::fprintf(stderr, "bingo-sim: %s\n", e.what());
        return 2;
    }
}
