/*
 * Plays the tournament flow from the lobby's launch to the match end and checks what each step
 * leaves in the match data, the preferences, the scene changes, the lobby's ledger and the
 * requests at the loopback server. The lobby calls the controller when a match starts, and the
 * controller fills the match data, sends the begin report and asks the router for the game scene.
 * Scene changes and requests advance while the loop runs, so a check made before a wait pins what
 * must happen inside the call, or must not have happened yet. Request counts and the router's list
 * add up over a whole test, launch included.
 */
#include "game/match/SkillzGameController.h"

#include <gtest/gtest.h>

#include "game/services/feedback/ConfigHelper.h"
#include "game/storage/TQ_PlayerPrefs.h"
#include "game/storage/TQ_StorageKeys.h"
#include "platform/core/ThreadServices.h"
#include "platform/json/JsonValue.h"
#include "tests/game/match/MatchTestSupport.h"

using platform::tournament::LedgerKind;
using platform::tournament::MatchSetup;
using platform::tournament::Player;
using Keys = TQ_StorageKeys;

namespace {

using matchtest::BEGIN_PATH;
using matchtest::END_PATH;

class SkillzGameControllerTest : public matchtest::MatchFixture, public ::testing::Test {
protected:
    // The setup carries no match ID, and the tests then rely on the lobby numbering its matches
    // from 1, as in OutcomeOf(1) and OutcomeOf(2).
    static MatchSetup Setup(std::map<std::string, std::string> params = {}) {
        MatchSetup s;
        s.gameParams = std::move(params);
        return s;
    }
    // Gives an empty value when nothing was sent to the path. Callers therefore pass a fallback
    // that differs from the value they expect, such as 99 where 0 is right, so that a missing
    // report or field fails the check instead of passing it.
    platform::JsonValue LastBody(const std::string& path) {
        const auto sent = RequestsTo(path);
        if (sent.empty()) return {};
        return platform::Json::Parse(sent.back().body).value;
    }
    // Builds the key with RecordKey from the record's base and the card's name, so each card count
    // has records of its own.
    static void Store(std::string_view base, std::string_view card, int32_t value) {
        TQ_PlayerPrefs::SetInt(TQ_BestRecords::RecordKey(base, card), value);
    }
};

TEST_F(SkillzGameControllerTest, ToGameOpensTheLobbyAfterTheBlankSceneWithTheSettings) {
    Helper::ConfigHelper::SetSfxVolume(0.25f);
    Helper::ConfigHelper::SetMusicVolume(0.5f);
    auto toGame = Controller().ToGame("ignored");
    EXPECT_FALSE(Lobby().IsLaunched());  // not before the blank scene is there
    ASSERT_TRUE(loop.RunUntil([&] { return toGame.IsCompleted(); }, 10));
    EXPECT_TRUE(toGame.IsCompletedSuccessfully());
    EXPECT_EQ(router->changes, (std::vector<std::string>{"blank"}));
    EXPECT_TRUE(Lobby().IsLaunched());
    EXPECT_FLOAT_EQ(Lobby().SfxVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Lobby().MusicVolume(), 0.5f);
    EXPECT_EQ(Lobby().BackgroundMusic(), "bgm_menu.mp3");
    EXPECT_EQ(Lobby().Ledger().Count(LedgerKind::Launch), 1);
}

// The stored day is today's and the stored week is not, so one match start shows both paths: the
// daily best is kept and the weekly one is cleared.
TEST_F(SkillzGameControllerTest, MatchStartSetsTheDataLoadsTheRecordsReportsAndOpensTheGame) {
    Launch();
    // Stored bests: Card2's daily best is from today, its weekly one from another week.
    TQ_PlayerPrefs::SetInt(Keys::KEY_DAY_OF_YEAR, TQ_BestRecords::DayOfYear(matchtest::TODAY));
    // 15 July 2024 lies in ISO week 29, so week 28 is stored and the weekly record is out of date.
    TQ_PlayerPrefs::SetInt(Keys::KEY_WEEK_OF_YEAR, TQ_BestRecords::IsoWeekOfYear(matchtest::TODAY) - 1);
    Store(Keys::KEY_SKILLZ_DAILY_SCORE, "Card2", 500);
    Store(Keys::KEY_SKILLZ_WEEKLY_SCORE, "Card2", 700);
    Store(Keys::KEY_SKILLZ_TOTAL_SCORE, "Card2", 900);
    // A decoy: a loader that ignored the match's card count would give a total of 111 instead of
    // 900.
    Store(Keys::KEY_SKILLZ_TOTAL_SCORE, "Card1", 111);

    // The records start at -1 because 0 is the expected weekly value; a hook that never ran cannot
    // pass for a rollover.
    struct Seen {
        int32_t cards = 0, daily = -1, weekly = -1, total = -1;
        float playTime = 0, ballTime = 0;
    } seen;
    // The data is copied at the moment the game scene is there, since the page reads it from then
    // on. Looking at it after the test's waits would also accept values set too late.
    router->onChange = [&](const std::string& name) {
        if (name != "game") return;
        const TQ_DataManager& d = TQ_DataManager::Instance();
        seen = {static_cast<int32_t>(d.playCardType),
                d.recordSkillzDailyScore,
                d.recordSkillzWeeklyScore,
                d.recordSkillzTotalScore,
                d.PLAY_TIME,
                d.BINGO_BALL_TIME};
    };
    MatchSetup setup = Setup({{"CardCount", "2"}, {"PlayTime", "60"}, {"BingoBallTime", "2.5"}});
    setup.id = 77;
    Lobby().StartMatch(setup);
    ASSERT_TRUE(WaitForRequests(BEGIN_PATH, 1)) << log.Dump();
    // The launch already recorded "blank", so the second entry is the game scene. The report and
    // the scene change end independently, hence a wait for each.
    ASSERT_TRUE(loop.RunUntil([&] { return router->changes.size() == 2; }, 10));

    EXPECT_EQ(router->changes, (std::vector<std::string>{"blank", "game"}));
    EXPECT_EQ(seen.cards, 2);
    EXPECT_FLOAT_EQ(seen.playTime, 60.0f);
    EXPECT_FLOAT_EQ(seen.ballTime, 2.5f);
    EXPECT_EQ(seen.daily, 500);
    EXPECT_EQ(seen.weekly, 0);  // rolled over
    EXPECT_EQ(seen.total, 900);
    // The rollover must reach the preferences too; otherwise the old 700 would be there again at
    // the next load.
    EXPECT_EQ(TQ_PlayerPrefs::GetInt(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_WEEKLY_SCORE, "Card2")), 0);
    EXPECT_EQ(TQ_DataManager::Instance().recordSkillzNowDay, TQ_BestRecords::DayOfYear(matchtest::TODAY));

