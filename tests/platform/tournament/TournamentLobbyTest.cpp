#include "platform/tournament/TournamentLobby.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"
#include "platform/tournament/SkillzCrossPlatform.h"

using namespace platform::tournament;

namespace {

// Copies what the platform tells the game, so tests can look at a match after it has ended.
struct RecordingDelegate : SkillzMatchDelegate {
    std::vector<Match> begun;
    std::vector<std::vector<int32_t>> rangesAtBegin;  // Random.Range draws made inside the callback
    int exits = 0;
    int progressionRooms = 0;
    void OnMatchWillBegin(const Match& match) override {
        begun.push_back(match);
        std::vector<int32_t> draws;
        // Each draw has its own interval, so a value also shows its position: the draw for i = 2
        // must lie in 2000 to 2099.
        for (int i = 0; i < 15; ++i)
            draws.push_back(SkillzCrossPlatform::Random::Range(1000 * i, 1000 * i + 100));
        rangesAtBegin.push_back(draws);
    }
    void OnSkillzWillExit() override { ++exits; }
    void OnProgressionRoomEnter() override { ++progressionRooms; }
};

// Submits and records which callback answered.
struct Submission {
    int successes = 0;
    std::vector<std::string> failures;
    // The callbacks capture this object, so it has to outlive the posted answer unless the lobby
    // is reset first.
    void Submit(int32_t score) {
        SkillzCrossPlatform::SubmitScore(
            score, [this] { ++successes; },
            [this](const std::string& reason) { failures.push_back(reason); });
    }
    // Counts both kinds of answer, so 0 means that nothing has come back yet.
    int Answers() const { return successes + static_cast<int>(failures.size()); }
};

class TournamentLobbyTest : public ::testing::Test {
protected:
    void SetUp() override {
        TournamentLobby::Reset();
        // Silences the log for the test; the previous sink is kept so that TearDown can put it
        // back.
        _previousSink = platform::PlatformLog::SetSink([](platform::LogType, std::string_view) {});
        // The settings are made before the launch, and the first test checks that the lobby still
        // has them afterwards.
        SkillzCrossPlatform::setSFXVolume(0.25f);
        SkillzCrossPlatform::setSkillzMusicVolume(0.5f);
        SkillzCrossPlatform::setSkillzBackgroundMusic("bgm_menu.mp3");
        SkillzCrossPlatform::LaunchSkillz(delegate);
    }
    void TearDown() override {
        // The lobby was launched with this fixture's delegate, so it is reset while that delegate
        // still exists.
        TournamentLobby::Reset();
        platform::PlatformLog::SetSink(_previousSink);
    }
    // Looked up on each use instead of being stored, because some tests reset the lobby halfway.
    TournamentLobby& Lobby() { return TournamentLobby::Current(); }
    const Match& Start(uint64_t seed, std::map<std::string, std::string> params = {}) {
        MatchSetup setup;
        setup.seed = seed;
        setup.gameParams = std::move(params);
        return Lobby().StartMatch(setup);
    }
    RecordingDelegate delegate;

private:
    platform::LogSink _previousSink;
};

}  // namespace

TEST_F(TournamentLobbyTest, LaunchRecordsSettingsAndAMatchReachesTheDelegate) {
    EXPECT_FLOAT_EQ(Lobby().SfxVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Lobby().MusicVolume(), 0.5f);
    EXPECT_EQ(Lobby().BackgroundMusic(), "bgm_menu.mp3");
    EXPECT_EQ(SkillzCrossPlatform::GetEnvironment(), Environment::Sandbox);

    Start(5, {{"CardCount", "2"}, {"PlayTime", "60"}});
    ASSERT_EQ(delegate.begun.size(), 1u);
    const Match& m = delegate.begun[0];
    EXPECT_EQ(m.ID, 1u);
    EXPECT_EQ(m.GameParams.at("CardCount"), "2");
    EXPECT_EQ(m.GameParams.at("PlayTime"), "60");
    ASSERT_EQ(m.Players.size(), 1u);
    EXPECT_TRUE(m.Players[0].IsCurrentPlayer);
    EXPECT_TRUE(Lobby().IsMatchInProgress());

    MatchSetup noId;
    noId.omitId = true;
    // Ends the first match; without this the next start would be refused, as the one after it is.
    Lobby().ReportFinalScore(0);
    Lobby().StartMatch(noId);
    EXPECT_FALSE(delegate.begun[1].ID.has_value());
    EXPECT_THROW(Lobby().StartMatch(noId), std::logic_error);  // one match at a time

    Lobby().ExitPlatform();
    Lobby().EnterProgressionRoom();
    EXPECT_EQ(delegate.exits, 1);
    EXPECT_EQ(delegate.progressionRooms, 1);
}

