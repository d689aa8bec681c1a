/*
 * Exercises the pool of bingo numbers and the per-match values that the data manager holds. A draw
 * takes two steps: GetRandomBingoNumber proposes a number and leaves the pool as it is, then
 * SetBingoNumber commits it, which removes it from the pool and adds its letter to the history.
 * The letters of the last two commits decide whether a proposal may be rejected and drawn again.
 * The fixture gives the random streams fixed seeds, so a failing run can be repeated.
 */
#include "game/rules/TQ_DataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

#include "game/rules/TQ_Util.h"
#include "platform/core/ThreadServices.h"

using L = Game_Enum::eBingoLetter;

namespace {
class TQ_DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stream seeds become the lower end of their range plus 17. The source has to be in place
        // before CreatRandom, which asks it for the seeds.
        TQ_Util::SetSeedSource([](int32_t min, int32_t) { return min + 17; });
        TQ_Util::CreatRandom();
    }
    // Drops the services of this thread, the seed source among them, so the next test does not
    // inherit it. A new fixture object is built for each test, so data is then bound afresh.
    void TearDown() override { platform::ThreadServices::ResetAll(); }
    TQ_DataManager& data = TQ_DataManager::Instance();
};
}  // namespace

TEST_F(TQ_DataManagerTest, SeventyFiveProposalsDrawEveryNumberOnceThenMinusOne) {
    data.InitRemainBingoNumbers();
    std::set<int> drawn;
    for (int i = 0; i < 75; ++i) {
        const int n = data.GetRandomBingoNumber();
        ASSERT_GE(n, 0);
        // A proposal alone does not count as drawn; the answer turns to true only after the commit
        // below.
        EXPECT_FALSE(data.CheckGeneratedBingoNumber(n));
        data.SetBingoNumber(n);
        EXPECT_TRUE(data.CheckGeneratedBingoNumber(n));
        drawn.insert(n);
    }
    // The set drops duplicates, so 75 entries after 75 draws means that no number came twice.
    EXPECT_EQ(drawn.size(), 75u);
    EXPECT_TRUE(data.GetRemainNumbers().empty());
    EXPECT_EQ(data.GetRemoveBingoLetter().size(), 75u);
    // An empty pool is reported as -1, and asking again gives the same answer.
    EXPECT_EQ(data.GetRandomBingoNumber(), -1);
    EXPECT_EQ(data.GetRandomBingoNumber(), -1);
}

TEST_F(TQ_DataManagerTest, SameLetterRule) {
    // Each case commits balls in order (leaving the pool to the rest), then proposes one; it
    // gives the letter of the proposal (None: any) and the draws of the BINGO_NUMBER stream taken.
    const auto allBut = [](std::vector<int> keep, std::vector<int> last) {
        // Numbers in keep stay in the pool, and those in last are committed at the end so that
        // they set the last two letters. For keep {74} and last {60, 61} the order holds 74
        // numbers: the 72 others ascending, then 60 and 61.
        std::vector<int> order;
        for (int n = 0; n < 75; ++n)
            if (std::find(keep.begin(), keep.end(), n) == keep.end() &&
                std::find(last.begin(), last.end(), n) == last.end())
                order.push_back(n);
        order.insert(order.end(), last.begin(), last.end());
        return order;
    };
    // G covers 45 to 59. With 45 and 46 used as the last two balls, 47 to 59 are the 13 numbers of
    // G that can remain.
    std::vector<int> gPool;
    for (int n = 47; n < 60; ++n) gPool.push_back(n);
    struct Case {
        const char* name;
        std::vector<int> committed;
        L letter;
        uint64_t draws;
    };
    const std::vector<Case> cases{
        // A pool of G only after G, G: three rejections, then the fourth candidate is taken.
        {"pool of one letter after two of it", allBut(gPool, {45, 46}), L::G, 4},
        {"one number left after two of its letter", allBut({74}, {60, 61}), L::O, 4},
        {"pool of one letter after another letter", allBut(gPool, {45, 0}), L::G, 1},
        {"nothing drawn", {}, L::None, 1},
        {"one ball drawn", {45}, L::None, 1},
        {"last two differ", {0, 45}, L::None, 1},
    };
    for (const Case& c : cases) {
        data.InitRemainBingoNumbers();
        for (int n : c.committed) data.SetBingoNumber(n);
        // The counter is read before and after the proposal, so draws made for earlier cases do
        // not matter.
        const uint64_t before = TQ_Util::DrawCount(Game_Enum::eRandomType::BINGO_NUMBER);
        const int n = data.GetRandomBingoNumber();
        const uint64_t draws = TQ_Util::DrawCount(Game_Enum::eRandomType::BINGO_NUMBER) - before;
        ASSERT_FALSE(data.CheckGeneratedBingoNumber(n)) << c.name;
        if (c.letter != L::None) {
            EXPECT_EQ(TQ_DataManager::GetBingoLetterFromNumber(n), c.letter) << c.name;
        }
        EXPECT_EQ(draws, c.draws) << c.name;
        // The count of rejections is back at zero after a proposal, whether it was taken at once
        // or on the fourth candidate. The next proposal therefore starts with its full allowance.
        EXPECT_EQ(data.GetBingoLetterSameCheckCount(), 0) << c.name;
    }
}

