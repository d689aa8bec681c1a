/*
 * Saves a report as a folder, loads it back and joins the reports of several shards. Writing
 * derives the summary, plots and page from the plan and rows; reading takes only the plan, run and
 * JSON row files, so the derived files can be made again from those. Reading and merging both sort
 * the rows and then check them for duplicates, in that order, because the check compares
 * neighbours only. Failures surface as std::runtime_error.
 */
#include "app/common/report/ReportFiles.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "app/common/report/ReportHtml.h"
#include "app/common/report/ReportPlots.h"
#include "app/common/report/ReportSummary.h"
#include "platform/core/FileIo.h"

namespace app::report {

using nlohmann::ordered_json;

namespace {

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    if (const std::optional<std::string> error = platform::WriteWholeFile(file, text))
        throw std::runtime_error(*error);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::optional<std::string> text = platform::ReadWholeFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return std::move(*text);
}

// The "shards" list repeats the numbers found in "runs" for whoever reads the file; ParseRuns
// ignores it, so "of" and "runs" are what must stay in step with the parser.
std::string RunJson(const ReportData& data) {
    ordered_json runs = ordered_json::array();
    std::vector<long> shards;
    for (const ShardRun& r : data.runs) {
        shards.push_back(r.shard);
        runs.push_back({{"shard", r.shard},
                        {"matches", r.matches},
                        {"threads", r.threads},
                        {"seconds", r.seconds},
                        {"cpu_seconds", r.cpuSeconds}});
    }
    return ordered_json{{"of", data.shardCount}, {"shards", shards}, {"runs", runs}}.dump(1) + "\n";
}

// Appends to data.runs, so the caller passes data without runs. Bad syntax, a missing key and a
// wrong type all arrive as the one JSON exception type and leave as std::runtime_error.
void ParseRuns(const std::string& text, ReportData& data) {
    try {
        const auto j = ordered_json::parse(text);
        data.shardCount = j.at("of").get<long>();
        for (const auto& r : j.at("runs"))
            data.runs.push_back({r.at("shard").get<long>(), r.at("matches").get<long>(),
                                 r.at("threads").get<int>(), r.at("seconds").get<double>(),
                                 r.at("cpu_seconds").get<double>()});
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("not a report's run.json: ") + e.what());
    }
}

void WriteRows(const std::filesystem::path& folder, const ReportData& data) {
    std::string csv = CsvHeader() + "\n", jsonl;
    for (const ReportRow& row : data.rows) {
        csv += CsvLine(data.plan, row) + "\n";
        jsonl += RowJson(data.plan, row) + "\n";
    }
    WriteFile(folder / "rows.csv", csv);
    WriteFile(folder / "rows.jsonl", jsonl);
}

// Needs rows sorted by RowOrder. In sorted rows a neighbour that does not come strictly before the
// next one is equal to it, which means the same setting, bot and seed twice.
void CheckUnique(const std::vector<ReportRow>& rows) {
    for (size_t i = 1; i < rows.size(); ++i)
        if (!RowOrder(rows[i - 1], rows[i]))
            throw std::runtime_error("two rows of seed " + std::to_string(rows[i].outcome.seed) +
                                     " of the same bot and setting");
}

}  // namespace

void WriteReport(const std::filesystem::path& folder, const ReportData& data) {
    std::error_code ec;
    // A folder that exists already is no error here; its files of the same names are written anew.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw std::runtime_error("cannot make the report folder " + folder.string() + ": " + ec.message());
    WriteFile(folder / "plan.json", PlanJson(data.plan) + "\n");
    WriteFile(folder / "run.json", RunJson(data));
    WriteRows(folder, data);
    const ReportSummary summary = Summarise(data.plan, data.rows);
    WriteFile(folder / "summary.json", SummaryJson(summary) + "\n");
    const auto figures = MakeFigures(summary, data.rows);
    for (const ReportFigure& f : figures) WriteFile(folder / f.file, f.svg);
    WriteFile(folder / "index.html", IndexHtml(summary, figures));
}

ReportData ReadReport(const std::filesystem::path& folder) {
    ReportData data;
    data.plan = ParsePlanJson(ReadFile(folder / "plan.json"));
    // Runs before the rows are parsed, since rows name their bot and setting and a repeated name
    // would not tell which one is meant.
    CheckPlan(data.plan);
    ParseRuns(ReadFile(folder / "run.json"), data);
    std::istringstream rows(ReadFile(folder / "rows.jsonl"));
    for (std::string line; std::getline(rows, line);)
        if (!line.empty()) data.rows.push_back(ParseRowJson(data.plan, line));
    std::sort(data.rows.begin(), data.rows.end(), RowOrder);
    CheckUnique(data.rows);
    return data;
}

// Gathers all runs and rows first, then sorts and checks them. Absent shards do not fail the
// merge: they are reported through `missing`, which is left untouched if an exception is thrown
// earlier.
ReportData MergeReports(const std::vector<ReportData>& parts, std::vector<long>& missing) {
    if (parts.empty()) throw std::runtime_error("nothing to merge");
    ReportData merged;
    merged.plan = parts.front().plan;
    merged.shardCount = parts.front().shardCount;
    for (const ReportData& part : parts) {
        // Rows hold indices into the plan's bots and settings, so they can be joined unchanged
        // only when the plans are equal, order included.
        if (!(part.plan == merged.plan))
            throw std::runtime_error("the reports are of different batches (plan.json differs)");
        if (part.shardCount != merged.shardCount)
            throw std::runtime_error("the reports split the batch differently");
        merged.runs.insert(merged.runs.end(), part.runs.begin(), part.runs.end());
        merged.rows.insert(merged.rows.end(), part.rows.begin(), part.rows.end());
    }
    std::sort(merged.runs.begin(), merged.runs.end(),
              [](const ShardRun& a, const ShardRun& b) { return a.shard < b.shard; });
    // Checked before the rows, so a shard passed twice is named as such instead of showing up as a
    // duplicate seed.
    for (size_t i = 1; i < merged.runs.size(); ++i)
        if (merged.runs[i].shard == merged.runs[i - 1].shard)
            throw std::runtime_error("shard " + std::to_string(merged.runs[i].shard) + " is given twice");
    std::sort(merged.rows.begin(), merged.rows.end(), RowOrder);
    CheckUnique(merged.rows);
    missing.clear();
    // One pass is enough because the runs are sorted and unique. With 4 shards and runs 1 and 3,
    // `next` advances at 1 and 3, while 2 and 4 go to `missing`.
    size_t next = 0;
    for (long shard = 1; shard <= merged.shardCount; ++shard) {
        if (next < merged.runs.size() && merged.runs[next].shard == shard)
            ++next;
        else
            missing.push_back(shard);
    }
    return merged;
}

}  // namespace app::report
