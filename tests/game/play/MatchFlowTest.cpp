// The road of one match through the controller's states, driven frame by frame.
#include <gtest/gtest.h>

#include <thread>

#include "game/host/MatchRig.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_DataManager.h"
#include "game/shell/pages/GamePageController.h"
#include "platform/core/Time.h"
#include "tests/game/play/MatchRecorder.h"
#include "tests/game/play/PlayTestSupport.h"

using TQ::eInGameStatus;
using namespace PlayTest;

// Lets a 90 s game run out with no presses and compares the full list of recorded states, so an
// extra or repeated state fails as well as a missing one.
TEST(MatchFlowTest, TheOpeningWalksThroughItsStatesIntoPlayAndTimeOverEndsInTheResult) {
    MatchRig rig;
    MatchRecorder rec;
    rig.Start(Options(7, Params(1, 90), &rec));
    ASSERT_TRUE(rig.RunToResult());
    const std::vector<eInGameStatus> expected{eInGameStatus::ShowNumbers, eInGameStatus::Luck,
                                              eInGameStatus::Start,       eInGameStatus::Play,
                                              eInGameStatus::GameOver,    eInGameStatus::Result};
    EXPECT_EQ(rec.states, expected);
    // 0.4 s from the set-up to the numbers, 0.5 s of numbers, 3 s of luck; the time-over
    // animation holds 2 s.
    EXPECT_NEAR(rec.stateTimes[0] - rec.matchTime, InGame_MatchCore::SHOW_START_DELAY, 0.02);
    // Each entry of stateTimes belongs to the state at the same index: 0 is ShowNumbers, 1 Luck
    // and 2 Start. Together the three waits put Start 3.9 s after the set-up.
    EXPECT_NEAR(rec.stateTimes[1] - rec.stateTimes[0], InGame_MatchCore::SHOW_NUMBERS_TIME, 0.02);
    EXPECT_NEAR(rec.stateTimes[2] - rec.stateTimes[1], InGame_MatchCore::LUCK_TIME, 0.02);
    EXPECT_NEAR(rec.endTime - rec.playTime, 90.0, 0.05);
    EXPECT_NEAR(rec.resultTime - rec.endTime, InGame_MatchCore::TIME_OVER_TO_RESULT_TIME, 0.02);
    EXPECT_EQ(rec.endReason, InGame_EndReason::TimeOver);
    EXPECT_EQ(rec.endRemain, 0.0f);
    ASSERT_TRUE(rec.hasResult);
    EXPECT_EQ(rec.result.total, rig.Host().Game().ComputeFinalScore().total);
    // The match must be counted once, however many states it passed through.
    EXPECT_EQ(TQ_DataManager::PlayCount(), 1);
}

// Opens the tutorial, checks that waiting alone doesn't end it, and closes it with the button.
// Closing restores the time scale and also clears the first-play flag.
TEST(MatchFlowTest, AFirstPlayOpensTheTutorialAndHoldsTheGameUntilItCloses) {
    MatchRig rig;
    MatchRecorder rec;
    MatchOptions options = Options(3, {}, &rec);
    options.tutorialDone = false;
    rig.Start(options);
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Tutorial, 120));
    StepSeconds(rig, 5);  // game time stands nearly still
    EXPECT_EQ(rig.Host().GetStatus(), eInGameStatus::Tutorial);
    // The scale is only required to be close to zero, so a tiny amount of game time may still
    // pass.
    EXPECT_LT(platform::Time::timeScale(), 0.001f);
    platform::Node* close = rig.Host().FindActive("Btn_TutorialClose");
    ASSERT_NE(close, nullptr);
    rig.Tap(*close);
    rig.Step(3);
    EXPECT_EQ(rig.Host().GetStatus(), eInGameStatus::ShowNumbers);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(TQ_DataManager::IsFirstTutorial());

    // The next game skips it.
    rig.Start(Options(4, {}, &rec));
    // 40 frames are about 0.67 s, past the 0.4 s start delay and short of 0.9 s, when the numbers
    // give way to luck.
    rig.Step(40);
    EXPECT_EQ(rig.Host().GetStatus(), eInGameStatus::ShowNumbers);
}

