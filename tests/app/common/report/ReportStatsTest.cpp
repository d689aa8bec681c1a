// The report's statistics on made-up numbers whose answers are known.
#include <gtest/gtest.h>

#include <cmath>

#include "app/common/report/ReportStats.h"

namespace app::report {
namespace {

TEST(ReportStats, DescribesASample) {
    std::vector<double> values;
    for (int i = 100; i >= 1; --i) values.push_back(i);  // 1 .. 100, given backwards
    const Description d = Describe(values);
    EXPECT_EQ(d.count, 100);
    EXPECT_DOUBLE_EQ(d.mean, 50.5);
    EXPECT_NEAR(d.stddev, std::sqrt((100.0 * 100 - 1) / 12), 1e-9);
    EXPECT_EQ(d.min, 1);
    EXPECT_EQ(d.max, 100);
    EXPECT_EQ(d.percentiles, (std::vector<double>{1, 5, 25, 50, 75, 95, 99}));
    EXPECT_EQ(Describe({}).count, 0);
    EXPECT_EQ(Describe({7}).percentiles, std::vector<double>(7, 7));
}

TEST(ReportStats, PairedBeatsCountSeedBySeed) {
    const PairedBeats p = ComparePaired({10, 20, 30, 40}, {5, 20, 35, 30});
    EXPECT_EQ(p.seeds, 4);
    EXPECT_EQ(p.wins, 2);
    EXPECT_EQ(p.ties, 1);
    EXPECT_EQ(p.losses, 1);
    EXPECT_DOUBLE_EQ(p.gapMean, 2.5);  // (5 + 0 - 5 + 10) / 4
    EXPECT_DOUBLE_EQ(p.gapStddev, std::sqrt((2.5 * 2.5 + 2.5 * 2.5 + 7.5 * 7.5 + 7.5 * 7.5) / 4));
    EXPECT_THROW(ComparePaired({1}, {1, 2}), std::invalid_argument);
}

TEST(ReportStats, UnpairedBeatsCountEveryPairOfMatches) {
    // Of the 8 pairs, A wins with each 3 against the 2; ties: 2 = 2 once, 3 = 3 twice.
    const UnpairedBeats u = CompareUnpaired({3, 1, 3, 2}, {3, 2});
    EXPECT_DOUBLE_EQ(u.greater, 2.0 / 8);
    EXPECT_DOUBLE_EQ(u.tie, 3.0 / 8);
    const UnpairedBeats apart = CompareUnpaired({10, 11}, {1, 2, 3});
    EXPECT_DOUBLE_EQ(apart.greater, 1.0);
    EXPECT_DOUBLE_EQ(apart.tie, 0.0);
}

// Two players a fixed gap apart on deals of known spread: the deal's variance is the spread's
// (sample) variance, the player's the square of half the gap, and nothing is left over.
TEST(ReportStats, AFixedGapOnDealsOfKnownSpreadSplitsExactly) {
    const std::vector<double> deals{1000, 3000, 5000, 7000, 9000};  // sample variance 10,000,000
    for (double gap : {0.0, 2000.0, 6324.555}) {
        std::vector<std::vector<double>> scores;
        for (double d : deals) scores.push_back({d + gap, d});
        const VarianceShares v = DecomposeVariance(scores);
        const double deal = 1e7, player = gap * gap / 4;
        EXPECT_NEAR(v.dealVariance, deal, 1e-3) << gap;
        EXPECT_NEAR(v.playerVariance, player, 1e-3) << gap;
        EXPECT_NEAR(v.restVariance, 0, 1e-6) << gap;
        EXPECT_NEAR(v.deal, deal / (deal + player), 1e-9) << gap;
        EXPECT_NEAR(v.player, player / (deal + player), 1e-9) << gap;
        EXPECT_NEAR(v.deal + v.player + v.rest, 1, 1e-12);
    }
}

TEST(ReportStats, ADealThatSuitsOnePlayerAndNotTheOtherIsTheRest) {
    // Seed by seed the bots swap who is ahead: no deal, no player effect, all interaction.
    const VarianceShares v = DecomposeVariance({{1, -1}, {-1, 1}, {1, -1}, {-1, 1}});
    EXPECT_NEAR(v.deal, 0, 1e-12);
    EXPECT_NEAR(v.player, 0, 1e-12);
    EXPECT_NEAR(v.rest, 1, 1e-12);
    EXPECT_NEAR(v.restVariance, 8.0 / 3, 1e-12);  // SS_rest 8 (eight residuals of 1) over (4 - 1)(2 - 1)
}

TEST(ReportStats, NothingToSplitGivesNoShares) {
    const VarianceShares same = DecomposeVariance({{5, 5, 5}, {5, 5, 5}});
    EXPECT_EQ(same.deal + same.player + same.rest, 0);
    EXPECT_EQ(DecomposeVariance({{1, 2}}).seeds, 1);  // one seed: no estimate
    EXPECT_EQ(DecomposeVariance({{1, 2}}).deal, 0);
    EXPECT_THROW(DecomposeVariance({{1, 2}, {3}}), std::invalid_argument);
}

}  // namespace
}  // namespace app::report

namespace app::report {
namespace {

TEST(ReportStats, RoundBinsAreTheNarrowestRoundWidthThatFits) {
    struct Case {
        int64_t lo, hi;
        size_t most;
        Bins expected;
    };
    for (const Case& c :
         {Case{0, 95800, 40, {5000, 0, 20}}, Case{11700, 45500, 40, {1000, 11000, 35}},
          Case{0, 0, 40, {1, 0, 1}}, Case{-30, 70, 10, {20, -40, 6}}, Case{3, 7, 40, {1, 3, 5}},
          Case{0, 39, 40, {1, 0, 40}}, Case{0, 40, 40, {2, 0, 21}}}) {
        const Bins b = RoundBins(c.lo, c.hi, c.most);
        EXPECT_EQ(b.width, c.expected.width) << c.lo << " " << c.hi;
        EXPECT_EQ(b.first, c.expected.first) << c.lo << " " << c.hi;
        EXPECT_EQ(b.count, c.expected.count) << c.lo << " " << c.hi;
        EXPECT_EQ(b.Of(c.hi), b.count - 1);
        EXPECT_EQ(b.Of(c.lo), 0u);
    }
}

}  // namespace
}  // namespace app::report