TEST_F(TQ_DataManagerTest, FewerThanTwoBallsDrawnNeverRejects) {
    for (int game = 0; game < 100; ++game) {
        data.InitRemainBingoNumbers();
        // The rule needs two earlier letters to compare, so the first two proposals of a game cost
        // exactly one draw apiece.
        for (int ball = 0; ball < 2; ++ball) {
            const uint64_t before = TQ_Util::DrawCount(Game_Enum::eRandomType::BINGO_NUMBER);
            data.SetBingoNumber(data.GetRandomBingoNumber());
            EXPECT_EQ(TQ_Util::DrawCount(Game_Enum::eRandomType::BINGO_NUMBER) - before, 1u);
        }
    }
}

TEST_F(TQ_DataManagerTest, SameLetterRuleRedrawsUntilAnotherLetterComes) {
    // After B, B with a pool of many letters, a third B is taken only when four candidates in a
    // row are B; over many proposals a B after B, B is therefore rare.
    int thirdInARow = 0;
    int proposals = 0;
    for (int game = 0; game < 200; ++game) {
        data.InitRemainBingoNumbers();
        // Numbers 0 and 1 are both B, which arms the rule for the one proposal that follows.
        data.SetBingoNumber(0);
        data.SetBingoNumber(1);
        const int n = data.GetRandomBingoNumber();
        ++proposals;
        if (TQ_DataManager::GetBingoLetterFromNumber(n) == L::B) ++thirdInARow;
    }
    // 13 of 73 numbers are B: taken only if 4 B candidates in a row, (13/73)^4 ~ 0.1 %.
    EXPECT_LE(thirdInARow, 3) << "of " << proposals;
}

TEST_F(TQ_DataManagerTest, ThePoolStaysAscendingAndMatchesTheDrawnTest) {
    data.InitRemainBingoNumbers();
    // Commits both ends of the range and the run 62 to 65, out of order, so that removal is tried
    // at the edges and between neighbours.
    for (int n : {74, 0, 63, 64, 65, 1, 30, 62}) data.SetBingoNumber(n);
    std::vector<int> expected;
    for (int n = 0; n < 75; ++n)
        if (!data.CheckGeneratedBingoNumber(n)) expected.push_back(n);
    EXPECT_EQ(data.GetRemainNumbers(), expected);
    EXPECT_EQ(expected.size(), 67u);
    // The history follows the order of the commits, not of the numbers: 74 came first, so O leads.
    EXPECT_EQ(data.GetRemoveBingoLetter(), (std::vector<L>{L::O, L::B, L::O, L::O, L::O, L::B, L::N, L::O}));
}