    ASSERT_TRUE(Controller().StoredMatchDesc().has_value());
    EXPECT_EQ(Controller().StoredMatchDesc()->matchId, 77u);
    EXPECT_EQ(Controller().StoredMatchDesc()->playerCountry, "kr");  // the lobby's default player
    EXPECT_EQ(LastBody(BEGIN_PATH).GetUInt64("matchID", 0), 77u);
    EXPECT_TRUE(failures.messages.empty());
}

// The first match sets values that differ from the defaults, two cards and 30 s, so anything left
// over from it would show in the second.
TEST_F(SkillzGameControllerTest, EveryMatchStartBeginsFromTheDefaults) {
    Launch();
    Lobby().StartMatch(Setup({{"CardCount", "2"}, {"PlayTime", "30"}}));
    // The two begin reports travel on their own; the second must not overtake the first.
    ASSERT_TRUE(WaitForRequests(BEGIN_PATH, 1));
    Controller().OnSuccess_SubmitScore(1, 1);
    Lobby().SubmitScore(
        1, [] {}, [](const std::string&) {});
    // The lobby answers a submission on a later frame, so the loop runs before the match is left.
    loop.Step(2);
    ASSERT_TRUE(Lobby().ReturnToSkillz());

    // A record without parameters and without ID: one card, 90 s, 2 s balls; match 0 reported.
    MatchSetup bare = Setup();
    bare.omitId = true;
    Lobby().StartMatch(bare);
    // Read straight after the call, without a step of the loop: the match data must be complete
    // when StartMatch returns.
    const TQ_DataManager& d = TQ_DataManager::Instance();
    EXPECT_EQ(d.playCardType, Game_Enum::ePlayCardType::Card1);
    EXPECT_FLOAT_EQ(d.PLAY_TIME, 90.0f);
    EXPECT_FLOAT_EQ(d.BINGO_BALL_TIME, 2.0f);
    // The count includes the first match's report, so 2 means that the bare match's own report has
    // arrived and is the last body.
    ASSERT_TRUE(WaitForRequests(BEGIN_PATH, 2));
    EXPECT_EQ(LastBody(BEGIN_PATH).GetUInt64("matchID", 99), 0u);
}

