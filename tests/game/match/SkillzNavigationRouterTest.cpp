// The match flow through the real navigator: the lobby opens over the blank scene, a match opens
// the game scene with its page, leaving the platform opens the title.
#include "game/match/SkillzNavigationRouter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/match/SkillzGameController.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/core/ThreadServices.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "platform/tournament/TournamentLobby.h"
#include "tests/vorbel.navigation.runtime/NavigationTestSupport.h"

using namespace NavigationTest;
using platform::tournament::TournamentLobby;

namespace {

// Registers three scenes, the blank one without a page, and reads progress from the hook log that
// the test pages write to.
class SkillzNavigationRouterTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // Preferences are kept in memory, so the records a match start loads and stores do not
        // outlast the test.
        platform::PlayerPrefs::UseMemoryStore();
        RegisterSceneWithRoot("Blank", "");
        RegisterSceneWithRoot("Game", "GamePage");
        RegisterSceneWithRoot("Title", "TitlePage");
        RegisterView<TestPage>("GamePage");
        RegisterView<TestPage>("TitlePage");
    }
    void TearDown() override {
        // The services are reset before the base fixture takes down the navigation they may still
        // be using.
        platform::ThreadServices::ResetAll();
        NavigationFixture::TearDown();
    }
    // Looks through the whole log, so it tells that a hook ran at some time, not that it ran last.
    bool Logged(const std::string& hook) {
        const Lines& log = HookLog();
        return std::find(log.begin(), log.end(), hook) != log.end();
    }
    bool RunUntilLogged(const std::string& hook) {
        return _loop.RunUntil([&] { return Logged(hook); }, 600);
    }
    static std::string ActiveScene() { return platform::SceneManager::GetActiveScene().name(); }
};

TEST_F(SkillzNavigationRouterTest, TheRoadGoesThroughTheRoutedScenes) {
    auto toGame = SkillzGameController::Instance().ToGame("any");
    ASSERT_TRUE(Run(toGame));
    toGame.GetResult();
    EXPECT_EQ(ActiveScene(), "Blank");
    EXPECT_TRUE(Logged("Blank.Initialize")) << ::testing::PrintToString(HookLog());
    EXPECT_TRUE(TournamentLobby::Current().IsLaunched());

    TournamentLobby::Current().StartMatch({});
    // StartMatch returns before the scene change is over, so the test waits for the page to show
    // before it asks for the active scene.
    ASSERT_TRUE(RunUntilLogged("GamePage.Show"));
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_GT(TQ_DataManager::Instance().recordSkillzNowDay, 0);  // the records were loaded first

    // The running match gets its final score before the platform is left, so the way to the title
    // starts from a finished match.
    TournamentLobby::Current().ReportFinalScore(0);
    TournamentLobby::Current().ExitPlatform();
    ASSERT_TRUE(RunUntilLogged("TitlePage.Show"));
    EXPECT_EQ(ActiveScene(), "Title");
    EXPECT_TRUE(_unobserved.empty());
}

}  // namespace
