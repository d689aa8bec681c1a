/*
 * Checks how tab-separated table text becomes typed records, down to the exact wording of errors
 * and warnings. Some tests hand text straight to a manager's Parse; others point the resource root
 * at a folder, run TsvTableData::Load and then query the managers behind Advertisement, Growth and
 * LevelUp. The fixture gathers warnings from the log sink and progress events from an analytics
 * adapter, so a test can compare what a load reported as well as what it stored. A test that needs
 * altered files must call UseTablesWith before Load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MasterData/Advertisement.h"
#include "MasterData/Growth.h"
#include "MasterData/LevelUp.h"
#include "MasterData/TsvTableData.h"
#include "VorbelSDK.Runtime/Analytics/AnalyticsManager.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/scene/Resources.h"

using namespace MasterData;

namespace {

const char* const kAdHeader = "Index\tName\tPageType\tAos\tIos\n";
const char* const kGrowthHeader =
    "Index\tLevel\tCost\tAd\tSpeedComboIncrease\tSpeedComboDecrease\tSpeedDamage\tWeight\tLuck\n";
const char* const kLevelHeader = "Index\tLevel\tExp\tGrade\n";

// Keeps event names in the order they arrive and drops the integer of the second LogEvent
// overload. It holds a reference, so the vector must outlive the adapter.
class RecordingAdapter final : public VorbelGames::Analytics::IAnalyticsAdapter {
public:
    explicit RecordingAdapter(std::vector<std::string>& events) : _events(events) {}
    platform::Task<void> InitializeAsync() override { co_return; }
    void LogEvent(const std::string& name) override { _events.push_back(name); }
    void LogEvent(const std::string& name, int32_t) override { _events.push_back(name); }
    void Level(int32_t) override {}
    void Purchased(float, const std::string&, const std::string&, const std::string&) override {}

private:
    std::vector<std::string>& _events;
};

class MasterDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlatformLog::SetSink([this](platform::LogType type, std::string_view line) {
            // The line is a view, so it is copied into a string of its own before the call
            // returns. Other log types are dropped, which lets tests compare the whole list of
            // warnings.
            if (type == platform::LogType::Warning) warnings.emplace_back(line);
        });
        analytics.AddAdapter(std::make_unique<RecordingAdapter>(events));
    }
    void TearDown() override {
        platform::ThreadServices::ResetAll();
        // `folder` stays empty unless UseTablesWith ran. Tests that read the shipped tables set
        // the asset root without touching it, so this never deletes the real assets.
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    // A resource folder holding the shipped tables, with `table` replaced by `text`.
    void UseTablesWith(const std::string& table, const std::string& text) {
        // The test name keeps the folders of different tests apart. copy_file throws when its
        // target exists, so call this at most once in a test.
        folder = std::filesystem::temp_directory_path() /
                 ("bingo-masterdata-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "MasterData");
        for (const char* name : {"Advertisement", "Growth", "LevelUp"})
            std::filesystem::copy_file(ShippedFolder() / "MasterData" / (std::string(name) + ".tsv"),
                                       folder / "MasterData" / (std::string(name) + ".tsv"));
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and closed before any load can open the file. Binary mode keeps "\n" and "\r\n" exactly
        // as the test wrote them.
        std::ofstream(folder / "MasterData" / (table + ".tsv"), std::ios::binary | std::ios::trunc) << text;
        platform::Resources::SetAssetRoot(folder);
    }
    static std::filesystem::path ShippedFolder() {
        return std::filesystem::path(BINGO_SOURCE_DIR) / "assets";
    }

    std::vector<std::string> warnings;
    std::vector<std::string> events;
    // Declared after `events`, so it is destroyed first and its adapter never holds a reference to
    // a dead vector.
    VorbelGames::Analytics::AnalyticsManager analytics;
    std::filesystem::path folder;
};

// The error a table text gives (empty when it loads), by the table's file name.
std::string ErrorOf(const std::string& table, const std::string& text) {
    // A table name that matches none of the three parses nothing and also gives "". Exceptions
    // other than TableLoadError pass through and fail the test.
    try {
        if (table == "Advertisement") AdvertisementManager::Parse(text, "MasterData/Advertisement");
        if (table == "Growth") GrowthManager::Parse(text, "MasterData/Growth");
        if (table == "LevelUp") LevelupManager::Parse(text, "MasterData/LevelUp");
    } catch (const TableLoadError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST_F(MasterDataTest, GoodAndBadRows) {
    // Copied into strings because two character pointers cannot be joined with +.
    const std::string ad = kAdHeader, growth = kGrowthHeader, level = kLevelHeader;
    const struct {
        const char* table;
        std::string text;
        std::string error;  // empty: the table loads
    } cases[] = {
        {"Advertisement", ad + "1\tBanner_Main\tBanner\taos-1\tios-1\n2\tReward\t3\taos-2\tios-2\n", ""},
        {"Advertisement", ad + "1\tBanner_Main\tBanner\taos-1\tios-1\r\n\r\n", ""},  // CRLF, one blank line
        {"Growth", growth + "1\t1\t100\t0\t1.5\t-0.25\t10\t100\t+1\n", ""},
        {"LevelUp", level + "1\t1\t0\t3|5|8\n", ""},
        {"Advertisement", ad + "1\tBanner_Main\tBanner\taos-1\n",
         "Advertisement line 2 column 5 (Ios): missing: the row has 4 cells, the table 5"},
        {"Advertisement", ad + "1\tBanner_Main\tBanner\taos-1\tios-1\textra\n",
         "Advertisement line 2 column 6 (): extra cell: the row has 6 cells, the table 5"},
        {"Advertisement", ad + "1\tBanner_Main\tVideo\taos-1\tios-1\n",
         "Advertisement line 2 column 3 (PageType): \"Video\" is not a value of the enumeration"},
        {"Advertisement", ad + "1\tBanner_Main\tbanner\taos-1\tios-1\n",  // names are case-sensitive
         "Advertisement line 2 column 3 (PageType): \"banner\" is not a value of the enumeration"},
        {"Growth", growth + "1\t1\t100\t0\t1.5\t0.5\t10\t100\t1\n2\t2\t2OO\t0\t1.5\t0.5\t10\t100\t1\n",
         "Growth line 3 column 3 (Cost): \"2OO\" is not a 32-bit integer"},
        {"Growth", growth + "1\t1\t100\t0\t1,5\t0.5\t10\t100\t1\n",
         "Growth line 2 column 5 (SpeedComboIncrease): \"1,5\" is not a number"},
        {"Growth", growth + "1\t1\t100\t0\t1.5\t0.5\t10\t100\t1\n1\t2\t200\t0\t1.5\t0.5\t10\t100\t1\n",
         "Growth line 3 column 1 (Index): index 1 is already on line 2"},
        {"LevelUp", level + "1\t1\t0\t1\r2\n",
         "LevelUp line 2 column 4 (Grade): a carriage return inside the row"},
        {"LevelUp", level + "1\t1\t0\t\n",
         "LevelUp line 2 column 4 (Grade): element 1 \"\" of \"\" is not a 32-bit integer"},
        {"LevelUp", level + "1\t1\t0\t1||3\n",
         "LevelUp line 2 column 4 (Grade): element 2 \"\" of \"1||3\" is not a 32-bit integer"},
        {"LevelUp", level + "1\t1\t99999999999\t1\n",
         "LevelUp line 2 column 3 (Exp): \"99999999999\" is not a 32-bit integer"},
    };
    // EXPECT carries on after a mismatch, so one run shows each failing case, named by its table
    // and text.
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.table, c.text), c.error) << c.table << ": " << c.text;
}

TEST_F(MasterDataTest, RowsReadIntoTheirRecords) {
    // Index 7 stands before index 3 on purpose: a parser that sorted its rows would fail the
    // checks below. PageType is given once by name and once by number.
    const auto ads = AdvertisementManager::Parse(std::string(kAdHeader) +
                                                     "7\tReward\tRewarded\taos-7\tios-7\n"
                                                     "3\tBanner\t1\taos-3\tios-3\n",
                                                 "t");
    // ASSERT ends the test here on a wrong count, before the indexing below could run past the
    // end.
    ASSERT_EQ(ads.items.size(), 2u);
    EXPECT_EQ(ads.items[0].Index, 7);  // load order
    EXPECT_EQ(ads.items[0].PageType, AdPageType::Rewarded);
    EXPECT_EQ(ads.items[1].PageType, AdPageType::Banner);  // by number
    EXPECT_EQ(ads.items[1].Ios, "ios-3");

    const auto growth =
        GrowthManager::Parse(std::string(kGrowthHeader) + "4\t2\t300\t1\t1.25\t0.75\t12\t140\t6\n", "t");
    const Growth& g = growth.items.at(0);
    // The seven integer cells all differ, so two columns read into each other's fields would show
    // up.
    EXPECT_EQ(std::vector<int32_t>({g.Index, g.Level, g.Cost, g.Ad, g.SpeedDamage, g.Weight, g.Luck}),
              std::vector<int32_t>({4, 2, 300, 1, 12, 140, 6}));
    EXPECT_FLOAT_EQ(g.SpeedComboIncrease, 1.25f);
    EXPECT_FLOAT_EQ(g.SpeedComboDecrease, 0.75f);
}

TEST_F(MasterDataTest, BlankLinesAreLeftOutWithTheCountWarning) {
    const auto levels = LevelupManager::Parse(std::string(kLevelHeader) + "1\t1\t0\t1\n\n2\t2\t100\t1|2\n",
                                              "MasterData/LevelUp");
    EXPECT_EQ(levels.items.size(), 2u);
    EXPECT_EQ(warnings,
              std::vector<std::string>{"[Path: MasterData/LevelUp, Row: 2] 필드 수량 불일치 1 != 4"});
}

TEST_F(MasterDataTest, LoadsTheShippedTables) {
    platform::Resources::SetAssetRoot(ShippedFolder());
    TsvTableData::Load("MasterData", &analytics);
    EXPECT_TRUE(TsvTableData::IsLoaded());
    // The list is compared whole, which fixes the order in which the tables are read and shows
    // that nothing else is reported on success.
    EXPECT_EQ(events, (std::vector<std::string>{"Test: Load start", "Test: Load Advertisement ok",
                                                "Test: Load Growth ok", "Test: Load LevelUp ok"}));
    EXPECT_TRUE(warnings.empty());
    EXPECT_GT(Advertisement::Manager().Count(), 0u);
    EXPECT_GT(Growth::Manager().Count(), 0u);
    EXPECT_EQ(LevelUp::Manager().Items().front().Exp, 0);  // the level rule needs a first step of 0
    EXPECT_EQ(Growth::Manager().GetItemByIndex(1).Level, 1);
    try {
        Growth::Manager().GetItemByIndex(99999);
        // Reached only if the lookup did not throw. FAIL records the failure and returns from the
        // test, so it does not land in the catch below.
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "GrowthManager에 99999가 존재하지 않는다.");
    }
}

TEST_F(MasterDataTest, ABadRowLoadsNothingAndReportsItself) {
    platform::Resources::SetAssetRoot(ShippedFolder());
    TsvTableData::Load();
    // Counts from a complete load, kept to show later that the failed load replaced nothing.
    const size_t ads = Advertisement::Manager().Count(), levels = LevelUp::Manager().Count();
    events.clear();

    // Advertisement reads well; Growth fails on its second row; LevelUp is never read.
    UseTablesWith("Growth", std::string(kGrowthHeader) +
                                "1\t1\t100\t0\t1.5\t0.5\t10\t100\t1\n"
                                "2\t2\t200\t0\tfast\t0.5\t10\t100\t1\n");
    EXPECT_THROW(TsvTableData::Load("MasterData", &analytics), TableLoadError);

    const std::string failure = "Growth line 3 column 5 (SpeedComboIncrease): \"fast\" is not a number";
    EXPECT_EQ(events, (std::vector<std::string>{"Test: Load start", "Test: Load Advertisement ok",
                                                "Test: GrowthManager catch : 2:" + failure,
                                                "Test: Load catch : " + failure}));
    // The warning repeats the raw row with its tabs, so the bad cell can be found in the file.
    EXPECT_EQ(warnings, std::vector<std::string>{"Exception 2 = 2\t2\t200\t0\tfast\t0.5\t10\t100\t1"});
    // The earlier, complete load stands in every manager.
    EXPECT_TRUE(TsvTableData::IsLoaded());
    EXPECT_EQ(Advertisement::Manager().Count(), ads);
    // 1.1 is the shipped value for index 2; the replacement table holds 1.5 and "fast" in that
    // column, so 1.1 can only come from the first load. Changing that cell in the shipped Growth
    // table means changing this number.
    EXPECT_EQ(Growth::Manager().GetItemByIndex(2).SpeedComboIncrease, 1.1f);
    EXPECT_EQ(LevelUp::Manager().Count(), levels);
}

TEST_F(MasterDataTest, AMissingTableIsEmptyWithAWarning) {
    // Builds the full folder first and then deletes one file, so the other two tables still load
    // normally.
    UseTablesWith("LevelUp", "");
    std::filesystem::remove(folder / "MasterData" / "LevelUp.tsv");
    // An absent file does not throw, unlike a bad row: the load completes and leaves the table
    // with no rows.
    TsvTableData::Load();
    EXPECT_TRUE(TsvTableData::IsLoaded());
    EXPECT_EQ(LevelUp::Manager().Count(), 0u);
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "[BaseManager] MasterData의 Data 파일이 존재하지 않는다. : MasterData/LevelUp"});
}

TEST_F(MasterDataTest, LevelFromExperience) {
    // Exp is the cost of a step, not a running total: level 2 begins at 100 and level 3 at 100 +
    // 200 = 300. The rate is the share of the current step, so 299 gives (299 - 100) / 200 =
    // 0.995. At the last level the rate stays 1, however much experience is added.
    const auto levels =
        LevelupManager::Parse(std::string(kLevelHeader) + "1\t1\t0\t1\n2\t2\t100\t1\n3\t3\t200\t1\n", "t")
            .items;
    const struct {
        int32_t exp;
        int32_t level;
        float rate;
    } cases[] = {{0, 1, 0.0f},     {50, 1, 0.5f},  {99, 1, 0.99f}, {100, 2, 0.0f},
                 {299, 2, 0.995f}, {300, 3, 1.0f}, {5000, 3, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(TableExtension::GetLevelByExp(levels, c.exp), c.level) << c.exp;
        EXPECT_FLOAT_EQ(TableExtension::GetLevelRateByExp(levels, c.exp), c.rate) << c.exp;
    }
    EXPECT_EQ(TableExtension::GetItemByLevel(levels, 2)->Exp, 100);
    // A level that is not in the table gives null, so callers must check before they dereference.
    EXPECT_EQ(TableExtension::GetItemByLevel(levels, 4), nullptr);
    // With no rows the level is 0, below the first level of the table above.
    EXPECT_EQ(TableExtension::GetLevelByExp({}, 10), 0);
}
