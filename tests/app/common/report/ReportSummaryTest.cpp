// A report's summary, files and merge on made-up rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/common/report/ReportFiles.h"
#include "app/common/report/ReportPlots.h"
#include "app/common/report/ReportSummary.h"

namespace app::report {
namespace {

namespace fs = std::filesystem;

// Seeds 100 to 119. The expected counts below, such as 15 wins and 4 losses, are worked out for 20
// and change with it.
constexpr long SEEDS = 20;

// Perfect scores 1,000 + 100 i on seed i; human 300 less, except on every fifth seed, where it
// scores 200 more. Human's seed 7 failed.
ReportData MadeUp() {
    // Rows go in bot by bot, seed by seed: row 0 is perfect on seed 100, row 20 human on seed 100.
    ReportData data;
    data.plan = {100, SEEDS, {"perfect", "human"}, ExpandSweeps({}, {})};
    for (size_t bot = 0; bot < 2; ++bot)
        for (long i = 0; i < SEEDS; ++i) {
            ReportRow row{0, bot, {}};
            MatchOutcome& o = row.outcome;
            o.seed = 100 + static_cast<uint64_t>(i);
            // The failed row still gets a score (1,700 - 300 = 1,400), so the match counts show
            // whether a summary really leaves it out.
            o.ok = !(bot == 1 && i == 7);
            if (!o.ok) o.error = "stuck";
            const int32_t perfect = 1000 + 100 * static_cast<int32_t>(i);
            o.score.total = bot == 0 ? perfect : perfect + (i % 5 == 0 ? 200 : -300);
            o.score.marking = o.score.total;
            o.score.playTime = 90;
            // True of one seed for each bot, so each expects exactly one "cleared".
            o.endReason = i == 3 ? "cleared" : "timeover";
            o.counts.balls = 30;
            data.rows.push_back(row);
        }
    data.runs = {{1, 2 * SEEDS, 1, 1.0, 1.0}};
    return data;
}

TEST(ReportSummary, CountsWinsOnTheSameSeedsAndKeepsTheOutliers) {
    const ReportData data = MadeUp();
    const ReportSummary s = Summarise(data.plan, data.rows);
    EXPECT_EQ(s.failed, 1);
    ASSERT_EQ(s.failures.size(), 1u);
    EXPECT_EQ(s.failures[0].outcome.seed, 107u);
    const CellSummary& human = s.Cell(0, 1);
    EXPECT_EQ(human.matches, SEEDS - 1);
    // Lowest first. The bonus of 200 lifts seed 100 to 1,200, which puts it behind seed 104 with
    // 1,100.
    EXPECT_EQ(human.lowestSeeds, (std::vector<uint64_t>{101, 102, 103, 104, 100}));  // 800, 900, ... 1,200
    EXPECT_EQ(s.Cell(0, 0).highestSeeds, (std::vector<uint64_t>{119, 118, 117, 116, 115}));
    EXPECT_EQ(s.Cell(0, 0).endReasons.at("cleared"), 1);
    EXPECT_DOUBLE_EQ(s.Cell(0, 0).countMeans.at("balls"), 30);
    // Two bots give two ordered pairs, and the second is the first seen from the other side: its
    // wins are the first's losses.
    ASSERT_EQ(s.settings[0].pairs.size(), 2u);
    const PairSummary& perfectVsHuman = s.settings[0].pairs[0];
    EXPECT_EQ(perfectVsHuman.paired.seeds, SEEDS - 1);  // human's failed seed is left out
    // Human is ahead on i = 0, 5, 10 and 15; 20 seeds less those 4 and the failed one leave 15 for
    // perfect.
    EXPECT_EQ(perfectVsHuman.paired.wins, 15);
    EXPECT_EQ(perfectVsHuman.paired.losses, 4);
    EXPECT_EQ(s.settings[0].pairs[1].paired.wins, 4);
    EXPECT_EQ(s.settings[0].variance.seeds, SEEDS - 1);
    // Each counted match must fall into exactly one bin, the lowest and highest scores included.
    long histogramTotal = 0;
    for (long c : human.histogram) histogramTotal += c;
    EXPECT_EQ(histogramTotal, SEEDS - 1);
}

// Binary mode keeps comparisons byte for byte. A file that cannot be opened reads as an empty
// string, not as an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test its own empty folder and removes it with everything in it afterwards, so reports
// of one test are not seen by the next.
class ReportFolders : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bingo-report-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's, hence the mutable string, which
        // becomes the root only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    // The rows of the shard's seeds.
    static ReportData ShardOf(const ReportData& whole, long index, long count) {
        ReportData part;
        part.plan = whole.plan;
        part.shardCount = count;
        part.runs = {{index, 0, 1, 0.5, 0.5}};
        // Shards count from 1, while the range holds offsets from the first seed, with its end
        // excluded. Seed 107 has offset 7, and the rows of both bots for it land in the same
        // shard.
        const auto [first, last] = ShardSeedRange(whole.plan.matches, {index, count});
        for (const ReportRow& r : whole.rows) {
            const auto i = static_cast<long>(r.outcome.seed - whole.plan.firstSeed);
            if (i >= first && i < last) part.rows.push_back(r);
        }
        return part;
    }

