/*
 * Computes statistics on plain vectors of numbers, with no knowledge of plans or rows. Describe
 * and ComparePaired share the helpers for mean and deviation, while DecomposeVariance checks its
 * grid before TwoWaySums does the sums. Samples that are empty or too small leave the results at
 * zero; sizes that do not fit together throw std::invalid_argument.
 */
#include "app/common/report/ReportStats.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace app::report {

namespace {

// The rank counts from 1: for 10 values the 25th percentile is ceil(2.5), the third value. The
// sample must be sorted and not empty, since clamp needs an upper bound of at least 1.
double NearestRank(const std::vector<double>& sorted, int percent) {
    const auto n = static_cast<double>(sorted.size());
    auto rank = static_cast<size_t>(std::ceil(static_cast<double>(percent) / 100.0 * n));
    rank = std::clamp<size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// mean must be that of the same values. The divisor is n, not n - 1: 2 and 4 give a deviation of
// 1.
double PopulationStddev(const std::vector<double>& values, double mean) {
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    return values.empty() ? 0 : std::sqrt(squares / static_cast<double>(values.size()));
}

struct SumsOfSquares {
    double seed = 0;
    double bot = 0;
    double rest = 0;
};

// For the grid {1, 3}, {5, 7} the seed means are 2 and 6, the bot means 3 and 5 and the grand mean
// 4. That gives 16 for seed, 4 for bot and 0 for rest, as the bots differ by 2 on both seeds.
SumsOfSquares TwoWaySums(const std::vector<std::vector<double>>& y, size_t n, size_t m) {
    std::vector<double> seedMeans(n, 0), botMeans(m, 0);
    double grand = 0;
    for (size_t s = 0; s < n; ++s)
        for (size_t b = 0; b < m; ++b) {
            seedMeans[s] += y[s][b] / static_cast<double>(m);
            botMeans[b] += y[s][b] / static_cast<double>(n);
            grand += y[s][b];
        }
    grand /= static_cast<double>(n * m);
    SumsOfSquares ss;
    for (double v : seedMeans) ss.seed += static_cast<double>(m) * (v - grand) * (v - grand);
    for (double v : botMeans) ss.bot += static_cast<double>(n) * (v - grand) * (v - grand);
    for (size_t s = 0; s < n; ++s)
        for (size_t b = 0; b < m; ++b) {
            const double r = y[s][b] - seedMeans[s] - botMeans[b] + grand;
            ss.rest += r * r;
        }
    return ss;
}

}  // namespace

Bins RoundBins(int64_t lo, int64_t hi, size_t most) {
    // Integer division truncates toward zero, so a negative value with a remainder needs one more
    // step down: -7 at width 5 gives -10, not -5.
    const auto floorTo = [](int64_t v, int64_t w) { return (v / w - (v % w != 0 && v < 0 ? 1 : 0)) * w; };
    // For 3 to 97 in at most 10 bins, width 5 needs 20 bins and width 10 needs 10, so the result
    // starts at 0 with width 10. The loop ends only when a width fits. Zero is an edge at every
    // width, so a range from below zero up to zero or more needs most to be at least 2.
    for (int64_t power = 1;; power *= 10)
        for (int64_t step : {1, 2, 5}) {
            const int64_t width = step * power;
            const auto count = static_cast<size_t>((floorTo(hi, width) - floorTo(lo, width)) / width + 1);
            if (count <= most) return {width, floorTo(lo, width), count};
        }
}

Description Describe(std::vector<double> values) {
    Description d;
    d.count = static_cast<long>(values.size());
    // Percentiles stay empty here, so callers must look at count before indexing them.
    if (values.empty()) return d;
    d.mean = Mean(values);
    d.stddev = PopulationStddev(values, d.mean);
    // Sorting waits until after the sums, whose last bits depend on the order of the values.
    std::sort(values.begin(), values.end());
    d.min = values.front();
    d.max = values.back();
    for (int p : Description::PERCENTILES) d.percentiles.push_back(NearestRank(values, p));
    return d;
}

PairedBeats ComparePaired(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size())
        throw std::invalid_argument("ComparePaired: the players played different seeds");
    PairedBeats p;
    p.seeds = static_cast<long>(a.size());
    std::vector<double> gaps;
    gaps.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] > b[i])
            ++p.wins;
        else if (a[i] < b[i])
            ++p.losses;
        else
            ++p.ties;
        gaps.push_back(a[i] - b[i]);
    }
    p.gapMean = Mean(gaps);
    p.gapStddev = PopulationStddev(gaps, p.gapMean);
    return p;
}

UnpairedBeats CompareUnpaired(std::vector<double> a, std::vector<double> b) {
    UnpairedBeats u;
    if (a.empty() || b.empty()) return u;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    // For each value of A: the matches of B below it, and those equal to it.
    double greater = 0, equal = 0;
    // below need not move back, because a is sorted too. For a = {1, 3} and b = {1, 2}, the 1 has
    // none below and one equal and the 3 has two below, so greater is 2 / 4 and tie is 1 / 4.
    size_t below = 0;
    for (double v : a) {
        while (below < b.size() && b[below] < v) ++below;
        // Starts at below for each value, so that equal values of A count the same ties again.
        size_t upTo = below;
        while (upTo < b.size() && b[upTo] == v) ++upTo;
        greater += static_cast<double>(below);
        equal += static_cast<double>(upTo - below);
    }
    const double pairs = static_cast<double>(a.size()) * static_cast<double>(b.size());
    u.greater = greater / pairs;
    u.tie = equal / pairs;
    return u;
}

VarianceShares DecomposeVariance(const std::vector<std::vector<double>>& scores) {
    VarianceShares v;
    const size_t n = scores.size();
    const size_t m = n == 0 ? 0 : scores.front().size();
    v.seeds = static_cast<long>(n);
    v.bots = static_cast<long>(m);
    // One seed or one bot would make a divisor below zero; the two counts are already filled in.
    if (n < 2 || m < 2) return v;
    for (const auto& row : scores)
        if (row.size() != m) throw std::invalid_argument("DecomposeVariance: every seed needs every bot");
    const SumsOfSquares ss = TwoWaySums(scores, n, m);
    const auto nd = static_cast<double>(n), md = static_cast<double>(m);
    const double msSeed = ss.seed / (nd - 1), msBot = ss.bot / (md - 1),
                 msRest = ss.rest / ((nd - 1) * (md - 1));
    // The example grid in TwoWaySums has mean squares of 16, 4 and 0, so the deal variance is 16 /
    // 2 = 8 and the player variance 4 / 2 * 1 / 2 = 1.
    v.dealVariance = std::max(0.0, (msSeed - msRest) / md);
    v.playerVariance = std::max(0.0, (msBot - msRest) / nd * (md - 1) / md);
    v.restVariance = msRest;
    const double sum = v.dealVariance + v.playerVariance + v.restVariance;
    if (sum > 0) {
        v.deal = v.dealVariance / sum;
        v.player = v.playerVariance / sum;
        v.rest = v.restVariance / sum;
    }
    return v;
}

}  // namespace app::report
