// Reports of real matches: the counts of a row against the match's event log, four shards of a
// batch merged against one run of it, and a batch on the match core against the same batch on the
// whole application.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/common/CoreMatch.h"
#include "app/common/report/ReportBatch.h"
#include "tests/app/common/MatchTestUtil.h"

namespace app::report {
namespace {

namespace fs = std::filesystem;

TEST(ReportMatch, CountsAgreeWithTheEventLog) {
    for (const char* bot : {"human", "perfect"}) {
        const auto m = test::PlayLogged(bot, 5, {{"PlayTime", "100"}});
        ASSERT_TRUE(m.outcome.ok) << bot;
        const MatchCounts& c = m.outcome.counts;
        long itemMarks = 0, lines = 0;
        for (const auto& e : m.Of("mark")) itemMarks += e["kind"] != "normal";
        for (const auto& e : m.Of("bingo")) lines += static_cast<long>(e["lines"].size());
        EXPECT_EQ(c.balls, static_cast<int32_t>(m.Of("ball").size())) << bot;
        EXPECT_EQ(c.marks, static_cast<int32_t>(m.Of("mark").size())) << bot;
        EXPECT_EQ(c.itemMarks, itemMarks) << bot;
        EXPECT_EQ(c.wrongMarks, static_cast<int32_t>(m.Of("wrong_mark").size())) << bot;
        EXPECT_EQ(c.bingoCalls, static_cast<int32_t>(m.Of("bingo").size())) << bot;
        EXPECT_EQ(c.lines, lines) << bot;
        EXPECT_EQ(c.wrongBingos, static_cast<int32_t>(m.Of("wrong_bingo").size())) << bot;
        EXPECT_EQ(c.itemsGranted, static_cast<int32_t>(m.Of("item_grant").size())) << bot;
        EXPECT_EQ(c.itemsUsed, static_cast<int32_t>(m.Of("item_use").size())) << bot;
        const auto fever = m.Of("fever");
        // A 100 s match of one card reaches its fever (about 83 s of running clock) before the end.
        ASSERT_EQ(fever.size(), 1u) << bot;
        const double expected = m.Of("end").at(0)["t"].get<double>() - fever[0]["t"].get<double>();
        EXPECT_NEAR(c.feverSeconds, expected, 2e-6) << bot;
        EXPECT_GT(c.feverSeconds, 0) << bot;
    }
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A report row's match as the batch sets it up.
HeadlessMatchSetup RowSetup(const ReportSetting& setting, const std::string& bot, uint64_t seed) {
    HeadlessMatchSetup setup;
    setup.session.seed = seed;
    setup.session.params = setting.params;
    setup.session.bot = bot;
    setup.session.botSeed = DefaultBotSeed(seed);
    return setup;
}

MatchOutcome Play(const ReportSetting& setting, const std::string& bot, uint64_t seed) {
    return PlayHeadlessMatch(RowSetup(setting, bot, seed));
}

TEST(ReportMatch, FourMergedShardsEqualOneRunOfTheBatch) {
    std::string pattern = (fs::temp_directory_path() / "bingo-shards-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const ReportPlan plan{40, 6, {"perfect", "human"}, ExpandSweeps({}, {*ParseSweep("PlayTime=6,9")})};

    const ReportData whole = PlayReportShard(plan, {1, 1}, 4, Play);
    WriteReport(root / "whole", whole);
    std::vector<ReportData> parts;
    for (long i = 1; i <= 4; ++i) {
        WriteReport(root / std::to_string(i), PlayReportShard(plan, {i, 4}, 2, Play));
        parts.push_back(ReadReport(root / std::to_string(i)));
    }
    std::vector<long> missing;
    WriteReport(root / "merged", MergeReports(parts, missing));
    EXPECT_TRUE(missing.empty());

    for (const ReportRow& r : whole.rows)
        EXPECT_TRUE(r.outcome.ok) << r.outcome.seed << ": " << r.outcome.error;
    size_t compared = 0;
    for (const auto& entry : fs::directory_iterator(root / "whole")) {
        const std::string name = entry.path().filename().string();
        if (name == "run.json") continue;
        EXPECT_EQ(Read(entry.path()), Read(root / "merged" / name)) << name;
        ++compared;
    }
    EXPECT_GE(compared,
              5u + 5u);  // plan, rows twice, summary, page; 2 histograms, parts, ends, 2 times, variance
    fs::remove_all(root);
}

MatchOutcome PlayOnCore(const ReportSetting& setting, const std::string& bot, uint64_t seed) {
    return PlayCoreMatch(RowSetup(setting, bot, seed));
}

// Every column but the frames: the application runs one frame more, in which the platform takes
// the result back.
TEST(ReportMatch, ABatchOnTheCoreGivesTheRowsOfTheApplication) {
    const ReportPlan plan{
        3, 3, {"idle", "perfect", "human"}, ExpandSweeps({}, {*ParseSweep("CardCount=1,2")})};
    const ReportData app = PlayReportShard(plan, {1, 1}, 4, Play);
    const ReportData core = PlayReportShard(plan, {1, 1}, 4, PlayOnCore);
    ASSERT_EQ(core.rows.size(), app.rows.size());
    for (size_t i = 0; i < app.rows.size(); ++i) {
        ReportRow expected = app.rows[i];
        ASSERT_TRUE(expected.outcome.ok) << CsvLine(plan, expected);
        expected.outcome.frames -= 1;
        EXPECT_EQ(CsvLine(plan, core.rows[i]), CsvLine(plan, expected));
    }
}

}  // namespace
}  // namespace app::report
