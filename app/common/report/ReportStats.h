#pragma once
// The statistics of a report, on plain numbers: a description of a sample, how often one player
// beats another (on the same seeds and on different ones), and how much of the score's variance
// goes with the deal (the seed) and how much with the player (the bot).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace app::report {

struct Description {
    long count = 0;
    double mean = 0;
    double stddev = 0;  // population standard deviation
    double min = 0;
    double max = 0;
    std::vector<double> percentiles;  // nearest rank, for PERCENTILES in order

    static constexpr int PERCENTILES[] = {1, 5, 25, 50, 75, 95, 99};
};

// Sums in the order given, so the same values in the same order give the same bits.
Description Describe(std::vector<double> values);

// Aligned bins of a round width (1, 2 or 5 times a power of ten): the narrowest that covers
// lo .. hi in at most `most` bins. Bin i holds first + i * width up to the next edge.
struct Bins {
    int64_t width = 1;
    int64_t first = 0;
    size_t count = 0;

    size_t Of(int64_t value) const { return static_cast<size_t>((value - first) / width); }
};
Bins RoundBins(int64_t lo, int64_t hi, size_t most);

// Player A against player B on the same seeds (a[i] and b[i] played seed i).
struct PairedBeats {
    long seeds = 0;
    long wins = 0;  // a[i] > b[i]
    long ties = 0;
    long losses = 0;
    double gapMean = 0;    // mean of a[i] - b[i]
    double gapStddev = 0;  // population standard deviation of a[i] - b[i]
};
PairedBeats ComparePaired(const std::vector<double>& a, const std::vector<double>& b);

// Player A against player B on different seeds: over every pair (a match of A, a match of B),
// the share where A scored more and the share of ties (the Mann-Whitney count, by sorting).
struct UnpairedBeats {
    double greater = 0;
    double tie = 0;
};
UnpairedBeats CompareUnpaired(std::vector<double> a, std::vector<double> b);

// scores[s][b]: bot b on seed s, every seed played by every bot (m >= 2 bots, n >= 2 seeds).
//
// Two-way analysis of variance without replication, seeds random (the deal is a draw from every
// deal there is) and bots fixed (the players are the ones we chose): the method-of-moments
// estimates of the unrestricted mixed model
//     score = mean + deal(s) + player(b) + rest(s, b)
// from the mean squares MS_seed, MS_bot and MS_rest:
//     deal variance    = (MS_seed - MS_rest) / m
//     player variance  = (MS_bot - MS_rest) / n * (m - 1) / m   (the bots' means about their mean)
//     rest variance    = MS_rest                                  (interaction, and any noise)
// each raised to 0 when negative, and each share of their sum. With one match per seed and bot,
// how a deal suits one player better than another cannot be told from chance in the play of
// a random bot: both are the rest.
struct VarianceShares {
    long seeds = 0;
    long bots = 0;
    double dealVariance = 0;
    double playerVariance = 0;
    double restVariance = 0;
    double deal = 0;  // shares, together 1 (all 0 when every score is the same)
    double player = 0;
    double rest = 0;
};
VarianceShares DecomposeVariance(const std::vector<std::vector<double>>& scores);

}  // namespace app::report
