/*
 * Pins the score arithmetic with worked numbers, from a single mark to the final result. The speed
 * bonus depends on the time left on the ball, and its type selects the gauge gain, sound and
 * sprite. Most functions under test take plain values and return points; ApplySpeedBonus also adds
 * to the data manager's speed total, and ComputeFinalScore reads the match totals from it. The
 * fixture therefore resets that object before and after each test.
 */
#include "game/rules/TQ_Score.h"

#include <gtest/gtest.h>

#include "game/rules/TQ_DataManager.h"

namespace {
class TQ_ScoreTest : public ::testing::Test {
protected:
    void SetUp() override { TQ_DataManager::Reset(); }
    void TearDown() override { TQ_DataManager::Reset(); }
    TQ_DataManager& data = TQ_DataManager::Instance();
};
}  // namespace

TEST_F(TQ_ScoreTest, SpeedBonusByTimeLeft) {
    // Here t is the time left and T the full time of the ball. The bonus is 5 points for each
    // whole tenth of a second left, so 1.51 s gives 15 x 5 = 75. The type depends on the share t /
    // T: above 3/4 is 4, above 1/2 is 3, above 1/4 is 2, any other time above zero is 1, and zero
    // is 0. For 0.7 of 2.5 s the share is 0.28, hence type 2.
    struct Case {
        float t, T;
        int bonus, type;
    };
    const Case cases[] = {
        {2.0f, 2.0f, 100, 4},  // marked at once (timer not started: t = T)
        {1.51f, 2.0f, 75, 4},  // 15.1 tenths -> 15
        {1.5f, 2.0f, 75, 3},   // exactly 3/4 is not above it
        {1.0f, 2.0f, 50, 2},   // exactly 1/2
        {0.5f, 2.0f, 25, 1},   // exactly 1/4
        {0.09f, 2.0f, 0, 1},   // less than a tenth left: no points but still type 1
        {0.0f, 2.0f, 0, 0},   {3.0f, 3.0f, 150, 4}, {0.7f, 2.5f, 35, 2},  // 0.7 x 10 in single precision is 7
    };
    for (const Case& c : cases) {
        const SpeedBonus b = TQ_Score::ComputeSpeedBonus(c.t, c.T);
        EXPECT_EQ(b.bonus, c.bonus) << c.t << "/" << c.T;
        EXPECT_EQ(b.type, c.type) << c.t << "/" << c.T;
    }
    // Unlike the calls above, this one also books the bonus in the match totals.
    const SpeedBonus applied = TQ_Score::ApplySpeedBonus(data, 2.0f, 2.0f);
    EXPECT_EQ(applied.bonus, 100);
    EXPECT_EQ(data.totalSpeedScore, 100);
}

TEST_F(TQ_ScoreTest, SpeedTypeTables) {
    const int gains[] = {300, 400, 450, 500, 600};
    const char* sounds[] = {"marking0", "marking1", "marking2", "marking3", "marking4"};
    const char* sprites[] = {"", "text_01_good", "text_02_cool", "text_03_fast", "text_04_awesome"};
    for (int t = 0; t <= 4; ++t) {
        EXPECT_EQ(TQ_Score::GaugeGainForSpeedType(t), gains[t]);
        EXPECT_EQ(TQ_Score::SoundForSpeedType(t), sounds[t]);
        EXPECT_EQ(TQ_Score::SpriteForSpeedType(t), sprites[t]);
    }
    // Type 5 lies just past the last entry and must throw, not read beyond the table.
    EXPECT_THROW(TQ_Score::GaugeGainForSpeedType(5), std::out_of_range);
}

