// The game page on the navigator: its push sets the game up, the back key goes to the in-game
// pause, and the pause popup holds the game while open.
#include <gtest/gtest.h>

#include "game/host/MatchRig.h"
#include "game/match/SkillzGameController.h"
#include "game/play/InGame_ItemController.h"
#include "game/play/InGame_Ui.h"
#include "game/play/result/InGame_PopupResultPanel.h"
#include "game/rules/TQ_DataManager.h"
#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/pages/GamePageController.h"
#include "game/shell/pages/GameSceneController.h"
#include "platform/core/Time.h"
#include "platform/tournament/TournamentLobby.h"
#include "platform/ui/Text.h"
#include "tests/game/play/PlayTestSupport.h"
#include "vorbel.navigation.runtime/SingleNavigation.h"

using TQ::eInGameStatus;
using namespace PlayTest;

namespace {

std::vector<std::string> Stack() {
    return VorbelGames::Navigation::SingleNavigation::Instance().ViewStackNames();
}

}  // namespace

TEST(GamePageTest, TheGameSceneOpensWithTheGamePageAndItsPushSetsTheGameUp) {
    MatchRig rig;
    rig.Start(Options(61, {}));
    ASSERT_TRUE(rig.Host().HasGame());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GamePage"}));
    EXPECT_EQ(rig.Host().Game().gamePageController, &rig.Host().Page());
    EXPECT_EQ(GameSceneController().GetRootViewConfiguration()->Name(), "GamePage");
}

TEST(GamePageTest, TheBackKeyPausesOnlyDuringPlayAndResumesFromThePausePopup) {
    MatchRig rig;
    rig.Start(Options(62, {}));
    // Before play the back key does nothing.
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Luck, 600));
    rig.Player().BackKey();
    rig.Step(5);
    EXPECT_EQ(Stack().size(), 1u);
    // During an item's selection phase neither.
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
    // The core's selection flag, as an item's selection sets it.
    InGame_MatchCore& core = rig.Host().Game().Core();
    core.SetItemUsing(true);
    rig.Player().BackKey();
    rig.Step(5);
    EXPECT_EQ(Stack().size(), 1u);
    core.SetItemUsing(false);
    // In play it opens the pause popup, once however often it is pressed.
    rig.Player().BackKey();
    rig.Step(1);
    rig.Host().Game().OnBtnPause();
    rig.Step(5);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GamePage", "PausePopup"}));
    EXPECT_TRUE(rig.Host().Page().IsPauseOpen());
    EXPECT_LT(platform::Time::timeScale(), 0.001f);
    EXPECT_EQ(rig.Host().FindActive("Text_TimeValue")->GetComponent<platform::Text>()->text,
              rig.Host().Game().GetTimeText());
    // The back key now goes to the popup: it resumes.
    rig.Player().BackKey();
    rig.Step(5);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GamePage"}));
    EXPECT_FALSE(rig.Host().Page().IsPauseOpen());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(rig.Host().GetStatus(), eInGameStatus::Play);
}

TEST(GamePageTest, TheEndButtonEndsTheMatchThroughTheMatchFlow) {
    MatchRig rig;
    rig.Start(Options(63, {}));
    int32_t score = -1, playTime = -1;
    rig.Host().Page().SetEndMatchHandler([&](int32_t s, int32_t t) {
        score = s;
        playTime = t;
    });
    rig.Host().Page().EndButton_Click();
    EXPECT_EQ(score, GamePageController::END_BUTTON_SCORE);
    EXPECT_EQ(playTime, GamePageController::END_BUTTON_PLAY_TIME);
}

TEST(GamePageTest, ThePagesResultPanelSubmitsTheFinalScoreToThePlatform) {
    MatchRig rig;
    rig.Start(Options(64, Params(1, 6)));
    EXPECT_NE(dynamic_cast<InGame_PopupResultPanel*>(rig.Host().Game().popupResult), nullptr);
    ASSERT_TRUE(rig.RunToResult());
    const int32_t total = rig.Host().Game().ComputeFinalScore().total;
    auto& lobby = platform::tournament::TournamentLobby::Current();
    const uint64_t match = lobby.LastMatchNumber();
    ASSERT_TRUE(
        rig.RunUntil([&] { return lobby.Ledger().OutcomeOf(match).submittedScore.has_value(); }, 120));
    EXPECT_EQ(*lobby.Ledger().OutcomeOf(match).submittedScore, total);
}
