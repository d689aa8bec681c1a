// The stand-in platform's lobby screen: when it shows, what a tournament's match gets, and leaving
// back to the title.
#include <gtest/gtest.h>

#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/lobby/TournamentLobbyScreen.h"
#include "platform/tournament/SkillzCrossPlatform.h"
#include "platform/tournament/TournamentLobby.h"
#include "tests/game/shell/app/ShellTestSupport.h"

namespace ShellTest {
namespace {

using platform::tournament::LedgerKind;
using platform::tournament::TournamentLedger;
using platform::tournament::TournamentLobby;

// The match flow's part in this: the blank scene, then the platform; back to the title on exit.
class LobbyMatchFlow final : public Tarnok::IMatchFlow, public platform::tournament::SkillzMatchDelegate {
public:
    // Keeps a copy of each match the platform hands over, so a test can check both the number of
    // starts and the parameters.
    std::vector<platform::tournament::Match> matches;
    int exits = 0;

    // Returns before the lobby is up: the coroutine runs on over later frames with its task let
    // go, which is why OpenLobby waits for the screen.
    void ToGame() override { Launch().Forget(); }
    void OnMatchWillBegin(const platform::tournament::Match& match) override { matches.push_back(match); }
    void OnSkillzWillExit() override {
        // Counted before the scene change, so a test can read it without waiting for the title to
        // come back.
        ++exits;
        Helper::NavigationHelper::ChangeScene(Helper::Scene::Title, nullptr,
                                              VorbelGames::Navigation::TransitionType::Fade);
    }
    void OnProgressionRoomEnter() override {}

private:
    platform::Task<void> Launch() {
        // The scene change is awaited before the launch, so the platform takes over only when the
        // blank scene is in place and no game view lies under the lobby.
        platform::Task<void> blank = Helper::NavigationHelper::ChangeSceneAsync(
            Helper::Scene::Blank, nullptr, VorbelGames::Navigation::TransitionType::None);
        co_await blank;
        platform::tournament::SkillzCrossPlatform::LaunchSkillz(*this);
    }
};

class TournamentLobbyScreenTest : public ShellFixture {
protected:
    // The flow has to be in the options before StartApp, since the shell receives it there.
    // Waiting for the title gives each test the same starting point.
    void SetUp() override {
        ShellFixture::SetUp();
        Tarnok::ShellOptions options;
        options.matchFlow = _flow;
        StartApp(std::move(options));
        ASSERT_TRUE(RunUntilTop("TitlePage"));
    }
    TournamentLobbyScreen& Screen() { return _app->LobbyScreen(); }
    // Opens the lobby the way the game does, through the match flow. A failed ASSERT here leaves
    // this helper but not the calling test, which then goes on with a hidden screen.
    void OpenLobby() {
        _flow->ToGame();
        ASSERT_TRUE(RunUntil([&] { return Screen().IsShown(); }));
        Step(2);
    }
    std::shared_ptr<LobbyMatchFlow> _flow = std::make_shared<LobbyMatchFlow>();
};

TEST(TournamentLobbyControl, ThePlatformHasControlFromLaunchOrAMatchEndUntilAMatchOrAnExit) {
    using K = LedgerKind;
    // Launch and the match-ending entries give the platform control, MatchBegin and Exit take it
    // away, and the score submission and refusal entries change nothing. So a submitted score
    // still reads false until ReturnToSkillz follows, while DisplayTournamentResults and
    // ReportFinalScore hand control over by themselves.
    const std::pair<std::vector<K>, bool> cases[] = {
        {{}, false},
        {{K::Launch}, true},
        {{K::Launch, K::MatchBegin}, false},
        {{K::Launch, K::MatchBegin, K::SubmitScore, K::SubmitSucceeded}, false},
        {{K::Launch, K::MatchBegin, K::SubmitScore, K::SubmitSucceeded, K::ReturnToSkillz}, true},
        {{K::Launch, K::MatchBegin, K::ReturnRefused}, false},
        {{K::Launch, K::MatchBegin, K::DisplayTournamentResults}, true},
        {{K::Launch, K::MatchBegin, K::ReportFinalScore}, true},
        {{K::Launch, K::Exit}, false},
    };
    for (const auto& [kinds, expected] : cases) {
        TournamentLedger ledger;
        for (K kind : kinds) ledger.Add({kind, 0, 0, {}});
        EXPECT_EQ(TournamentLobbyScreen::PlatformHasControl(ledger), expected) << kinds.size();
    }
}

TEST_F(TournamentLobbyScreenTest, HiddenWhileTheGameHasControl) {
    Step(5);
    EXPECT_FALSE(Screen().IsShown());
    OpenLobby();
    EXPECT_EQ(Nav().ViewStackNames(), Lines{});  // the blank scene has no views over it
    // The other tests use play buttons 0 and 1, so both tournaments must be there.
    ASSERT_EQ(Screen().Tournaments().size(), 2u);
}

TEST_F(TournamentLobbyScreenTest, ATournamentsPlayButtonStartsAMatchWithItsParameters) {
    OpenLobby();
    Tap(Screen().PlayButton(1).GetNode());
    ASSERT_EQ(_flow->matches.size(), 1u);
    const auto& match = _flow->matches[0];
    EXPECT_EQ(match.Name, "Expert");
    EXPECT_EQ(match.GameParams, (std::map<std::string, std::string>{
                                    {"BingoBallTime", "3"}, {"CardCount", "2"}, {"PlayTime", "120"}}));
    // Beginning the match is the newest ledger entry, and its detail holds the seed as text. With
    // no seed source set, the first match gets 1.
    EXPECT_EQ(TournamentLobby::Current().Ledger().Entries().back().detail, "1");  // the seed
    EXPECT_FALSE(Screen().IsShown());

    // The match ends: control is back with the platform, which shows the last score.
    TournamentLobby::Current().ReportFinalScore(1234);
    // Frames have to run between the report and the check so that the screen can follow the
    // ledger.
    Step(2);
    EXPECT_TRUE(Screen().IsShown());
    EXPECT_EQ(Screen().GetNode().Find("Content/Text_LastResult")->GetComponent<platform::Text>()->text,
              "Last match: 1,234 points");
}

TEST_F(TournamentLobbyScreenTest, LeavingReturnsToTheTitle) {
    OpenLobby();
    Tap(Screen().LeaveButton().GetNode());
    // The exit is reported by the tap itself, but the title comes back through a fade, so that
    // part is waited for below.
    EXPECT_EQ(_flow->exits, 1);
    EXPECT_FALSE(Screen().IsShown());
    ASSERT_TRUE(RunUntilTop("TitlePage"));

    // The second round shows that leaving puts the flow back in a state from which it can launch
    // again.
    OpenLobby();
    BackKey();  // the back key leaves as well
    EXPECT_EQ(_flow->exits, 2);
    ASSERT_TRUE(RunUntilTop("TitlePage"));
    EXPECT_EQ(Failures(), Lines{});
}

TEST_F(TournamentLobbyScreenTest, MatchSeedsComeFromTheSeedSource) {
    // Set before the lobby opens, so the first match already draws its seed from it.
    Screen().SetSeedSource([](uint64_t matchNumber) { return 1000 + matchNumber; });
    OpenLobby();
    Tap(Screen().PlayButton(0).GetNode());
    // The first match has number 1, so the source returns 1000 + 1 and the ledger keeps "1001".
    EXPECT_EQ(TournamentLobby::Current().Ledger().Entries().back().detail, "1001");
    // Called directly because the screen is hidden during a match and has no button to tap. The
    // delegate must not hear of a second match.
    Screen().Play(0);  // refused: a match is in progress
    EXPECT_EQ(_flow->matches.size(), 1u);
}

}  // namespace
}  // namespace ShellTest
