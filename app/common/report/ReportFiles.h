#pragma once
// A report's folder: plan.json (what the batch plays), rows.jsonl and rows.csv (one row per match),
// summary.json, the plots (*.svg), index.html, and run.json (which shards it holds, how long they
// took). Everything but run.json is computed from the plan and the rows alone, so reports of the
// shards of a batch merge into the same files as one run of the whole batch.
#include <filesystem>
#include <string>
#include <vector>

#include "app/common/report/ReportRow.h"

namespace app::report {

struct ShardRun {
    long shard = 1;
    long matches = 0;
    int threads = 0;
    double seconds = 0;
    double cpuSeconds = 0;
};

struct ReportData {
    ReportPlan plan;
    long shardCount = 1;
    std::vector<ShardRun> runs;   // one per shard held, by shard
    std::vector<ReportRow> rows;  // in row order
};

// Writes every file into the folder (made when missing). Throws std::runtime_error when a file
// cannot be written.
void WriteReport(const std::filesystem::path& folder, const ReportData& data);
// plan.json, run.json and rows.jsonl of a report folder. Throws std::runtime_error.
ReportData ReadReport(const std::filesystem::path& folder);
// Joins reports of shards of one plan. Throws std::runtime_error when the plans differ, a shard is
// given twice or a match has two rows. `missing` gets the shards of the plan none of them holds.
ReportData MergeReports(const std::vector<ReportData>& parts, std::vector<long>& missing);

}  // namespace app::report
