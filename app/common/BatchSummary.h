#pragma once
// The summary of a batch of matches: the distribution of totals (mean, spread, percentiles and a
// histogram), the mean of each score part, how the matches ended and how fast they ran.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/common/BatchRunner.h"

namespace app {

struct Histogram {
    int32_t binWidth = 0;  // a round width (1, 2 or 5 times a power of ten), at most MAX_BINS bins
    int32_t firstBin = 0;  // lower edge of bin 0, a multiple of the width
    std::vector<long> counts;

    static constexpr int MAX_BINS = 20;
};

struct TotalStats {
    long count = 0;
    double mean = 0;
    double stddev = 0;  // population standard deviation
    int32_t min = 0;
    int32_t max = 0;
    // Nearest-rank percentiles for PERCENTILES, in that order.
    std::vector<int32_t> percentiles;

    static constexpr int PERCENTILES[] = {5, 25, 50, 75, 95, 99};
};

struct BatchSummary {
    uint64_t firstSeed = 0;
    long matches = 0;
    long failed = 0;
    int threads = 0;
    TotalStats total;
    Histogram histogram;
    std::map<std::string, double> partMeans;  // marking, speed, luck, bingo, coverallTime, penalty
    std::map<std::string, long> endReasons;
    std::vector<MatchOutcome> failures;  // the first few
    double wallSeconds = 0;
    double cpuSeconds = 0;

    static constexpr size_t MAX_FAILURES_LISTED = 10;
};

TotalStats ComputeTotalStats(std::vector<int32_t> totals);
Histogram ComputeHistogram(const std::vector<int32_t>& totals);
// The smallest round width whose aligned bins from lo to hi are at most MAX_BINS.
int32_t RoundBinWidth(int64_t lo, int64_t hi);
BatchSummary Summarise(const BatchResult& batch);

// One JSON object (one line).
std::string SummaryJson(const BatchSummary& summary);
// One match's result as one JSON object (one line).
std::string OutcomeJson(const MatchOutcome& outcome, const std::string& bot);

}  // namespace app