TEST_F(SkillzGameControllerTest, AMatchWithoutCurrentPlayerStillStartsAndSaysSo) {
    Launch();
    MatchSetup setup = Setup();
    // This player is not marked as the current one, so its ID 5 and its name must not slip into
    // the report.
    Player other;
    other.ID = 5;
    other.DisplayName = "Someone";
    setup.players = {other};
    Lobby().StartMatch(setup);
    EXPECT_TRUE(log.Has(
        "[W] [SkillzGameController] The match record names no current player; the reports carry player 0"))
        << log.Dump();
    ASSERT_TRUE(WaitForRequests(BEGIN_PATH, 1));
    const platform::JsonValue body = LastBody(BEGIN_PATH);
    // The fallbacks 99 and "?" tell a field that was sent as 0 or empty from one that was left
    // out.
    EXPECT_EQ(body.GetObject("player").GetUInt64("skillzID", 99), 0u);
    EXPECT_EQ(body.GetObject("player").GetString("displayName", "?"), "");
}

TEST_F(SkillzGameControllerTest, EndingsReportToThePlatformAndTheServer) {
    Launch();
    Lobby().StartMatch(Setup());

    // The fallback: the platform's results for the score, then the end report.
    auto force = Controller().ForceSubmitScore(321, 45);
    // The task is complete without a step of the loop: it does not wait for the end report, which
    // arrives later.
    EXPECT_TRUE(force.IsCompletedSuccessfully());
    ASSERT_TRUE(WaitForRequests(END_PATH, 1));
    EXPECT_EQ(Lobby().Ledger().OutcomeOf(1).fallbackScore, 321);
    EXPECT_EQ(LastBody(END_PATH).GetInt("score", 0), 321);
    EXPECT_EQ(LastBody(END_PATH).GetInt("playTime", 0), 45);

    // The direct end: blank scene first, then the final score, the report, and no description.
    Lobby().StartMatch(Setup());
    auto end = Controller().EndMatch(100, 100);
    // Checked before the loop runs: a final score reported now would have come ahead of the blank
    // scene.
    EXPECT_FALSE(Lobby().Ledger().OutcomeOf(2).reportedScore.has_value());
    ASSERT_TRUE(loop.RunUntil([&] { return end.IsCompleted(); }, 10));
    EXPECT_TRUE(end.IsCompletedSuccessfully());
    EXPECT_EQ(router->changes.back(), "blank");
    EXPECT_EQ(Lobby().Ledger().OutcomeOf(2).reportedScore, 100);
    ASSERT_TRUE(WaitForRequests(END_PATH, 2));
    EXPECT_EQ(LastBody(END_PATH).GetUInt64("matchID", 0), 2u);
    EXPECT_FALSE(Controller().StoredMatchDesc().has_value());

    // With the description gone there is nothing to report.
    Controller().OnSuccess_SubmitScore(5, 5);
    // A few frames in which a report sent by mistake could set out; the count below must stay at
    // the two earlier ones.
    loop.Step(3);
    EXPECT_TRUE(
        log.Has("[W] [SkillzGameController] No match in progress; the match end report was not sent"));
    EXPECT_EQ(server.RequestCount(END_PATH), 2u);
    EXPECT_TRUE(failures.messages.empty());
}

