// Submission, the submit button and the return to the platform.
#include <gtest/gtest.h>

#include "game/services/feedback/NoticeHelper.h"
#include "tests/game/play/result/ResultTestSupport.h"

using platform::tournament::LedgerKind;

namespace {

using matchtest::END_PATH;

class SubmitTest : public resulttest::ResultFixture, public ::testing::Test {};

// 0 and 10 failures end with the button; 11 end with one fallback and never a button. Every
// attempt after a failure follows it by 0.5 s of game time, and the end report goes in each case.
TEST_F(SubmitTest, RetriesThenTheButtonOrTheFallback) {
    struct Case {
        int failures;
        int attempts;
        bool button;
    };
    using Helper::NoticeHelper;
    std::vector<std::string> notices;
    NoticeHelper::SetPresenter([&](const std::string& text) { notices.push_back(text); });
    for (const Case c : {Case{0, 1, true}, Case{10, 11, true}, Case{11, 11, false}}) {
        SCOPED_TRACE(c.failures);
        observer.events.clear();
        notices.clear();
        const size_t reportsBefore = server.RequestCount(END_PATH);
        BeginMatch();
        SetFaults(c.failures);
        const uint64_t match = Lobby().LastMatchNumber();
        const int playsBefore = view.buttonPlays;
        view.onScoreList = [this] { panel.OnComplete_LastScoreAni(); };
        ShowResult(4321, 88);
        ASSERT_TRUE(
            RunUntilGame([&] { return panel.IsSubmitButtonShown() || panel.IsFallbackCalled(); }, 10.0));
        RunGameSeconds(5.0);  // nothing more happens

        const auto outcome = Lobby().Ledger().OutcomeOf(match);
        EXPECT_EQ(outcome.submitAttempts, c.attempts);
        EXPECT_EQ(panel.SubmitAttempts(), c.attempts);
        EXPECT_EQ(panel.IsSubmitButtonShown(), c.button);
        EXPECT_EQ(view.buttonPlays - playsBefore, c.button ? 1 : 0);
        EXPECT_EQ(panel.IsFallbackCalled(), !c.button);
        EXPECT_EQ(observer.Count("fallback"), c.button ? 0u : 1u);
        EXPECT_EQ(Lobby().Ledger().Count(LedgerKind::DisplayTournamentResults), c.failures == 11 ? 1 : 0);
        EXPECT_EQ(c.button ? outcome.submittedScore : outcome.fallbackScore, 4321);

        // The event log: attempt K answered in order, only the last one successful (if any).
        std::vector<resulttest::ObservedEvent> submits;
        for (const auto& e : observer.events)
            if (e.kind == "submit") submits.push_back(e);
        ASSERT_EQ(submits.size(), static_cast<size_t>(c.attempts));
        for (size_t k = 0; k < submits.size(); ++k) {
            EXPECT_EQ(submits[k].attempt, static_cast<int32_t>(k + 1));
            EXPECT_EQ(submits[k].flag, static_cast<int>(k) >= c.failures);
            if (k > 0) {
                const double gap = submits[k].gameTime - submits[k - 1].gameTime;
                EXPECT_GE(gap, 0.5 - 1e-9);
                EXPECT_LE(gap, 0.5 + 2.5 / 60.0);
            }
        }
        EXPECT_EQ(observer.events.back().kind, c.button ? "submit" : "fallback");

        // Each failure is told on screen (the next attempt, or the fallback) and in the log.
        std::vector<std::string> told;
        for (int k = 1; k <= std::min(c.failures, 10); ++k)
            told.push_back(NoticeHelper::Text(NoticeHelper::SUBMIT_RETRYING, {std::to_string(k + 1), "11"}));
        if (!c.button) told.push_back(NoticeHelper::Text(NoticeHelper::SUBMIT_FAILED));
        EXPECT_EQ(notices, told);
        if (c.failures > 0) {
            EXPECT_TRUE(log.Has("[W] [InGame_PopupResult] The platform refused the score 4321 (attempt " +
                                std::to_string(c.failures) +
                                " of 11): simulated failure (first submissions)"))
                << log.Dump();
        }

        ASSERT_TRUE(WaitForRequests(END_PATH, reportsBefore + 1)) << log.Dump();
        RunUntil([] { return false; }, 0.1);
        EXPECT_EQ(server.RequestCount(END_PATH), reportsBefore + 1);
        const auto body = platform::Json::Parse(RequestsTo(END_PATH).back().body).value;
        EXPECT_EQ(body.GetInt("score", 0), 4321);
        EXPECT_EQ(body.GetInt("playTime", 0), 88);
        EXPECT_EQ(body.GetUInt64("matchID", 0), match);

        // Close the match in the lobby for the next case.
        if (c.button) panel.OnClick_SkillzSubmitScore();
        EXPECT_FALSE(Lobby().IsMatchInProgress());
    }
    EXPECT_TRUE(failures.messages.empty());
}

TEST_F(SubmitTest, TheButtonWaitsForTheScoreLines) {
    // Lines that end before the success: the button shows at the success itself.
    BeginMatch();
    view.onScoreList = [this] { panel.OnComplete_LastScoreAni(); };
    ShowResult(100);
    ASSERT_TRUE(RunUntilGame([&] { return panel.IsCompleteSubmitScore(); }, 2.0));
    EXPECT_TRUE(panel.IsSubmitButtonShown());
    panel.OnClick_SkillzSubmitScore();

    // Lines that end later: at the first 0.1 s check after their end.
    view.onScoreList = nullptr;
    BeginMatch();
    ShowResult(100);
    ASSERT_TRUE(RunUntilGame([&] { return panel.IsCompleteSubmitScore(); }, 2.0));
    RunGameSeconds(1.0);
    EXPECT_FALSE(panel.IsSubmitButtonShown());
    EXPECT_EQ(view.buttonPlays, 1);  // the first match's only
    panel.OnComplete_LastScoreAni();
    EXPECT_FALSE(panel.IsSubmitButtonShown());
    const double ended = GameTime();
    ASSERT_TRUE(RunUntilGame([&] { return panel.IsSubmitButtonShown(); }, 1.0));
    EXPECT_LE(GameTime() - ended, 0.1 + 1.5 / 60.0);
    EXPECT_EQ(view.buttonPlays, 2);
    EXPECT_TRUE(panel.isFlowSubmitTime);
}

TEST_F(SubmitTest, TheCountdownReturnsAfterTwentySecondsOfGameTime) {
    BeginMatch();
    view.onScoreList = [this] { panel.OnComplete_LastScoreAni(); };
    ShowResult(100);
    ASSERT_TRUE(RunUntilGame([&] { return panel.IsSubmitButtonShown(); }, 2.0));
    loop.Loop().GetTime().timeScale = 0.5;  // game time, not real time, counts
    RunGameSeconds(19.9);
    EXPECT_FALSE(panel.HasReturned());
    EXPECT_GT(view.bar, 0.0f);
    EXPECT_LT(view.bar, 0.2f / 20.0f);
    ASSERT_TRUE(RunUntilGame([&] { return panel.HasReturned(); }, 0.2));
    EXPECT_FLOAT_EQ(view.bar, 0.0f);

    EXPECT_EQ(Lobby().Ledger().Count(LedgerKind::ReturnToSkillz), 1);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(view.active);
    EXPECT_EQ(host.blackCovers, 1);
    EXPECT_DOUBLE_EQ(loop.Loop().GetTime().timeScale, 1.0);
    ASSERT_EQ(observer.events.back().kind, "return");
    EXPECT_FALSE(observer.events.back().flag);
    EXPECT_EQ(sounds.Started("click"), 0u);  // no tap, no button sound
}

TEST_F(SubmitTest, ATapReturnsOnceAndOnlyAfterTheButtonShows) {
    BeginMatch();
    ShowResult(100);
    panel.OnClick_SkillzSubmitScore();  // hidden button: nothing
    ASSERT_TRUE(RunUntilGame([&] { return panel.IsCompleteSubmitScore(); }, 2.0));
    panel.OnClick_SkillzSubmitScore();  // submitted, but the lines still play
    EXPECT_FALSE(panel.HasReturned());
    EXPECT_EQ(Lobby().Ledger().Count(LedgerKind::ReturnRefused), 0);

    panel.OnComplete_LastScoreAni();
    ASSERT_TRUE(RunUntilGame([&] { return panel.IsSubmitButtonShown(); }, 1.0));
    panel.OnClick_SkillzSubmitScore();
    panel.OnClick_SkillzSubmitScore();
    RunGameSeconds(25.0);  // nor does the countdown return again
    EXPECT_EQ(Lobby().Ledger().Count(LedgerKind::ReturnToSkillz), 1);
    EXPECT_EQ(Lobby().Ledger().Count(LedgerKind::ReturnRefused), 0);
    EXPECT_EQ(observer.Count("return"), 1u);
    EXPECT_TRUE(observer.events.back().flag);
    EXPECT_EQ(sounds.Started("click"), 1u);
    EXPECT_EQ(host.blackCovers, 1);
}

// Without a game server that answers, every match still submits, shows its button and ends;
// only the log says what happened to the reports.
TEST_F(SubmitTest, NoAnsweringServerNeverStallsAMatch) {
    nettest::RawHttpServer silent(nettest::RawHttpServer::Mode::NeverAnswer);
    nettest::RawHttpServer garbage(nettest::RawHttpServer::Mode::Reply, nettest::RawOk("{\"error\": [1, 2"));
    nettest::RawHttpServer hangUp(nettest::RawHttpServer::Mode::CloseAtOnce);
    const std::pair<const char*, std::string> servers[] = {{"closed port", nettest::ClosedPortUrl()},
                                                           {"never answers", silent.Url()},
                                                           {"malformed", garbage.Url()},
                                                           {"hangs up", hangUp.Url()}};
    for (const auto& [name, url] : servers) {
        SCOPED_TRACE(name);
        VorbelGames::ServerHelper::SetUrl(url);
        BeginMatch();
        view.onScoreList = [this] { panel.OnComplete_LastScoreAni(); };
        ShowResult(777);
        ASSERT_TRUE(RunUntilGame([&] { return panel.IsSubmitButtonShown(); }, 2.0)) << log.Dump();
        panel.OnClick_SkillzSubmitScore();
        EXPECT_TRUE(Lobby().Ledger().OutcomeOf(Lobby().LastMatchNumber()).returned);
        EXPECT_TRUE(panel.IsRecordChecked() || RunUntilGame([&] { return panel.IsRecordChecked(); }, 1.0));
    }
    EXPECT_TRUE(failures.messages.empty());
}

TEST_F(SubmitTest, LateAnswersForAnEarlierResultAreDropped) {
    BeginMatch();
    Lobby().SetAnswerDelay(0.2);  // real seconds
    ShowResult(100);
    panel.Init(host, TQ_DataManager::Instance());  // the next game's set-up, before the answer
    ASSERT_TRUE(RunUntil([&] { return Lobby().Ledger().Count(LedgerKind::SubmitSucceeded) == 1; }, 2.0));
    loop.Step(3);
    EXPECT_FALSE(panel.IsCompleteSubmitScore());
    EXPECT_EQ(observer.Count("submit"), 0u);
    EXPECT_EQ(server.RequestCount(END_PATH), 0u);
}

}  // namespace
