// Fever: when the gauge fills, and what it changes.
#include <gtest/gtest.h>

#include "game/host/MatchRig.h"
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_FeverInfo.h"
#include "game/play/InGame_Ui.h"
#include "tests/game/play/MatchRecorder.h"
#include "tests/game/play/PlayTestSupport.h"

using TQ::eInGameStatus;
using namespace PlayTest;

// The gauge gains 12 a second and needs 1000 with one card and 1350 with two. That is 83.3 s,
// inside a 90 s game, and 112.5 s, which fits 120 s but not 90.
TEST(FeverTest, FeverStartsAfterItsShareOfRunningClockOrNeverWithinTheGame) {
    struct Case {
        int cards;
        int playTime;
        double feverAfter;  // seconds of clock; < 0: none
    };
    const Case cases[] = {{1, 90, 1000.0 / 12}, {2, 90, -1}, {2, 120, 1350.0 / 12}};
    for (const Case& c : cases) {
        MatchRig rig;
        MatchRecorder rec;
        rig.Start(Options(41, Params(c.cards, c.playTime), &rec));
        ASSERT_TRUE(rig.RunToResult());
        if (c.feverAfter < 0) {
            EXPECT_LT(rec.feverTime, 0) << c.cards << " cards, " << c.playTime << " s";
            EXPECT_FALSE(rig.Host().Game().Core().fever.isFever);
        } else {
            EXPECT_NEAR(rec.feverTime - rec.playTime, c.feverAfter, 0.03)
                << c.cards << " cards, " << c.playTime << " s";
        }
    }
}

TEST(FeverTest, AnItemUseBringsFeverCloserOnlyBeforeItStartsAndFeverChangesTheLook) {
    MatchRig rig;
    MatchRecorder rec;
    rig.Start(Options(42, Params(1, 90), &rec));
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
    InGame_MatchCore& core = rig.Host().Game().Core();
    InGame_FeverInfo& fever = *rig.Host().Game().feverInfo;
    core.AddFeverForUseItem();
    // One item use is worth 15 on the gauge. The tolerance takes in what the clock adds meanwhile,
    // about 0.2 a frame.
    EXPECT_NEAR(core.fever.nowFever, 15.0f, 0.5f);
    EXPECT_FALSE(fever.AreCharactersShown());
    ASSERT_TRUE(rig.RunUntil([&] { return core.fever.isFever; }, 60 * 100));
    // The 15 points save 1.25 s: 985 / 12 is 82.08 s instead of 83.33.
    EXPECT_NEAR(rec.feverTime - rec.playTime, (1000.0 - 15.0) / 12, 0.05);
    const float full = core.fever.nowFever;
    core.AddFeverForUseItem();
    // Compared exactly, since an item used during fever must leave the gauge as it is.
    EXPECT_EQ(core.fever.nowFever, full);
    EXPECT_TRUE(fever.AreCharactersShown());
    EXPECT_TRUE(rig.Host().Game().bingoBallInfo->IsFeverShown());
    StepSeconds(rig, 1.1);
    EXPECT_TRUE(fever.IsFeverTextShown());
    StepSeconds(rig, 7.0);  // the rabbit arrives after 7 s and both turn
    EXPECT_EQ(fever.GetTurnCount(), 1);
    ASSERT_TRUE(rig.RunToResult());
    // The fever look on the ball feed has to be gone by the result, even though fever lasted until
    // the end of the clock.
    EXPECT_FALSE(rig.Host().Game().bingoBallInfo->IsFeverShown());
}