TEST_F(SkillzGameControllerTest, SubmissionAndReturnGoThroughThePlatform) {
    Launch();
    Lobby().StartMatch(Setup());
    int ok = 0, failed = 0;
    Controller().SubmitScore(
        250, 80, [&] { ++ok; }, [&](const std::string&) { ++failed; });
    EXPECT_EQ(ok + failed, 0);  // answered later, never inside the call
    loop.Step(1);
    EXPECT_EQ(ok, 1);
    auto back = Controller().ReturnToSkillz();
    EXPECT_TRUE(back.IsCompletedSuccessfully());
    const auto outcome = Lobby().Ledger().OutcomeOf(1);
    EXPECT_EQ(outcome.submittedScore, 250);
    EXPECT_TRUE(outcome.returned);
}

// The progression room must add no scene change. The exact list proves it, as any extra change
// would be a third entry.
TEST_F(SkillzGameControllerTest, LeavingThePlatformShowsTheTitleAndProgressionIsIgnored) {
    Launch();
    Lobby().EnterProgressionRoom();
    Lobby().ExitPlatform();
    loop.Step(2);
    EXPECT_EQ(router->changes, (std::vector<std::string>{"blank", "title"}));
}

TEST_F(SkillzGameControllerTest, AMatchStartWithoutARouterIsAProgrammingError) {
    Launch();
    Controller().SetSceneRouter(nullptr);
    // The exception passes through the lobby's call to the test. The checks below require that it
    // comes before anything is sent or stored, so a failed start leaves no half-open match.
    EXPECT_THROW(Lobby().StartMatch(Setup()), std::logic_error);
    loop.Step(3);
    EXPECT_EQ(server.RequestCount(BEGIN_PATH), 0u);
    EXPECT_FALSE(Controller().StoredMatchDesc().has_value());
}

TEST_F(SkillzGameControllerTest, ResettingTheControllerMidReportLeavesNothingBehind) {
    // The server takes the request and stays silent, which keeps the begin report in flight when
    // the services are reset.
    nettest::RawHttpServer silent(nettest::RawHttpServer::Mode::NeverAnswer);
    VorbelGames::ServerHelper::SetUrl(silent.Url());
    Launch();
    Lobby().StartMatch(Setup());
    ASSERT_TRUE(RunUntil([&] { return !silent.Requests().empty(); }));
    // The fixture's destructor resets once more, so a second reset in a row has to work.
    platform::ThreadServices::ResetAll();
    // Gives anything that outlived the reset the frames to resume and fail, which the failure
    // collector would then record.
    loop.Step(5);
    EXPECT_TRUE(failures.messages.empty());
}

// No lobby is launched here, so the first scene change is "game" with no "blank" before it.
// "Expert" gives two cards, where a match record without parameters gives one.
TEST_F(SkillzGameControllerTest, StartMatchByNameUsesTheExpertDefaults) {
    auto start = Controller().StartMatch("Expert");
    ASSERT_TRUE(loop.RunUntil([&] { return start.IsCompleted(); }, 10));
    EXPECT_EQ(TQ_DataManager::Instance().playCardType, Game_Enum::ePlayCardType::Card2);
    EXPECT_EQ(router->changes, (std::vector<std::string>{"game"}));
    auto title = Controller().ToTitle();
    ASSERT_TRUE(loop.RunUntil([&] { return title.IsCompleted(); }, 10));
    EXPECT_EQ(router->changes.back(), "title");
}

}  // namespace
