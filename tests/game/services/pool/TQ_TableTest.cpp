/*
 * Pins down how TQ_Table reads the tab-separated pool table: which rows count, what a repeated
 * index does, and how errors are worded. Most tests feed ParseTblPool text built from a shared
 * header, so no asset is needed. The last two go through the singleton and the asset root, and the
 * fixture resets the services after each test so that loaded state does not carry over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/services/pool/TQ_Table.h"
#include "platform/core/ThreadServices.h"
#include "platform/scene/Resources.h"

using namespace TQ;

namespace {

const char* const kHeader =
    "index\tcategory\tpath\ttemplateName\tpreloadAmount\tbLimiInstances\tlimitAmount\tbLimitFIFO\tparentName"
    "\n"
    "int\tstring\tstring\tstring\tint\tint\tint\tint\tstring\n";

// Returns the error text, or "no failure" when the body parses, so a row wrongly accepted shows up
// as a plain mismatch.
std::string MessageOf(const std::string& body) {
    try {
        TQ_Table::ParseTblPool(std::string(kHeader) + body, "TableData/tbl_pool.txt");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no failure";
}

class TQ_TableTest : public ::testing::Test {
protected:
    void TearDown() override { platform::ThreadServices::ResetAll(); }
};

}  // namespace

TEST_F(TQ_TableTest, ReadsRowsUntilTheFirstRowWithoutAnIndex) {
    const auto rows =
        TQ_Table::ParseTblPool(std::string(kHeader) +
                                   "1\tUi\tPool/Ui/\tBingoBall\t6\t1\t8\t1\tPoolManager\r\n"
                                   "\r\n"
                                   "\t\t\n"
                                   "2\tBlock\tPool/Block/\tAddTimeInfo\t1\t0\t0\t0\tPoolManager\r\n"
                                   "// rows below are ignored\n"
                                   "3\tBlock\tPool/Block/\tIgnored\t1\t0\t0\t0\tPoolManager\n",
                               "TableData/tbl_pool.txt");
    ASSERT_EQ(rows.size(), 2u);
    const tbl_pool& ball = rows[0];
    EXPECT_TRUE(ball.hasValue);
    EXPECT_EQ(ball.index, 1);
    EXPECT_EQ(ball.category, "Ui");
    EXPECT_EQ(ball.path + ball.templateName, "Pool/Ui/BingoBall");
    EXPECT_EQ(ball.preloadAmount, 6);
    EXPECT_TRUE(ball.bLimiInstances);
    EXPECT_EQ(ball.limitAmount, 8);
    EXPECT_TRUE(ball.bLimitFIFO);
    EXPECT_EQ(ball.parentName, "PoolManager");  // the carriage return is gone
    EXPECT_EQ(ball.lineNumber, 3);
    EXPECT_EQ(rows[1].templateName, "AddTimeInfo");
    EXPECT_EQ(rows[1].lineNumber, 6);
}

TEST_F(TQ_TableTest, ARepeatedIndexReplacesTheEarlierRowInPlace) {
    const auto rows = TQ_Table::ParseTblPool(std::string(kHeader) +
                                                 "1\tUi\tPool/Ui/\tOld\t1\t0\t0\t0\tP\n"
                                                 "2\tUi\tPool/Ui/\tOther\t1\t0\t0\t0\tP\n"
                                                 "1\tUi\tPool/Ui/\tNew\t1\t0\t0\t0\tP\n",
                                             "t");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].templateName, "New");
    EXPECT_EQ(rows[0].lineNumber, 5);
    EXPECT_EQ(rows[1].templateName, "Other");
}

TEST_F(TQ_TableTest, BadRowsNameTheFileAndLine) {
    EXPECT_EQ(MessageOf("1\tUi\tPool/Ui/\tBingoBall\t6\n"),
              "TableData/tbl_pool.txt line 3: 5 cells, 9 expected");
    EXPECT_EQ(MessageOf("1\tUi\tPool/Ui/\tBingoBall\t6\t0\t0\t0\tP\n2\tUi\r\n"),
              "TableData/tbl_pool.txt line 4: 2 cells, 9 expected");
    EXPECT_EQ(MessageOf("1\tUi\tPool/Ui/\tBingoBall\tsix\t0\t0\t0\tP\n"),
              "TableData/tbl_pool.txt line 3: cell 5 (preloadAmount) \"six\" is not a number");
    // Cells are numbered from 1, so limitAmount is cell 7. An empty number is an error and is not
    // read as 0.
    EXPECT_EQ(MessageOf("1\tUi\tPool/Ui/\tBingoBall\t6\t0\t\t0\tP\n"),
              "TableData/tbl_pool.txt line 3: cell 7 (limitAmount) \"\" is not a number");
}

TEST_F(TQ_TableTest, InitLoadsTheShippedTableOnce) {
    platform::Resources::SetAssetRoot(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
    TQ_Table& table = TQ_Table::Instance();
    EXPECT_FALSE(table.IsTableComplete());
    table.Init();
    EXPECT_TRUE(table.IsTableComplete());
    // Stays 0 once the table is complete, so it can't be used as the number of rows or tables
    // loaded.
    EXPECT_EQ(table.tableCount, 0);
    EXPECT_EQ(table.sourceName(), "TableData/tbl_pool.txt");
    // The game spawns these by name from these pools.
    for (const auto& [category, name] :
         std::vector<std::pair<std::string, std::string>>{{"Ui", "BingoBall"},
                                                          {"Ui", "GeneratedNumber"},
                                                          {"Block", "AddTimeInfo"},
                                                          {"Block", "Effect_CannonFire"}}) {
        const auto& rows = table.GetTblPool();
        const std::string& wanted = name;  // clang 14 cannot capture a structured binding
        auto it = std::find_if(rows.begin(), rows.end(),
                               [&](const tbl_pool& r) { return r.templateName == wanted; });
        // Has to be fatal: the next line dereferences the iterator.
        ASSERT_NE(it, rows.end()) << name;
        EXPECT_EQ(it->category, category) << name;
    }
    const size_t count = table.GetTblPool().size();
    table.Init();  // complete: nothing reloads
    EXPECT_EQ(table.GetTblPool().size(), count);
    EXPECT_EQ(table.tableCount, 0);

    // An unknown index gives a blank row instead of an exception, so callers must look at hasValue
    // before using the other fields.
    EXPECT_FALSE(table.GetTblPool(999).hasValue);
    EXPECT_EQ(table.GetTblPool(999).templateName, "");
    EXPECT_TRUE(table.GetTblPool(1).hasValue);
}

TEST_F(TQ_TableTest, AMissingTableIsAClearError) {
    platform::Resources::SetAssetRoot(std::filesystem::temp_directory_path() / "bingo-no-such-assets");
    try {
        // The message names the table without its extension or the part after the question mark,
        // so the test searches for that shorter form. FAIL covers the case where nothing is
        // thrown.
        TQ_Table::Instance().InitTblPool("TableData/tbl_pool.txt?now");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("the pool table TableData/tbl_pool is missing"),
                  std::string::npos);
    }
}