// Tries both ways of ending a game during Luck, then a clear after the time is already up. The
// first end must stand, with its own reason and its own wait.
TEST(MatchFlowTest, AGameOverRequestOutsidePlayIsRefused) {
    MatchRig rig;
    MatchRecorder rec;
    rig.Start(Options(5, {}, &rec));
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Luck, 600));
    InGame_Ui& game = rig.Host().Game();
    game.SetGameClear();
    game.GameOverFromPause();
    EXPECT_EQ(game.GetStatus(), eInGameStatus::Luck);

    // After a time over, a late clear request changes nothing: the result still follows 2 s
    // after the end, not 4 s.
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::GameOver));
    game.SetGameClear();
    EXPECT_EQ(game.GetStatus(), eInGameStatus::GameOver);
    ASSERT_TRUE(rig.RunToResult());
    EXPECT_NEAR(rec.resultTime - rec.endTime, InGame_MatchCore::TIME_OVER_TO_RESULT_TIME, 0.02);
    EXPECT_EQ(rec.endReason, InGame_EndReason::TimeOver);
}

// A quit differs from the other endings in that no time passes between the end and the result.
TEST(MatchFlowTest, QuittingFromThePauseGoesStraightToTheResult) {
    MatchRig rig;
    MatchRecorder rec;
    rig.Start(Options(11, {}, &rec));
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
    StepSeconds(rig, 10);
    rig.Tap(*rig.Host().PauseButton());
    rig.Step(3);
    ASSERT_TRUE(rig.Host().Page().IsPauseOpen());
    // Read once the pause is open, so the frames spent on the tap don't count against the
    // comparison.
    const float remain = TQ_DataManager::Instance().remainTime.Get();
    StepSeconds(rig, 30);  // the pause holds the clock
    EXPECT_NEAR(TQ_DataManager::Instance().remainTime.Get(), remain, 0.01f);
    platform::Node* quit = rig.Host().FindActive("Btn_Quit");
    ASSERT_NE(quit, nullptr);
    rig.Tap(*quit);
    rig.Step(3);
    EXPECT_EQ(rig.Host().GetStatus(), eInGameStatus::Result);
    EXPECT_EQ(rec.endReason, InGame_EndReason::Quit);
    // Compared exactly: the end and the result fall at the same moment, without the 2 s that a
    // time over takes.
    EXPECT_EQ(rec.resultTime, rec.endTime);
    EXPECT_FALSE(rig.Host().Page().IsPauseOpen());
    // The pause had stopped game time, so leaving through the quit button has to set it running
    // again, just as a resume would.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The event reports the clock as it stood at the quit, not the zero of a time over.
    EXPECT_GT(rec.endRemain, 70.0f);
}

// The clock is set to 400 s so that the 75 balls, about 185 s of drawing, run out first. The match
// then ends as cleared and not by time.
TEST(MatchFlowTest, WhenEveryBallIsDrawnTheGameWaitsTwoSecondsWithoutMarksAndEndsCleared) {
    MatchRig rig;
    MatchRecorder rec;
    rig.Start(Options(21, Params(1, 400), &rec));
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::AllGeneratedBingoBall_Wait));
    EXPECT_EQ(rec.balls.size(), 75u);
    EXPECT_FALSE(rig.Host().Game().IsPauseButtonShown());
    // Every drawn number is still claimable, but no press marks it now.
    const auto cells = rig.Host().Cells();
    const auto target =
        std::find_if(cells.begin(), cells.end(), [](const MatchCellView& c) { return c.claimable; });
    ASSERT_NE(target, cells.end());
    rig.Tap(*target->node);
    rig.Step(3);
    EXPECT_FALSE(rig.Host().Game().bingoCardInfo.bingoCards[0].GetCell(target->index).CheckMarked());
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::GameOver));
    EXPECT_EQ(rec.endReason, InGame_EndReason::Cleared);
    // GameOver has only just been entered and is the last recorded state, so the one before it is
    // the wait for which the time is wanted.
    const double waitStart = rec.stateTimes[rec.stateTimes.size() - 2];
    EXPECT_NEAR(rec.endTime - waitStart, InGame_MatchCore::ALL_BALLS_WAIT_TIME, 0.02);
    ASSERT_TRUE(rig.RunToResult());
    // A cleared game has its own delay before the result, separate from the one after a time over.
    EXPECT_NEAR(rec.resultTime - rec.endTime, InGame_MatchCore::CLEAR_TO_RESULT_TIME, 0.02);
}