TEST_F(TournamentLobbyTest, TheMatchSeedFixesTheRandomRangeSequence) {
    Start(0xDEADBEEFCAFEull);
    Lobby().ReportFinalScore(1);
    Start(0xDEADBEEFCAFEull);
    Lobby().ReportFinalScore(1);
    // This seed differs from the other two by one in the last digit, and that must already change
    // the sequence.
    Start(0xDEADBEEFCAFFull);
    ASSERT_EQ(delegate.rangesAtBegin.size(), 3u);
    EXPECT_EQ(delegate.rangesAtBegin[0], delegate.rangesAtBegin[1]);
    EXPECT_NE(delegate.rangesAtBegin[0], delegate.rangesAtBegin[2]);
    for (size_t i = 0; i < 15; ++i) {
        EXPECT_GE(delegate.rangesAtBegin[0][i], static_cast<int32_t>(1000 * i));
        EXPECT_LT(delegate.rangesAtBegin[0][i], static_cast<int32_t>(1000 * i + 100));
    }
    // The draws outside a match do not disturb the next match's sequence.
    Lobby().ReportFinalScore(1);
    for (int i = 0; i < 10; ++i) SkillzCrossPlatform::Random::Range(0, 10);
    Start(0xDEADBEEFCAFEull);
    EXPECT_EQ(delegate.rangesAtBegin[3], delegate.rangesAtBegin[0]);
}

TEST_F(TournamentLobbyTest, SubmitScoreAnswersOnALaterTickThenTheReturnEndsTheMatch) {
    Start(1);
    Submission s;
    s.Submit(1234);
    EXPECT_EQ(s.Answers(), 0) << "answered inside the call";
    // The return value is the number of posted pieces of work that ran, here the single answer.
    EXPECT_EQ(Lobby().RunPosted(), 1u);
    EXPECT_EQ(s.successes, 1);
    // The return is granted because a score has been accepted; it is also what ends the match.
    EXPECT_TRUE(SkillzCrossPlatform::ReturnToSkillz());
    EXPECT_FALSE(Lobby().IsMatchInProgress());

    // Matches are numbered from 1 after a reset, and the ledger is asked by that number, not by
    // the seed.
    const MatchOutcome outcome = Lobby().Ledger().OutcomeOf(1);
    EXPECT_EQ(outcome.submitAttempts, 1);
    EXPECT_EQ(outcome.submittedScore, 1234);
    EXPECT_TRUE(outcome.returned);
    EXPECT_FALSE(outcome.fallbackScore.has_value());
}

TEST_F(TournamentLobbyTest, FaultsFailTheFirstSubmissionsOfEachMatch) {
    // The count starts anew with each match: submissions one and two fail and the third succeeds,
    // in the second match just as in the first.
    Lobby().SetSubmitFaults({.failFirst = 2});
    for (uint64_t match = 1; match <= 2; ++match) {
        Start(match);
        Submission s;
        for (int i = 0; i < 3; ++i) {
            s.Submit(500);
            Lobby().RunPosted();
        }
        EXPECT_EQ(s.failures.size(), 2u);
        EXPECT_EQ(s.successes, 1);
        EXPECT_TRUE(SkillzCrossPlatform::ReturnToSkillz());
        const MatchOutcome outcome = Lobby().Ledger().OutcomeOf(match);
        EXPECT_EQ(outcome.submitAttempts, 3);
        EXPECT_EQ(outcome.submitFailures, 2);
    }
}

TEST_F(TournamentLobbyTest, FailureRateIsDeterministicPerFaultSeed) {
    auto failuresFor = [this](double rate, uint64_t seed) {
        // Starting from a fresh lobby makes runs comparable: the fault sequence begins again and
        // the match numbers restart. The reset also drops the launch, so that is repeated.
        TournamentLobby::Reset();
        SkillzCrossPlatform::LaunchSkillz(delegate);
        Lobby().SetSubmitFaults({.failFirst = 0, .failRate = rate, .seed = seed});
        std::vector<bool> pattern;
        for (uint64_t m = 1; m <= 400; ++m) {
            Start(m);
            Submission s;
            s.Submit(1);
            Lobby().RunPosted();
            pattern.push_back(s.successes == 0);
            // Each match must end before the next can start. After a failed submission a return
            // would be refused, so the fallback display ends the match instead.
            if (s.successes == 0)
                Lobby().DisplayTournamentResultsWithScore(1);
            else
                SkillzCrossPlatform::ReturnToSkillz();
        }
        return pattern;
    };
    const auto a = failuresFor(0.25, 9);
    EXPECT_EQ(a, failuresFor(0.25, 9));
    const auto failed = std::count(a.begin(), a.end(), true);
    // A rate of 0.25 over 400 matches gives about 100 failures. The bounds leave 40 on either
    // side, and the fixed seed keeps the count the same from run to run.
    EXPECT_GT(failed, 60);
    EXPECT_LT(failed, 140);
    const auto none = failuresFor(0.0, 9);
    EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
    const auto all = failuresFor(1.0, 9);
    EXPECT_EQ(std::count(all.begin(), all.end(), true), 400);
    EXPECT_THROW(Lobby().SetSubmitFaults({.failRate = 1.5}), std::invalid_argument);
    EXPECT_THROW(Lobby().SetSubmitFaults({.failFirst = -1}), std::invalid_argument);
}

