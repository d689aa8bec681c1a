/*
 * Reduces the outcomes of a batch to statistics and writes them, or a single match, as JSON text.
 * Summarise makes one pass that sets failed matches aside and collects the totals of the rest,
 * then derives the histogram and the total's statistics from that list. SummaryJson formats what
 * Summarise stored, while OutcomeJson works straight from one outcome. The ordered JSON type keeps
 * keys in insertion order, so the order of the assignments is the order of the output.
 */
#include "app/common/BatchSummary.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace app {

using nlohmann::ordered_json;

namespace {

// Needs a sorted, non-empty list. For 10 values and percent 25 the rank is ceil(2.5) = 3, so the
// third smallest is returned: a value from the list, not an interpolation.
int32_t NearestRank(const std::vector<int32_t>& sorted, int percent) {
    const auto n = static_cast<double>(sorted.size());
    auto rank = static_cast<size_t>(std::ceil(static_cast<double>(percent) / 100.0 * n));
    rank = std::clamp<size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

// Integer division truncates towards zero, so a negative value with a remainder needs one step
// further down: -7 with width 5 has quotient -1, which is corrected to -2 and gives -10. The width
// must be positive.
int64_t FloorToMultiple(int64_t value, int64_t width) {
    const int64_t q = value / width;
    return (value % width != 0 && value < 0 ? q - 1 : q) * width;
}

ordered_json ScoreJson(const FinalScore& s) {
    ordered_json j;
    j["marking"] = s.marking;
    j["speed"] = s.speed;
    j["luck"] = s.luck;
    j["bingo"] = s.bingo;
    j["coverallTime"] = s.coverAllTime;
    j["penalty"] = s.penalty;
    j["total"] = s.total;
    j["playTime"] = s.playTime;
    return j;
}

double Rate(double count, double seconds) {
    return seconds > 0 ? count / seconds : 0.0;
}

}  // namespace

// Takes the totals by value because it sorts them. An empty list returns early with zeros and no
// percentiles, before the divisions and NearestRank, which need at least one value.
TotalStats ComputeTotalStats(std::vector<int32_t> totals) {
    TotalStats stats;
    stats.count = static_cast<long>(totals.size());
    if (totals.empty()) return stats;
    std::sort(totals.begin(), totals.end());
    double sum = 0;
    for (int32_t t : totals) sum += t;
    stats.mean = sum / static_cast<double>(totals.size());
    double squares = 0;
    for (int32_t t : totals) squares += (t - stats.mean) * (t - stats.mean);
    stats.stddev = std::sqrt(squares / static_cast<double>(totals.size()));
    stats.min = totals.front();
    stats.max = totals.back();
    for (int p : TotalStats::PERCENTILES) stats.percentiles.push_back(NearestRank(totals, p));
    return stats;
}

int32_t RoundBinWidth(int64_t lo, int64_t hi) {
    // Tries 1, 2, 5, 10, 20, 50 and so on. From 0 to 1000, width 50 needs 1000 / 50 + 1 = 21 bins,
    // one too many, so the answer is 100 with 11 bins.
    for (int64_t power = 1;; power *= 10) {
        for (int64_t step : {1, 2, 5}) {
            const int64_t width = step * power;
            if ((FloorToMultiple(hi, width) - FloorToMultiple(lo, width)) / width + 1 <= Histogram::MAX_BINS)
                return static_cast<int32_t>(width);
        }
    }
}

Histogram ComputeHistogram(const std::vector<int32_t>& totals) {
    Histogram h;
    if (totals.empty()) return h;
    const auto [lo, hi] = std::minmax_element(totals.begin(), totals.end());
    h.binWidth = RoundBinWidth(*lo, *hi);
    const int64_t first = FloorToMultiple(*lo, h.binWidth);
    h.firstBin = static_cast<int32_t>(first);
    // With totals from -7 to 13 the width is 2 and the first edge -8, which makes (13 + 8) / 2 + 1
    // = 11 bins.
    h.counts.assign(static_cast<size_t>((static_cast<int64_t>(*hi) - first) / h.binWidth + 1), 0);
    // No total lies below first, so the truncating division finds the right bin.
    for (int32_t t : totals) ++h.counts[static_cast<size_t>((t - first) / h.binWidth)];
    return h;
}

BatchSummary Summarise(const BatchResult& batch) {
    BatchSummary s;
    s.firstSeed = batch.firstSeed;
    s.matches = static_cast<long>(batch.outcomes.size());
    s.threads = batch.threads;
    s.wallSeconds = batch.wallSeconds;
    s.cpuSeconds = batch.cpuSeconds;
    std::vector<int32_t> totals;
    totals.reserve(batch.outcomes.size());
    std::map<std::string, double> partSums;
    for (const auto& o : batch.outcomes) {
        if (!o.ok) {
            // A failed match still counts in matches, but adds nothing to the totals, part sums or
            // end reasons.
            ++s.failed;
            if (s.failures.size() < BatchSummary::MAX_FAILURES_LISTED) s.failures.push_back(o);
            continue;
        }
        totals.push_back(o.score.total);
        ++s.endReasons[o.endReason];
        partSums["marking"] += o.score.marking;
        partSums["speed"] += o.score.speed;
        partSums["luck"] += o.score.luck;
        partSums["bingo"] += o.score.bingo;
        partSums["coverallTime"] += o.score.coverAllTime;
        partSums["penalty"] += o.score.penalty;
    }
    // partSums has entries only if at least one match succeeded, so the divisor is not zero here;
    // without a success partMeans stays empty.
    for (auto& [name, sum] : partSums) s.partMeans[name] = sum / static_cast<double>(totals.size());
    s.histogram = ComputeHistogram(totals);
    // Moves totals away, so the histogram has to be computed first.
    s.total = ComputeTotalStats(std::move(totals));
    return s;
}

std::string SummaryJson(const BatchSummary& s) {
    ordered_json j;
    j["matches"] = s.matches;
    j["first_seed"] = s.firstSeed;
    j["threads"] = s.threads;
    j["failed"] = s.failed;
    ordered_json total;
    total["mean"] = s.total.mean;
    total["stddev"] = s.total.stddev;
    total["min"] = s.total.min;
    for (size_t i = 0; i < s.total.percentiles.size() && i < std::size(TotalStats::PERCENTILES); ++i) {
        std::string key(1, 'p');
        key += std::to_string(TotalStats::PERCENTILES[i]);
        total[key] = s.total.percentiles[i];
    }
    total["max"] = s.total.max;
    j["total"] = total;
    ordered_json parts = ordered_json::object();
    // Walking the map would give alphabetical order; this list sets the output order and leaves
    // out parts without a mean.
    for (const char* name : {"marking", "speed", "luck", "bingo", "coverallTime", "penalty"}) {
        auto it = s.partMeans.find(name);
        if (it != s.partMeans.end()) parts[name] = it->second;
    }
    j["part_means"] = parts;
    ordered_json bins = ordered_json::array();
    for (size_t i = 0; i < s.histogram.counts.size(); ++i)
        bins.push_back({{"from", s.histogram.firstBin + static_cast<int64_t>(i) * s.histogram.binWidth},
                        {"count", s.histogram.counts[i]}});
    j["histogram"] = {{"bin_width", s.histogram.binWidth}, {"bins", bins}};
    ordered_json reasons = ordered_json::object();
    // Starts these endings at 0 so they appear even when no match ended that way; other reasons
    // are added after them.
    for (const char* name : {"timeover", "cleared", "quit"}) reasons[name] = 0;
    for (const auto& [name, count] : s.endReasons) reasons[name] = count;
    j["end_reasons"] = reasons;
    if (!s.failures.empty()) {
        ordered_json failures = ordered_json::array();
        for (const auto& f : s.failures) failures.push_back({{"seed", f.seed}, {"error", f.error}});
        j["failures"] = failures;
    }
    j["seconds"] = s.wallSeconds;
    j["cpu_seconds"] = s.cpuSeconds;
    j["matches_per_second"] = Rate(static_cast<double>(s.matches), s.wallSeconds);
    j["matches_per_cpu_second"] = Rate(static_cast<double>(s.matches), s.cpuSeconds);
    return j.dump();
}

std::string OutcomeJson(const MatchOutcome& o, const std::string& bot) {
    ordered_json j;
    j["seed"] = o.seed;
    j["bot"] = bot;
    j["ok"] = o.ok;
    if (!o.ok) j["error"] = o.error;
    j["end"] = o.endReason;
    j["result"] = ScoreJson(o.score);
    j["frames"] = o.frames;
    // An outcome without a deal gets none of the receipt fields, rather than empty ones.
    if (!o.receipt.deal.empty()) {
        ordered_json params = ordered_json::object();
        for (const auto& [name, value] : o.receipt.params) params[name] = value;
        j["params"] = params;
        j["version"] = o.receipt.version;
        j["deal"] = o.receipt.deal;
        j["balls"] = o.receipt.balls;
    }
    return j.dump();
}

}  // namespace app