// Plays one seed twice, once untouched and once with presses and a pause. The opening, the luck
// and the order of the balls must agree; only the score may tell the two apart.
TEST(MatchFlowTest, TheSameSeedGivesTheSameMatchWhateverThePlayerDoes) {
    auto play = [](bool active) {
        MatchRig rig;
        MatchRecorder rec;
        rig.Start(Options(99, Params(2, 90), &rec));
        bool paused = false;
        while (!(rig.Host().HasGame() && rig.Host().IsAtResult())) {
            if (active) {
                PressLikeAPlayer(rig);
                // One pause in the middle, resumed two seconds of real time later.
                if (!paused && rig.Host().GetStatus() == eInGameStatus::Play && rec.balls.size() == 10 &&
                    rig.Player().Idle()) {
                    // The tenth ball stays the latest for many frames, so the flag is what limits
                    // this to one pause. The presses have to be idle, or the tap would run into
                    // one still under way.
                    rig.Tap(*rig.Host().PauseButton());
                    rig.Step(120);
                    rig.Tap(*rig.Host().FindActive("Btn_Resume"));
                    paused = true;
                }
            }
            rig.Step();
        }
        if (active) {
            // Without these two checks a busy run that never paused or marked anything would prove
            // nothing.
            EXPECT_TRUE(paused);
            EXPECT_FALSE(rec.marks.empty());
        }
        return rec;
    };
    const MatchRecorder idle = play(false);
    const MatchRecorder busy = play(true);
    EXPECT_EQ(idle.lines.front(), busy.lines.front());  // cards, theme, detail and luck cells
    EXPECT_EQ(idle.match.luck, busy.match.luck);
    // Only the numbers are compared, not the times at which the balls came.
    EXPECT_EQ(idle.BallNumbers(), busy.BallNumbers());
    EXPECT_GT(busy.result.total, idle.result.total);
}

// Runs seed 5 alone first, then again on two threads with seed 6 beside them. If matches shared
// any state that the draw depends on, the runs of seed 5 would stop agreeing.
TEST(MatchFlowTest, MatchesOnSeveralThreadsAtOnceStayApart) {
    auto play = [](uint64_t seed, std::vector<int32_t>& balls, std::string& match) {
        MatchRig rig;
        MatchRecorder rec;
        rig.Start(Options(seed, Params(2, 30), &rec));
        rig.RunToResult();
        balls = rec.BallNumbers();
        match = rec.lines.front();
    };
    std::vector<int32_t> alone, balls[3];
    std::string aloneMatch, matches[3];
    play(5, alone, aloneMatch);
    // std::thread copies its arguments, so std::ref is needed for the results to reach these
    // arrays. Each thread writes to its own element, and nothing is read until all three are
    // joined.
    std::thread a(play, 5, std::ref(balls[0]), std::ref(matches[0]));
    std::thread b(play, 6, std::ref(balls[1]), std::ref(matches[1]));
    std::thread c(play, 5, std::ref(balls[2]), std::ref(matches[2]));
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(balls[0], alone);
    EXPECT_EQ(balls[2], alone);
    EXPECT_EQ(matches[0], aloneMatch);
    // A different seed must give different balls; if all seeds drew alike, the equal results above
    // would say nothing about the threads.
    EXPECT_NE(balls[1], alone);
    // Two empty lists would also be equal, so at least one ball must have been drawn.
    EXPECT_FALSE(alone.empty());
}
