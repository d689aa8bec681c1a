// Plans, sweeps and shards of a report's batch, its rows as text, and the progress line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

#include "app/common/report/ProgressMeter.h"
#include "app/common/report/ReportRow.h"

namespace app::report {
namespace {

TEST(ReportPlan, ParsesSweepsAndShards) {
    const auto sweep = ParseSweep("BingoBallTime=1.5,2,3");
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->name, "BingoBallTime");
    EXPECT_EQ(sweep->values, (std::vector<std::string>{"1.5", "2", "3"}));
    // A missing equals sign, an empty name and an empty value anywhere in the list, even after a
    // trailing comma, each refuse the whole sweep.
    for (const char* bad : {"PlayTime", "PlayTime=", "=1,2", "PlayTime=60,,90", "PlayTime=60,"})
        EXPECT_FALSE(ParseSweep(bad)) << bad;
    EXPECT_EQ(ParseShard("3/4"), (Shard{3, 4}));
    EXPECT_EQ(ParseShard("1/1"), (Shard{1, 1}));
    // The index counts from 1 up to the shard count, so 0/4 and 5/4 both fall outside, and text
    // left over after the numbers, as in 1/4x, is refused too.
    for (const char* bad : {"0/4", "5/4", "1/0", "-1/4", "2", "a/b", "1/4x", "/4"})
        EXPECT_FALSE(ParseShard(bad)) << bad;
}

TEST(ReportPlan, SweepsMakeTheirGridOnTopOfTheBase) {
    const GameParamList base{{"CardCount", "2"}, {"PlayTime", "90"}};
    const auto settings =
        ExpandSweeps(base, {*ParseSweep("PlayTime=60,120"), *ParseSweep("BingoBallTime=1.5,2,3")});
    ASSERT_EQ(settings.size(), 6u);
    // The first sweep changes slowest: two play times by three ball times put 60 at indexes 0 to 2
    // and 120 at 3 to 5.
    EXPECT_EQ(settings[0].label, "PlayTime=60 BingoBallTime=1.5");
    // A swept name that the base already has is replaced where it stands, so 90 becomes 60 in
    // second place, while a new name goes to the end.
    EXPECT_EQ(settings[0].params,
              (GameParamList{{"CardCount", "2"}, {"PlayTime", "60"}, {"BingoBallTime", "1.5"}}));
    EXPECT_EQ(settings[2].label, "PlayTime=60 BingoBallTime=3");
    EXPECT_EQ(settings[5].label, "PlayTime=120 BingoBallTime=3");
    const auto plain = ExpandSweeps(base, {});
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].label, "base");
    EXPECT_EQ(plain[0].params, base);
}

TEST(ReportPlan, ShardsSplitTheSeedsIntoContiguousPartsThatCoverThemAll) {
    for (long matches : {1L, 7L, 10L, 1000003L}) {
        for (long count : {1L, 3L, 4L, 16L}) {
            // Ranges are half open: each shard must start where the one before it ended, and the
            // last must end at the number of matches, which rules out gaps and overlaps.
            long expected = 0;
            for (long i = 1; i <= count; ++i) {
                const auto [first, last] = ShardSeedRange(matches, {i, count});
                EXPECT_EQ(first, expected) << matches << " " << i << "/" << count;
                // No shard gets more than one match above the rounded-down share: 7 matches in 4
                // shards allow at most 2 each, and 1 match in 16 leaves most shards empty.
                EXPECT_LE(last - first, matches / count + 1);
                expected = last;
            }
            EXPECT_EQ(expected, matches);
        }
    }
    ReportPlan plan{10, 5, {"perfect", "human"}, ExpandSweeps({}, {*ParseSweep("PlayTime=30,60")})};
    // The five seeds 10 to 14 split at offset 2, so this shard has 3 seeds, times 2 bots and 2
    // settings. Seeds change fastest, then bots, then settings, hence the second bot at index 3
    // and the second setting at index 6.
    const auto jobs = ShardJobs(plan, {2, 2});  // seeds 12 .. 14 of each bot and setting
    ASSERT_EQ(jobs.size(), 12u);
    EXPECT_EQ(jobs[0].seed, 12u);
    EXPECT_EQ(jobs[2].seed, 14u);
    EXPECT_EQ(jobs[3].bot, 1u);
    EXPECT_EQ(jobs[6].setting, 1u);
    EXPECT_EQ(ParsePlanJson(PlanJson(plan)), plan);
    EXPECT_NO_THROW(CheckPlan(plan));
    // In turn: a bot named twice, a setting repeated by its sweep, and no bots.
    for (auto bad : {ReportPlan{1, 5, {"human", "human"}, plan.settings},
                     ReportPlan{1, 5, {"human"}, ExpandSweeps({}, {*ParseSweep("PlayTime=30,30")})},
                     ReportPlan{1, 5, {}, plan.settings}})
        EXPECT_THROW(CheckPlan(bad), std::runtime_error);
    EXPECT_THROW(ParsePlanJson("{\"first_seed\":1}"), std::runtime_error);
}