TEST_F(TQ_ScoreTest, EventPoints) {
    // A luck cell marked at once with a 2 s ball: 2000 to the running score, 1800 to luck.
    const int luck = TQ_Score::CorrectMarkPoints(100, true);
    EXPECT_EQ(luck, 2000);
    EXPECT_EQ(TQ_Score::LuckSurplus(luck), 1800);
    EXPECT_EQ(TQ_Score::CorrectMarkPoints(100, false), 200);
    EXPECT_EQ(TQ_Score::CorrectMarkPoints(0, false), 100);
    // The bonus is multiplied along with the base: (100 + 35) x 10 = 1350, of which nine tenths,
    // 1215, go to luck.
    EXPECT_EQ(TQ_Score::CorrectMarkPoints(35, true), 1350);
    EXPECT_EQ(TQ_Score::LuckSurplus(1350), 1215);
    EXPECT_EQ(TQ_Score::FreeMarkPoints(true), 1000);
    EXPECT_EQ(TQ_Score::FreeMarkPoints(false), 100);
    EXPECT_EQ(TQ_Score::BingoCallPoints(2, false), 2000);
    // Thirteen lines at 1000 give 13000, and covering the card adds 10000.
    EXPECT_EQ(TQ_Score::BingoCallPoints(13, true), 23000);

    // The lucky cells are part of the hits. Two hits with one lucky pay 100 + 1000 = 1100, and 900
    // of that counts as luck.
    struct Pick {
        int hits, lucky, score, luck;
    };
    for (const Pick& p : {Pick{0, 0, 0, 0}, Pick{1, 0, 100, 0}, Pick{2, 0, 200, 0}, Pick{1, 1, 1000, 900},
                          Pick{2, 1, 1100, 900}, Pick{2, 2, 2000, 1800}}) {
        const PickPoints points = TQ_Score::ComputePickPoints(p.hits, p.lucky);
        EXPECT_EQ(points.score, p.score) << p.hits << "/" << p.lucky;
        EXPECT_EQ(points.luck, p.luck) << p.hits << "/" << p.lucky;
    }

    EXPECT_EQ(TQ_Score::AddToRunningScore(0, -30), 0);
    // The running score stops at zero: 20 - 30 gives 0, not -10.
    EXPECT_EQ(TQ_Score::AddToRunningScore(20, -30), 0);
    EXPECT_EQ(TQ_Score::AddToRunningScore(100, -30), 70);
}

TEST_F(TQ_ScoreTest, FinalScoreComposition) {
    // The sum is 100 per mark plus speed and luck, 1000 per bingo, 10000 per covered card and,
    // once all cards are covered, 10 per whole second left. The shown penalty is limited to that
    // sum, so -150 against 100 shows -100 and the total is 0. Played time is cut to whole seconds:
    // 90 - 10.5 gives 79.
    struct Case {
        const char* name;
        int cards, marked, speed, luck, bingo, coverAll, penalty;
        float playTime, remain;
        int sum, shownPenalty, total, playedSeconds;
    };
    const Case cases[] = {
        {"penalties alone", 1, 0, 0, 0, 0, 0, -90, 90, 0, 0, 0, 0, 90},
        {"penalty clamp", 1, 1, 0, 0, 0, 0, -150, 90, 0, 100, -100, 0, 90},
        {"penalty below the sum", 1, 5, 40, 0, 1, 0, -60, 90, 10.5f, 1540, -60, 1480, 79},
        {"one of two cards covered: no time bonus", 2, 24, 0, 0, 13, 1, 0, 90, 30.9f, 2400 + 13000 + 10000, 0,
         25400, 59},
        {"both cards covered: whole seconds x 10", 2, 48, 0, 0, 26, 2, 0, 90, 30.9f,
         4800 + 26000 + 20000 + 300, 0, 51100, 59},
        {"luck and speed", 1, 3, 250, 3600, 0, 0, -30, 60, 0, 300 + 250 + 3600, -30, 4120, 60},
    };
    for (const Case& c : cases) {
        // Clears the totals of the previous case, as a case sets only the fields it needs.
        TQ_DataManager::Reset();
        TQ_DataManager& d = TQ_DataManager::Instance();
        d.playCardType = static_cast<Game_Enum::ePlayCardType>(c.cards);
        d.totalSpeedScore = c.speed;
        d.totalLuckScore = c.luck;
        d.totalBingoCount = c.bingo;
        d.totalCoverAllCount = c.coverAll;
        d.totalPenaltyScore = c.penalty;
        d.PLAY_TIME = c.playTime;
        d.remainTime = c.remain;
        const FinalScore f = TQ_Score::ComputeFinalScore(d, c.marked);
        EXPECT_EQ(f.sum, c.sum) << c.name;
        EXPECT_EQ(f.penalty, c.shownPenalty) << c.name;
        EXPECT_EQ(f.total, c.total) << c.name;
        EXPECT_EQ(f.playTime, c.playedSeconds) << c.name;
        EXPECT_GE(f.total, 0) << c.name;
    }
}
