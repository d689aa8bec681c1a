// The result panel in the real game view: the in-game controller hands over at Result, the panel
// shows the controller's final score, clears the ball feed, submits, and a finger on its button
// hands control back to the platform behind the black cover.
#include <gtest/gtest.h>

#include "game/host/MatchRig.h"
#include "game/match/SkillzGameController.h"
#include "game/play/InGame_Ui.h"
#include "game/play/result/InGame_PopupResultPanel.h"
#include "game/play/result/InGame_ResultObserver.h"
#include "game/rules/TQ_Util.h"
#include "platform/tournament/TournamentLobby.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::tournament::TournamentLobby;

namespace {

// One observer for the whole match log, as a front end keeps it.
class MatchLog final : public InGame_MatchObserver, public InGame_ResultObserver {
public:
    std::vector<std::string> events;
    void OnState(const InGame_EventTime&, TQ::eInGameStatus status) override {
        if (status == TQ::eInGameStatus::Result) events.push_back("result");
    }
    void OnSubmit(int32_t attempt, bool ok) override {
        events.push_back("submit " + std::to_string(attempt) + (ok ? " ok" : " failed"));
    }
    void OnFallback() override { events.push_back("fallback"); }
    void OnReturn(bool tapped) override { events.push_back(tapped ? "return tapped" : "return timed"); }
};

TEST(InGame_PopupResultGame, TheGameHandsOverToThePanelAndThePanelToThePlatform) {
    MatchRig rig;
    MatchOptions options;
    options.seed = 7;
    options.gameParams = {{"PlayTime", "6"}};
    MatchLog matchLog;
    options.observer = &matchLog;
    TournamentLobby::Current().SetSubmitFaults({1, 0, 0});
    rig.Start(options);
    ASSERT_TRUE(rig.Host().HasGame());
    InGame_Ui& game = rig.Host().Game();
    InGame_PopupResultPanel& panel = InGame_PopupResultPanel::Install(game, rig.Loop().Loop());
    panel.Init(game);
    EXPECT_EQ(game.popupResult, &panel);
    EXPECT_FALSE(panel.content->activeSelf());

    ASSERT_TRUE(rig.RunToResult());
    const FinalScore score = game.ComputeFinalScore();
    EXPECT_TRUE(panel.content->activeInHierarchy());
    EXPECT_TRUE(rig.Host().BallRow().empty());
    ASSERT_TRUE(rig.RunUntil([&] { return panel.Logic().IsSubmitButtonShown(); }, 600));
    EXPECT_EQ(panel.texts[0]->text, TQ_Util::GetThousandCommaText(score.total));
    EXPECT_EQ(panel.Logic().SubmitPlayTime(), 6);

    const uint64_t match = TournamentLobby::Current().LastMatchNumber();
    EXPECT_EQ(TournamentLobby::Current().Ledger().OutcomeOf(match).submittedScore, score.total);
    rig.Step(30);
    rig.Tap(panel.btnSubmitScore->GetNode());
    ASSERT_TRUE(rig.RunUntil([&] { return panel.Logic().HasReturned(); }, 10));
    EXPECT_TRUE(TournamentLobby::Current().Ledger().OutcomeOf(match).returned);
    EXPECT_TRUE(game.GetParts().blackCover->activeSelf());
    EXPECT_FALSE(panel.content->activeSelf());
    EXPECT_EQ(matchLog.events,
              (std::vector<std::string>{"result", "submit 1 failed", "submit 2 ok", "return tapped"}));
}

}  // namespace