ReportRow SampleRow() {
    ReportRow row;
    // An index into the plan's settings, so a plan used with this row needs at least two.
    row.setting = 1;
    row.bot = 0;
    MatchOutcome& o = row.outcome;
    // The largest 64-bit unsigned value, which a detour through a double or a signed integer would
    // not keep.
    o.seed = 18446744073709551615ull;
    o.ok = false;
    // The quotes and the comma are there to make the CSV writer quote this field.
    o.error = "stuck: \"no end\", after 5 frames";
    o.endReason = "quit";
    // Filled by position: 5910 less the penalty of 60 gives 5850. The CSV line leaves 5910 out.
    o.score = {1200, 850, 1800, 2000, 30, 5910, -60, 5850, 88};
    o.frames = 5;
    o.counts = {40, 12, 2, 2, 1, 2, 1, 3, 2, 6.25};
    return row;
}

TEST(ReportRow, RoundTripsThroughItsJsonLine) {
    const ReportPlan plan{1, 1, {"perfect"}, ExpandSweeps({}, {*ParseSweep("PlayTime=30,60")})};
    const ReportRow row = SampleRow();
    const std::string line = RowJson(plan, row);
    EXPECT_EQ(ParseRowJson(plan, line), row);
    const auto j = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(j["setting"], "PlayTime=60");
    EXPECT_EQ(j["params"]["PlayTime"], "60");
    EXPECT_EQ(j["result"]["penalty"], -60);
    EXPECT_EQ(j["counts"]["fever_seconds"], 6.25);
    ReportPlan other = plan;
    // Bot index 0 exists in this plan too, so the refusal has to come from the bot's name in the
    // line.
    other.bots = {"human"};
    EXPECT_THROW(ParseRowJson(other, line), std::runtime_error);
    EXPECT_THROW(ParseRowJson(plan, "{\"seed\":1}"), std::runtime_error);
}

TEST(ReportRow, CsvQuotesWhatNeedsIt) {
    const ReportPlan plan{1,
                          1,
                          {"perfect"},
                          {{"a", {}}, {"CardCount=2 PlayTime=60", {{"CardCount", "2"}, {"PlayTime", "60"}}}}};
    // Inner quotes are doubled, parameters are joined by semicolons so that they stay in one
    // column, and the frames come last, after the counts.
    EXPECT_EQ(CsvLine(plan, SampleRow()),
              "CardCount=2 PlayTime=60,CardCount=2;PlayTime=60,perfect,18446744073709551615,0,"
              "\"stuck: \"\"no end\"\", after 5 "
              "frames\",quit,1200,850,1800,2000,30,-60,5850,88,40,12,2,2,1,2,1,3,2,6.25,5");
    size_t columns = 1;
    for (char c : CsvHeader()) columns += c == ',';
    EXPECT_EQ(columns, 26u);
}

}  // namespace
}  // namespace app::report

namespace app::report {
namespace {

std::string Written(std::FILE* f) {
    // Going from writing to reading on one stream needs a reposition in between.
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST(ProgressMeter, ShowsDoneRateAndTimeLeft) {
    // 1234 in 3 s is 411.3 a second, and the 8766 left take about 21 s.
    EXPECT_EQ(ProgressMeter::Line(1234, 10000, 3.0), "1,234 / 10,000 matches  411/s  0:21 left");
    // 99,990 left at 2.5 a second is 39,996 s, which brings in the hours.
    EXPECT_EQ(ProgressMeter::Line(10, 100000, 4.0), "10 / 100,000 matches  2.5/s  11:06:36 left");
    // With nothing done there is no rate to divide by, so both rate and time left are dropped.
    EXPECT_EQ(ProgressMeter::Line(0, 50, 0.0), "0 / 50 matches");
}

TEST(ProgressMeter, OffATerminalOnlyTheClosingLineIsWritten) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ProgressMeter meter(f, false, "bingo-sim");
    for (long i = 1; i <= 500; ++i) meter.Tick(i, 500);
    meter.Finish(500);
    // Read before closing, because a tmpfile is deleted once closed.
    const std::string text = Written(f);
    std::fclose(f);
    // The elapsed time differs from run to run, so only the start of the line is compared.
    EXPECT_EQ(text.rfind("bingo-sim: 500 matches in ", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << text;
}

}  // namespace
}  // namespace app::report