TEST_F(TournamentLobbyTest, RefusedSubmissionsAndReturnsAreFailuresNotSuccesses) {
    Submission outside;
    // Even a submission without a match is answered through the failure callback, and only once
    // the posted work runs.
    outside.Submit(10);  // no match in progress
    Lobby().RunPosted();
    ASSERT_EQ(outside.failures.size(), 1u);

    Start(3);
    EXPECT_FALSE(SkillzCrossPlatform::ReturnToSkillz()) << "return before any submission";
    EXPECT_TRUE(Lobby().IsMatchInProgress());
    Submission s;
    s.Submit(10);
    s.Submit(11);  // the second in the same tick already meets the accepted first
    Lobby().RunPosted();
    EXPECT_EQ(s.successes, 1);
    EXPECT_EQ(s.failures.size(), 1u);
    // The match was started with seed 3 but is number 1. The refused second score does not replace
    // the first.
    EXPECT_EQ(Lobby().Ledger().OutcomeOf(1).submittedScore, 10);
    EXPECT_FALSE(Lobby().Ledger().OutcomeOf(1).returned);
    EXPECT_EQ(Lobby().Ledger().Count(LedgerKind::ReturnRefused), 1);
}

TEST_F(TournamentLobbyTest, FallbackAndDirectEndAreRecordedAndHandBackControl) {
    std::vector<uint64_t> returned;
    Lobby().SetReturnHandler([&](uint64_t number) { returned.push_back(number); });
    Start(1);
    SkillzCrossPlatform::DisplayTournamentResultsWithScore(77);
    // Starting again works before the posted hand-back has run, so the display call itself ended
    // the first match.
    Start(2);
    SkillzCrossPlatform::ReportFinalScore(100);
    EXPECT_TRUE(returned.empty()) << "the hand-back is posted, not called inside the SDK call";
    Lobby().RunPosted();
    EXPECT_EQ(returned, (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(Lobby().Ledger().OutcomeOf(1).fallbackScore, 77);
    EXPECT_EQ(Lobby().Ledger().OutcomeOf(2).reportedScore, 100);
}

TEST_F(TournamentLobbyTest, AnswersPostedOutsideAreDroppedAfterAReset) {
    std::vector<std::function<void()>> loop;
    // Sends posted work into the test's own list, which stands for a game loop that may still hold
    // an answer when the lobby is reset.
    Lobby().SetPoster([&](std::function<void()> work) { loop.push_back(std::move(work)); });
    Start(1);
    Submission s;
    s.Submit(5);
    ASSERT_EQ(loop.size(), 1u);
    TournamentLobby::Reset();
    loop[0]();
    EXPECT_EQ(s.Answers(), 0);
}

TEST_F(TournamentLobbyTest, EachThreadHasItsOwnPlatform) {
    Start(42);
    const auto mine = delegate.rangesAtBegin[0];
    std::vector<int32_t> other;
    // The worker finds a lobby that is not launched, although this thread has a match running. The
    // same seed gives the same draws there, and the worker's reset leaves this thread's match
    // alone.
    std::thread worker([&] {
        RecordingDelegate d;
        EXPECT_FALSE(TournamentLobby::Current().IsLaunched());
        SkillzCrossPlatform::LaunchSkillz(d);
        MatchSetup setup;
        setup.seed = 42;
        TournamentLobby::Current().StartMatch(setup);
        other = d.rangesAtBegin[0];
        TournamentLobby::Reset();
    });
    // After the join the worker's result can be read without a lock.
    worker.join();
    EXPECT_EQ(other, mine);
    EXPECT_TRUE(Lobby().IsMatchInProgress());
}

TEST_F(TournamentLobbyTest, WithAMainLoopAnswersComeOnItsTicks) {
    // While this loop exists, answers are posted to it, so RunPosted finds nothing to run.
    platform::HeadlessLoop headless;
    Start(8);
    Submission quick;
    quick.Submit(1);
    EXPECT_EQ(Lobby().RunPosted(), 0u) << "the loop, not the internal queue, holds the answer";
    EXPECT_EQ(quick.Answers(), 0);
    headless.Step();
    EXPECT_EQ(quick.successes, 1);
    EXPECT_TRUE(SkillzCrossPlatform::ReturnToSkillz());

    Start(9);
    Lobby().SetAnswerDelay(0.5);
    // Makes the delayed answer a failure, which shows that the delay holds for failures too. Half
    // a second is 30 ticks of 1/60 s, so it comes on the thirtieth.
    Lobby().SetSubmitFaults({.failFirst = 1});
    Submission slow;
    slow.Submit(2);
    headless.Step(29);  // 29 / 60 s
    EXPECT_EQ(slow.Answers(), 0);
    headless.Step(1);
    EXPECT_EQ(slow.failures.size(), 1u);
}