    fs::path root;
};

// Sends each shard through a write and a read before merging, so a value lost or rounded in the
// files would show as a difference from the report written in one go.
TEST_F(ReportFolders, FourMergedShardsWriteTheSameFilesAsTheWhole) {
    const ReportData whole = MadeUp();
    WriteReport(root / "whole", whole);
    std::vector<ReportData> parts;
    for (long i = 4; i >= 1; --i) {  // in any order
        WriteReport(root / std::to_string(i), ShardOf(whole, i, 4));
        parts.push_back(ReadReport(root / std::to_string(i)));
    }
    // The 99 is there to be cleared: the merge must replace what the list held, not add to it.
    std::vector<long> missing{99};
    const ReportData merged = MergeReports(parts, missing);
    EXPECT_TRUE(missing.empty());
    ASSERT_EQ(merged.runs.size(), 4u);
    // Shard 4 was handed over first, so this holds only if the merge sorts the runs.
    EXPECT_EQ(merged.runs[0].shard, 1);
    WriteReport(root / "merged", merged);
    size_t compared = 0;
    for (const auto& entry : fs::directory_iterator(root / "whole")) {
        const std::string name = entry.path().filename().string();
        // The whole has one run and the merge has four with other figures, so this file is not
        // compared.
        if (name == "run.json") continue;
        EXPECT_EQ(Read(entry.path()), Read(root / "merged" / name)) << name;
        ++compared;
    }
    // Guards against a loop that compared too little: five fixed files plus one for each figure.
    EXPECT_EQ(compared, 5 + MakeFigures(Summarise(whole.plan, whole.rows), whole.rows).size());

    // The loop counted down, so the last part is shard 1.
    parts.pop_back();
    MergeReports(parts, missing);
    EXPECT_EQ(missing, std::vector<long>{1});
}

TEST_F(ReportFolders, RefusesToMergeWhatDoesNotBelongTogether) {
    const ReportData whole = MadeUp();
    std::vector<long> missing;
    // Each case breaks one condition: here the same shard comes twice, then the bots differ, then
    // the shard counts, and last a row turns up in two shards.
    EXPECT_THROW(MergeReports({ShardOf(whole, 1, 2), ShardOf(whole, 1, 2)}, missing), std::runtime_error);
    ReportData other = ShardOf(whole, 2, 2);
    other.plan.bots = {"perfect", "monkey"};
    EXPECT_THROW(MergeReports({ShardOf(whole, 1, 2), other}, missing), std::runtime_error);
    EXPECT_THROW(MergeReports({ShardOf(whole, 1, 2), ShardOf(whole, 2, 3)}, missing), std::runtime_error);
    ReportData overlapping = ShardOf(whole, 2, 2);
    overlapping.rows.push_back(whole.rows.front());
    EXPECT_THROW(MergeReports({ShardOf(whole, 1, 2), overlapping}, missing), std::runtime_error);
    EXPECT_THROW(ReadReport(root / "nothing-here"), std::runtime_error);
}

TEST_F(ReportFolders, ThePageNeedsNothingFromOutside) {
    const ReportData whole = MadeUp();
    WriteReport(root, whole);
    const std::string html = Read(root / "index.html");
    // The figures' own SVG text contains "http" in its namespace, so the page has to refer to them
    // by file name instead of embedding that text.
    EXPECT_EQ(html.find("http"), std::string::npos);
    EXPECT_EQ(html.find("<link"), std::string::npos);
    EXPECT_EQ(html.find("<script src"), std::string::npos);
    EXPECT_NE(html.find("id=\"status\""), std::string::npos);
    for (const ReportFigure& f : MakeFigures(Summarise(whole.plan, whole.rows), whole.rows)) {
        EXPECT_NE(html.find("src=\"" + f.file + "\""), std::string::npos) << f.file;
        const std::string svg = Read(root / f.file);
        // Searching backwards from position 0 can only match at the start, so this means "begins
        // with".
        EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u) << f.file;
        EXPECT_FALSE(f.reading.empty()) << f.file;
    }
    const auto summary = nlohmann::json::parse(Read(root / "summary.json"));
    EXPECT_EQ(summary["settings"][0]["pairs"][0]["wins"], 15);
}

}  // namespace
}  // namespace app::report
