#pragma once
// bingo-sim's balancing reports: a batch of every bot of a list on the same seeds, over a grid of
// parameter sweeps or the lobby's tournaments, written to a folder (rows, summary, plots,
// index.html); a shard of such a batch; and the merge of the shards' folders into one report.
#include <string>
#include <vector>

namespace CLI {
class App;
}

struct SimOptions;

struct ReportOptions {
    std::string folder;               // --report: empty, no report
    std::vector<std::string> bots;    // --bots (comma list); empty: --bot alone
    std::vector<std::string> sweeps;  // --sweep NAME=V1,V2,...
    bool lobby = false;               // --lobby: the lobby's tournaments as the settings
    std::string shard;                // --shard I/N
    std::vector<std::string> merge;   // --merge DIR...
};

void AddReportOptions(CLI::App& app, ReportOptions& options);
bool ReportRequested(const ReportOptions& options);
// Exit status as RunSim's.
int RunReport(const SimOptions& sim, const ReportOptions& options);