TEST_F(TQ_DataManagerTest, DrawnTestAndLetters) {
    data.InitRemainBingoNumbers();
    data.SetBingoNumber(30);
    // Numbers outside 0 to 74 count as drawn, so code that tests a number before it commits will
    // refuse them.
    const std::pair<int, bool> drawn[] = {{-1, true}, {75, true}, {1000, true},
                                          {30, true}, {0, false}, {74, false}};
    for (const auto& [n, expected] : drawn) EXPECT_EQ(data.CheckGeneratedBingoNumber(n), expected) << n;

    // Letters change every 15 numbers, as from 14 (B) to 15 (I). Values outside the range fall to
    // the nearest end: -5 gives B and 99 gives O.
    const std::pair<int, L> letters[] = {{-5, L::B}, {0, L::B},  {14, L::B}, {15, L::I},
                                         {29, L::I}, {30, L::N}, {44, L::N}, {45, L::G},
                                         {59, L::G}, {60, L::O}, {74, L::O}, {99, L::O}};
    for (const auto& [n, letter] : letters)
        EXPECT_EQ(TQ_DataManager::GetBingoLetterFromNumber(n), letter) << n;

    EXPECT_THROW(data.SetBingoNumber(30), std::logic_error);  // committed twice
    EXPECT_THROW(data.SetBingoNumber(-1), std::logic_error);
    // The two refused commits left no trace; the single letter is that of ball 30.
    EXPECT_EQ(data.GetRemoveBingoLetter().size(), 1u);
}

TEST_F(TQ_DataManagerTest, InitInstanceDataZeroesTheGameAndKeepsTheMatch) {
    data.playCardType = Game_Enum::ePlayCardType::Card2;
    data.PLAY_TIME = 60.0f;
    data.BINGO_BALL_TIME = 3.5f;
    data.recordSkillzTotalScore = 4321;
    data.totalSpeedScore = 5;
    data.totalLuckScore = 6;
    data.totalBingoCount = 7;
    data.totalCoverAllCount = 1;
    data.totalPenaltyScore = -60;
    data.remainTime = 12.0f;
    data.playScore = 900;
    data.randomDistributionCount = 4;
    data.InitRemainBingoNumbers();
    // Three balls give the pool and the letter history something that the reset has to undo.
    for (int n : {3, 4, 5}) data.SetBingoNumber(n);

    data.InitInstanceData();
    EXPECT_EQ(data.playCardType, Game_Enum::ePlayCardType::Card2);
    EXPECT_EQ(data.PLAY_TIME, 60.0f);
    EXPECT_EQ(data.BINGO_BALL_TIME, 3.5f);
    EXPECT_EQ(data.recordSkillzTotalScore, 4321);
    // Get unwraps the guarded fields to plain values, since a braced list in a loop needs one
    // common type.
    for (int v : {data.totalSpeedScore.Get(), data.totalLuckScore.Get(), data.totalBingoCount.Get(),
                  data.totalCoverAllCount.Get(), data.totalPenaltyScore.Get(), data.playScore.Get(),
                  data.randomDistributionCount.Get(), data.GetBingoLetterSameCheckCount()})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(data.remainTime, 0.0f);
    EXPECT_EQ(data.GetRemainNumbers().size(), 75u);
    EXPECT_TRUE(std::is_sorted(data.GetRemainNumbers().begin(), data.GetRemainNumbers().end()));
    EXPECT_TRUE(data.GetRemoveBingoLetter().empty());
    EXPECT_EQ(TQ_Util::DrawCount(Game_Enum::eRandomType::BINGO_NUMBER), 0u) << "streams were reseeded";
}

TEST_F(TQ_DataManagerTest, GuardedFieldsHoldNoPlainValue) {
    data.playScore = 123456;
    data.remainTime = 42.5f;
    // The stored bits must differ from the number itself, while a normal read still returns it.
    EXPECT_NE(data.playScore.RawBits(), 123456u);
    EXPECT_EQ(data.playScore, 123456);
    EXPECT_EQ(data.remainTime, 42.5f);
}

TEST_F(TQ_DataManagerTest, EachThreadHasItsOwnMatchData) {
    data.playScore = 77;
    // Starts at -1 so that the 0 expected below can only have come from the other thread. The join
    // ends that thread before the value is read.
    int other = -1;
    std::thread([&] { other = TQ_DataManager::Instance().playScore; }).join();
    EXPECT_EQ(other, 0);
    EXPECT_EQ(TQ_DataManager::Instance().playScore, 77);
}
