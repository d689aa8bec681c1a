/*
 * Checks the path from many seeded matches to one JSON summary, with made-up outcomes in place of
 * played matches. RunBatch calls a function per seed on several threads, Summarise turns the
 * outcomes into figures, and SummaryJson writes them out. The expected numbers are small enough to
 * work out by hand, so a change in rounding or binning shows up here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/common/BatchRunner.h"
#include "app/common/BatchSummary.h"

namespace app {
namespace {

MatchOutcome Scored(int32_t total, const char* reason) {
    MatchOutcome o;
    o.ok = true;
    o.endReason = reason;
    o.score.total = total;
    o.score.marking = total;
    return o;
}

TEST(BatchRunnerTest, OutcomesComeBackInSeedOrderWithFailuresCaught) {
    thread_local int matchesOnThisThread = 0;
    const auto batch = RunBatch(100, 200, 4, [](uint64_t seed) {
        ++matchesOnThisThread;
        // Seeds 107, 157, 207 and 257 throw, and the runner must turn that into a failed outcome
        // instead of losing the batch.
        if (seed % 50 == 7) throw std::runtime_error("boom " + std::to_string(seed));
        return Scored(static_cast<int32_t>(seed), "timeover");
    });
    EXPECT_EQ(batch.threads, 4);
    ASSERT_EQ(batch.outcomes.size(), 200u);
    for (size_t i = 0; i < batch.outcomes.size(); ++i) {
        const auto& o = batch.outcomes[i];
        // Scored never sets the seed, so the runner has to fill it in, for failures too.
        EXPECT_EQ(o.seed, 100 + i);
        if (o.seed % 50 == 7) {
            EXPECT_FALSE(o.ok);
            EXPECT_EQ(o.error, "boom " + std::to_string(o.seed));
        } else {
            EXPECT_EQ(o.score.total, static_cast<int32_t>(o.seed));
        }
    }
    // Three matches can't occupy 16 threads, so the count is cut to 3.
    EXPECT_EQ(RunBatch(1, 3, 16, [](uint64_t) { return Scored(0, "quit"); }).threads, 3);
}

TEST(BatchSummaryTest, NearestRankPercentilesAndSpread) {
    std::vector<int32_t> totals;
    for (int32_t v = 100; v >= 1; --v) totals.push_back(v * 10);  // 10 .. 1000, unsorted
    const TotalStats s = ComputeTotalStats(totals);
    EXPECT_EQ(s.count, 100);
    EXPECT_DOUBLE_EQ(s.mean, 505);
    // This is the population figure, 10 * sqrt((100 * 100 - 1) / 12); dividing by 99 instead of
    // 100 would give about 290.1.
    EXPECT_NEAR(s.stddev, 288.6607, 1e-3);
    EXPECT_EQ(s.min, 10);
    EXPECT_EQ(s.max, 1000);
    EXPECT_EQ(s.percentiles, (std::vector<int32_t>{50, 250, 500, 750, 950, 990}));
    const TotalStats one = ComputeTotalStats({7});
    EXPECT_EQ(one.percentiles, (std::vector<int32_t>(6, 7)));
    EXPECT_EQ(ComputeTotalStats({}).count, 0);
}

TEST(BatchSummaryTest, HistogramUsesARoundWidthAndCoversEveryTotal) {
    struct Case {
        int64_t lo, hi;
        int32_t width;
    };
    // The widths are 1, 2 or 5 times a power of ten, the smallest that needs at most 20 bins.
    // 0..19 fits 20 bins of 1, while 0..20 needs 21 and so moves to 2.
    const Case cases[] = {{5, 5, 1},  {0, 19, 1},   {0, 20, 2},       {1, 20, 1},
                          {0, 99, 5}, {3, 180, 10}, {0, 40000, 5000}, {-15, 15, 2}};
    for (const Case& c : cases) EXPECT_EQ(RoundBinWidth(c.lo, c.hi), c.width) << c.lo << ".." << c.hi;

    const std::vector<int32_t> totals{0, 1999, 2000, 31234, 40000, 40000};
    const Histogram h = ComputeHistogram(totals);
    EXPECT_EQ(h.binWidth, 5000);
    EXPECT_EQ(h.firstBin, 0);
    // 0, 1999 and 2000 share bin 0, 31234 falls in bin 6 and both 40000s in bin 8; empty bins
    // between are kept.
    EXPECT_EQ(h.counts, (std::vector<long>{3, 0, 0, 0, 0, 0, 1, 0, 2}));
    const Histogram negative = ComputeHistogram({-15, 15});
    // The first bin rounds down, away from zero: -15 with width 2 starts at -16, not -14.
    EXPECT_EQ(negative.firstBin, -16);
    EXPECT_EQ(negative.counts.front(), 1);
    EXPECT_EQ(negative.counts.back(), 1);
}

TEST(BatchSummaryTest, SummaryJsonNamesEveryFigure) {
    BatchResult batch;
    batch.firstSeed = 5;
    batch.threads = 2;
    batch.wallSeconds = 2;
    batch.cpuSeconds = 4;
    batch.outcomes = {Scored(100, "timeover"), Scored(300, "cleared"), Scored(200, "timeover"),
                      MatchOutcome{}};
    batch.outcomes[3].seed = 8;
    batch.outcomes[3].error = "stuck";
    const auto j = nlohmann::json::parse(SummaryJson(Summarise(batch)));
    EXPECT_EQ(j["matches"], 4);
    EXPECT_EQ(j["failed"], 1);
    // The failed match is left out of the mean: 600 / 3 is 200, where counting its zero would give
    // 150.
    EXPECT_EQ(j["total"]["mean"], 200.0);
    EXPECT_EQ(j["total"]["p50"], 200);
    EXPECT_EQ(j["part_means"]["marking"], 200.0);
    EXPECT_EQ(j["end_reasons"], (nlohmann::json{{"timeover", 2}, {"cleared", 1}, {"quit", 0}}));
    EXPECT_EQ(j["histogram"]["bin_width"], 20);
    EXPECT_EQ(j["failures"][0]["seed"], 8);
    EXPECT_EQ(j["failures"][0]["error"], "stuck");
    // Throughput does count the failed match: 4 matches in 2 wall seconds, and in 4 CPU seconds
    // below.
    EXPECT_EQ(j["matches_per_second"], 2.0);
    EXPECT_EQ(j["matches_per_cpu_second"], 1.0);
}

}  // namespace
}  // namespace app
