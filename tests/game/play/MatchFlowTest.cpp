#include <gtest/gtest.h>

#include "game/play/InGame_Ui.h"
#include "game/play/MatchRig.h"
#include "game/rules/TQ_DataManager.h"

using TQ::eInGameStatus;

TEST(MatchFlowTest, ADefaultMatchRunsToTheResultByTimeOver) {
    MatchRig rig;
    rig.Start({});
    EXPECT_TRUE(rig.RunToResult());
    const InGame_Ui& game = rig.Host().Game();
    EXPECT_EQ(game.GetStatus(), eInGameStatus::Result);
    EXPECT_FALSE(game.GetDrawnBalls().empty());
    EXPECT_EQ(TQ_DataManager::Instance().remainTime.Get(), 0.0f);
}
