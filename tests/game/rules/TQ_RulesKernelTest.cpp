#include "game/rules/TQ_RulesKernel.h"

#include <gtest/gtest.h>

#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "platform/core/ThreadServices.h"

namespace {
class TQ_RulesKernelTest : public ::testing::Test {
protected:
    void TearDown() override { platform::ThreadServices::ResetAll(); }
};
}  // namespace

TEST_F(TQ_RulesKernelTest, FirstLineGamesAreDeterministicPerSeed) {
    TQ_RulesKernel kernel;
    const KernelGameResult a = kernel.PlayToFirstLine(99);
    const KernelGameResult b = kernel.PlayToFirstLine(100);
    const KernelGameResult again = kernel.PlayToFirstLine(99);
    EXPECT_EQ(a.callsToFirstLine, again.callsToFirstLine);
    EXPECT_EQ(a.playScore, again.playScore);
    EXPECT_TRUE(a.reachedLine && b.reachedLine);
    EXPECT_TRUE(a.callsToFirstLine != b.callsToFirstLine || a.playScore != b.playScore);
}

TEST_F(TQ_RulesKernelTest, EveryGameReachesALineAndScoresItsMarks) {
    for (auto cards : {Game_Enum::ePlayCardType::Card1, Game_Enum::ePlayCardType::Card2}) {
        TQ_RulesKernel kernel(cards);
        long calls = 0;
        const int games = 400;
        for (int g = 0; g < games; ++g) {
            const KernelGameResult r = kernel.PlayToFirstLine(static_cast<uint64_t>(g));
            ASSERT_TRUE(r.reachedLine);
            // A line through the centre needs four numbers; 75 balls always complete a line.
            EXPECT_GE(r.callsToFirstLine, 4);
            EXPECT_LE(r.callsToFirstLine, 75);
            EXPECT_GE(r.linesClaimed, 1);
            const TQ_DataManager& data = TQ_DataManager::Instance();
            const int marks = kernel.Cards().GetAllCardMarkingCount();
            // Each mark pays (100 + bonus), ten times on a luck cell with nine tenths to luck; each
            // claimed line pays 1000. Marks are at once, so the newest ball pays the full 100.
            EXPECT_EQ(data.playScore,
                      100 * marks + data.totalSpeedScore + data.totalLuckScore + 1000 * r.linesClaimed)
                << "seed " << g;
            if (cards == Game_Enum::ePlayCardType::Card1)
                EXPECT_EQ(data.totalSpeedScore, 100 * marks) << "every mark met its ball's full timer";
            else
                EXPECT_LE(data.totalSpeedScore, 100 * marks) << "a ball pays its bonus once";
            calls += r.callsToFirstLine;
        }
        const double mean = static_cast<double>(calls) / games;
        EXPECT_GT(mean, 10.0);
        EXPECT_LT(mean, 50.0);
    }
}
