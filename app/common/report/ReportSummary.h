#pragma once
// The figures of a report, computed from its rows alone: per setting and bot the distribution of
// the total and of each part, play time, end reasons, the means of the counts and the seeds of the
// outliers; per setting how the bots fare against each other on the same seeds and the share of
// the variance that goes with the deal and with the player.
#include <map>
#include <string>
#include <vector>

#include "app/common/report/ReportRow.h"
#include "app/common/report/ReportStats.h"

namespace app::report {

struct CellSummary {
    size_t setting = 0;
    size_t bot = 0;
    long matches = 0;  // played to their end
    long failed = 0;
    Description total;
    Description playTime;
    std::map<std::string, Description> parts;  // SCORE_PARTS
    std::map<std::string, double> countMeans;  // balls, marks, ... fever_seconds
    std::map<std::string, long> endReasons;
    std::vector<uint64_t> lowestSeeds;   // lowest totals first
    std::vector<uint64_t> highestSeeds;  // highest totals first
    std::vector<long> histogram;         // on its setting's bins

    static constexpr size_t OUTLIERS = 5;
};

struct PairSummary {
    size_t a = 0;  // bot indices
    size_t b = 0;
    PairedBeats paired;      // on the seeds both played to their end
    UnpairedBeats unpaired;  // every match of A against every match of B
};

struct SettingSummary {
    Bins bins;                       // of the totals of every bot, so the bots' histograms align
    std::vector<PairSummary> pairs;  // every ordered pair of distinct bots
    VarianceShares variance;         // over the seeds every bot played to their end
};

struct ReportSummary {
    ReportPlan plan;
    long rows = 0;
    long failed = 0;
    std::vector<CellSummary> cells;  // setting, then bot
    std::vector<SettingSummary> settings;
    std::vector<ReportRow> failures;  // the first few

    const CellSummary& Cell(size_t setting, size_t bot) const {
        return cells[setting * plan.bots.size() + bot];
    }
    static constexpr size_t MAX_FAILURES_LISTED = 10;
    static constexpr size_t HISTOGRAM_BINS = 40;
};

// Rows in row order (see RowOrder).
ReportSummary Summarise(const ReportPlan& plan, const std::vector<ReportRow>& rows);
std::string SummaryJson(const ReportSummary& summary);

}  // namespace app::report
