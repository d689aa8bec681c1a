// The whole road on the real pieces: title, the match flow into the platform's lobby screen, a
// match of the game with the first tutorial, the pause popup in game, quitting to the result.
#include <gtest/gtest.h>

#include "game/match/SkillzGameController.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_DataManager.h"
#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/app/GameWiring.h"
#include "game/shell/pages/GamePageController.h"
#include "game/shell/pages/InGame_PoolManagerPool.h"
#include "game/shell/popups/PausePopupController.h"
#include "game/shell/title/TitlePageController.h"
#include "platform/core/ThreadServices.h"
#include "platform/core/Time.h"
#include "platform/tournament/TournamentLobby.h"
#include "tests/game/shell/app/ShellTestSupport.h"

namespace ShellTest {
namespace {

using Helper::NavigationHelper;
using TQ::eInGameStatus;

class WholeGameTest : public ShellFixture {
protected:
    void TearDown() override {
        _app.reset();
        platform::ThreadServices::ResetAll();
        ShellFixture::TearDown();
    }
    InGame_Ui* Game() {
        auto* page = NavigationHelper::GetViewController<GamePageController>(Helper::Page::GamePage);
        return page ? page->InGameUi : nullptr;
    }
};

TEST_F(WholeGameTest, FromTheTitleIntoAMatchAndOutThroughThePausePopup) {
    Tarnok::ShellOptions options;
    options.matchFlow = std::make_shared<Tarnok::SkillzMatchFlow>();
    StartApp(std::move(options));
    ASSERT_TRUE(RunUntilTop("TitlePage"));

    Tap(*NavigationHelper::GetViewController<TitlePageController>(Helper::Page::TitlePage)
             ->startButton->GetNodePtr());
    ASSERT_TRUE(RunUntil([&] { return _app->LobbyScreen().IsShown(); }));
    Step(2);
    Tap(_app->LobbyScreen().PlayButton(0).GetNode());

    // The first match opens with the tutorial above the game page, holding game time.
    ASSERT_TRUE(RunUntilTop("TutorialPopup", 900));
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"GamePage", "TutorialPopup"}));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.00001f);
    BackKey();
    EXPECT_FALSE(TQ_DataManager::IsFirstTutorial());
    ASSERT_TRUE(RunUntil([&] { return Game()->GetStatus() == eInGameStatus::Play; }, 1200));
    // The game spawns from the pool table's shared pools, not from a pool of its own.
    auto* page = NavigationHelper::GetViewController<GamePageController>(Helper::Page::GamePage);
    EXPECT_NE(dynamic_cast<InGame_PoolManagerPool*>(&page->Pool()), nullptr);

    Step(120);  // two seconds of play
    BackKey();
    ASSERT_EQ(TopView(), "PausePopup");
    auto* pause = NavigationHelper::GetViewController<PausePopupController>(Helper::Popup::PausePopup);
    EXPECT_FALSE(pause->isFromTitle);
    EXPECT_EQ(pause->textTimeValue->text,
              PausePopupController::FormatRemainTime(TQ_DataManager::Instance().remainTime));
    EXPECT_EQ(pause->textTimeValue->text.substr(0, 3), "1:2");  // a little under 90 s left
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.00001f);

    Tap(*pause->btnQuit->GetNodePtr());
    EXPECT_EQ(TopView(), "GamePage");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Game()->Core().gameOverFromPause);
    EXPECT_FALSE(Game()->Core().isClear);
    ASSERT_TRUE(RunUntil([&] { return Game()->GetStatus() == eInGameStatus::Result; }, 600));
    EXPECT_EQ(Failures(), Lines{});
}

}  // namespace
}  // namespace ShellTest
