// The ball feed: cadence, the row of at most six balls, the per-ball timers and the board.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/host/MatchRig.h"
#include "game/play/InGame_BingoBall.h"
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_BingoBallTimeBar.h"
#include "game/play/InGame_GeneratedNumber.h"
#include "game/play/InGame_GeneratedNumberInfo.h"
#include "game/play/InGame_Pool.h"
#include "game/play/InGame_Ui.h"
#include "game/shell/pages/GamePageController.h"
#include "platform/core/Time.h"
#include "platform/pool/PoolManager.h"
#include "platform/pool/SpawnPool.h"
#include "tests/game/play/MatchRecorder.h"
#include "tests/game/play/PlayTestSupport.h"

using TQ::eInGameStatus;
using namespace PlayTest;

namespace {
// Slack in seconds for the cadence check, a little more than one frame at 60 frames a second. A
// ball can only appear on a frame, so a gap of 2.515 passes against 2.5 while 2.53 fails.
constexpr double STEP = 0.02;

// Ball views out of their pool and resting in it, whichever pool the game page was given: the
// shared pools of the pool table when the assets hold it, else the game's own.
struct BallViews {
    size_t spawned;
    size_t free;
};

// Asks the game's own template pool first, by its type, and falls back to the shared "Ui" pool
// otherwise. A missing pool or a missing ball entry throws, so a test stops with a reason instead
// of comparing against zero counts.
BallViews CountBallViews(InGame_Pool& pool) {
    const char* name = InGame_BingoBallInfo::BALL_POOL_NAME;
    if (auto* own = dynamic_cast<InGame_TemplatePool*>(&pool))
        return {own->SpawnedCount(name), own->FreeCount(name)};
    const platform::SpawnPool* ui = platform::PoolManager::TryGet("Ui");
    const platform::PrefabPool* balls = ui ? ui->GetPrefabPool(name) : nullptr;
    if (balls == nullptr) throw std::logic_error("the shared Ui pool has no ball entry");
    return {balls->spawnedCount(), balls->despawnedCount()};
}
}  // namespace

// Plays one card for 90 s so that the clock reaches fever, which comes after about 83.3 s. Each
// gap between recorded balls is then judged by whether the earlier ball was drawn before or after
// fever began.
TEST(BallFeedTest, ABallComesEveryTwoAndAHalfSecondsAndEveryOneAndAHalfInFever) {
    MatchRig rig;
    MatchRecorder rec;
    rig.Start(Options(8, Params(1, 90), &rec));
    ASSERT_TRUE(rig.RunToResult());
    // A game without fever records a negative time, and then the loop below would expect 1.5 s for
    // every gap. Stopping here keeps that case from being read as a cadence error.
    ASSERT_GT(rec.feverTime, 0);
    EXPECT_NEAR(rec.balls.front().time, rec.playTime, 1e-9);  // the first ball at once
    int fast = 0;
    // Starts at 1 because each ball is compared with the one before it; the first ball has its own
    // check above.
    for (size_t i = 1; i < rec.balls.size(); ++i) {
        const double gap = rec.balls[i].time - rec.balls[i - 1].time;
        // A ball drawn before fever keeps its full interval; the shorter one applies from the next draw.
        const double expected = rec.balls[i - 1].time < rec.feverTime ? 2.5 : 1.5;
        EXPECT_NEAR(gap, expected, STEP + 1e-6) << "ball " << i;
        if (expected == 1.5) ++fast;
    }
    // With balls at 0, 2.5 and so on up to 85.0, the ball at 85.0 is the first drawn in fever.
    // Those at 86.5, 88.0 and 89.5 follow, which gives three short gaps before 90 s; two are
    // required, leaving room for frames lost on the way.
    EXPECT_GE(fast, 2);
}

// Follows the row through the sixth and seventh arrivals and checks both the row and the pool
// behind it. The views must be reused, so the six balls on screen never need a seventh view.
TEST(BallFeedTest, TheRowHoldsAtMostSixBallsAndTheSeventhPushesTheFirstOut) {
    MatchRig rig;
    MatchRecorder rec;
    rig.Start(Options(12, {}, &rec));
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
    InGame_Pool& pool = rig.Host().Page().Pool();
    size_t most = 0;
    // The row length is sampled on each frame, because the row falls back to five balls about half
    // a second after an arrival and a later look would miss the peak.
    while (rec.balls.size() < 6) {
        rig.Step();
        most = std::max(most, rig.Host().BallRow().size());
    }
    StepSeconds(rig, 0.55);
    // Ball 1 went back to the pool 0.5 s after the sixth arrived.
    EXPECT_EQ(CountBallViews(pool).spawned, 5u);
    EXPECT_EQ(CountBallViews(pool).free, 1u);
    while (rec.balls.size() < 7) {
        rig.Step();
        most = std::max(most, rig.Host().BallRow().size());
    }
    EXPECT_EQ(most, 6u);
    // Just after the seventh: balls 2 to 7, ball 2 shrinking away; the seventh reused ball 1's view.
    const auto row = rig.Host().BallRow();
    ASSERT_EQ(row.size(), 6u);
    // The row runs from oldest to newest: row[0] is ball 2, recorded at index 1, and row[5] is
    // ball 7, recorded at index 6.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(row[i].number, rec.balls[i + 1].number);
    EXPECT_EQ(rig.Host().Game().bingoBallInfo->GetBalls().front()->GetAniCount(), 6);
    EXPECT_EQ(CountBallViews(pool).spawned, 6u);
    EXPECT_EQ(CountBallViews(pool).free, 0u);
    // Settled: the newest at the origin at 1.2, the others at -130, -242, -354, -466.
    StepSeconds(rig, 0.6);
    // The positions are listed oldest first, as the feed returns its balls. The first older ball
    // sits 130 left of the newest, and each further one 112 more: -130, -242, -354, -466.
    const auto balls = rig.Host().Game().bingoBallInfo->GetBalls();
    ASSERT_EQ(balls.size(), 5u);
    const float xs[] = {-466, -354, -242, -130, 0};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(balls[i]->GetNode().Transform().anchoredPosition.x, xs[i], 0.01f);
    EXPECT_NEAR(balls[4]->GetNode().Transform().localScale.x, InGame_BingoBall::GROWN_SCALE, 1e-4f);
    EXPECT_NEAR(balls[3]->GetNode().Transform().localScale.x, 1.0f, 1e-4f);
}

// Samples one timer at 0.4, 0.6, 1.6 and 2.8 s of play. A ball takes 0.5 s to grow in, so the
// timer is still untouched at the first sample and has run out by the last.
TEST(BallFeedTest, EachBallsTimerRunsTwoSecondsAfterItGrewInAndAnExpiredBallStaysInTheRow) {
    MatchRig rig;
    rig.Start(Options(13, {}));
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
    // Taken as soon as play starts, while the first ball is the only one. The pointer is kept,
    // since later balls take over as the feed's current ball.
    InGame_BingoBall* first = rig.Host().Game().bingoBallInfo->bingoBall();
    ASSERT_NE(first, nullptr);
    InGame_BingoBallTimeBar& bar = *first->GetTimeBar();
    StepSeconds(rig, 0.4);
    EXPECT_FALSE(bar.Timer().isShowCompleteBingoBall);
    EXPECT_FALSE(bar.IsShown());
    EXPECT_EQ(bar.Timer().remainTime, 2.0f);
    StepSeconds(rig, 0.2);
    EXPECT_TRUE(bar.Timer().isShowCompleteBingoBall);
    EXPECT_TRUE(bar.IsShown());
    EXPECT_TRUE(bar.Timer().isFlowTime);
    StepSeconds(rig, 1.0);  // 1.1 s after growing in
    // Of the 1.6 s played, 0.5 s went into growing in, so 2.0 - 1.1 leaves 0.9. The tolerance
    // covers about two frames.
    EXPECT_NEAR(bar.Timer().remainTime, 0.9f, 0.04f);
    StepSeconds(rig, 1.2);
    // The timer has had 2.3 s to run down its 2 s, so an exact zero shows that it stops there and
    // doesn't go on to -0.3.
    EXPECT_EQ(bar.Timer().remainTime, 0.0f);
    EXPECT_FALSE(bar.Timer().isFlowTime);
    // The second ball came at 2.5 s, yet the expired one still leads the row: running out of time
    // doesn't remove a ball.
    EXPECT_EQ(rig.Host().BallRow().front().number, first->GetNumber());
}

// Marks the first ball within its 0.5 s of growing in, when its timer still stands at the full 2
// s. The bonus must be paid in full and then be gone for that number.
TEST(BallFeedTest, ABallMarkedWhileGrowingInPaysTheFullBonusOnceAndItsTimerNeverStarts) {
    MatchRig rig;
    MatchRecorder rec;
    // The first seed whose first ball is on the card.
    const InGame_BingoCardNumber* cell = nullptr;
    for (uint64_t seed = 1; seed < 60 && cell == nullptr; ++seed) {
        // The options point at this same recorder for each seed, so it is cleared first. Otherwise
        // balls.front() would still be the ball of an earlier seed's game.
        rec = MatchRecorder();
        rig.Start(Options(seed, {}, &rec));
        ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
        cell = rig.Host().Game().bingoCardInfo.bingoCards[0].FindCell(rec.balls.front().number);
    }
    ASSERT_NE(cell, nullptr);
    // The cell was found on the first card, so its list index also serves as its position in the
    // host's cell list.
    const MatchCellView view = rig.Host().Cells()[static_cast<size_t>(cell->GetListIndex())];
    rig.Tap(*view.node);
    rig.Step(3);
    ASSERT_EQ(rec.marks.size(), 1u);
    EXPECT_EQ(rec.marks[0].speedType, 4);
    EXPECT_EQ(rec.marks[0].bonus, 100);  // 5 x 20 tenths of a second
    InGame_Ui& game = rig.Host().Game();
    EXPECT_EQ(game.GetSpeedBonus(rec.balls.front().number).bonus, 0);
    // Carries the ball past the end of its growth, the moment at which an unmarked ball's timer
    // would start. The next ball is not due until 2.5 s, so bingoBall() is still the marked one.
    StepSeconds(rig, 0.6);
    InGame_BingoBallTimeBar& bar = *game.bingoBallInfo->bingoBall()->GetTimeBar();
    EXPECT_EQ(bar.Timer().remainTime, 0.0f);
    EXPECT_FALSE(bar.Timer().isFlowTime);
}

TEST(BallFeedTest, TheBoardLightsEveryCallAndMarksOnlyTheNewest) {
    MatchRig rig;
    MatchRecorder rec;
    rig.Start(Options(14, {}, &rec));
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
    // Balls come at 0, 2.5 and 5.0 s and the next at 7.5, so after 6 s exactly three have been
    // called.
    StepSeconds(rig, 6);
    ASSERT_EQ(rec.balls.size(), 3u);
    const InGame_GeneratedNumberInfo& board = *rig.Host().Game().generatedNumberInfo;
    // Ball numbers run from 0 to 74 inside the game. Checking all 75 entries also proves that
    // uncalled ones stay unlit.
    for (int32_t n = 0; n < 75; ++n) {
        const InGame_GeneratedNumber& entry = *board.GetEntry(n);
        const bool called = std::find_if(rec.balls.begin(), rec.balls.end(),
                                         [n](const auto& b) { return b.number == n; }) != rec.balls.end();
        const bool newest = n == rec.balls.back().number;
        EXPECT_EQ(entry.isChecked, called) << n;
        EXPECT_EQ(entry.IsNewestMarkShown(), newest) << n;
        // Colour 0 is an uncalled number, 1 the newest call and 2 an older call. The newest is
        // also a called number, so it has to be tested first.
        EXPECT_EQ(entry.GetColorIndex(), newest ? 1 : (called ? 2 : 0)) << n;
    }
    // The toggle shows the board instead of the feed, and back.
    EXPECT_FALSE(board.IsShown());
    rig.Tap(*rig.Host().BallToggleButton());
    rig.Step(3);
    EXPECT_TRUE(board.IsShown());
    EXPECT_FALSE(rig.Host().Game().bingoBallInfo->IsContentsShown());
    rig.Tap(*rig.Host().BallToggleButton());
    rig.Step(3);
    EXPECT_FALSE(board.IsShown());
    EXPECT_TRUE(rig.Host().Game().bingoBallInfo->IsContentsShown());
}

// Locks the timers, adds a second lock 3 s later and measures the whole hold. The first lock has 4
// s left by then, so the new limit is 4 + 7 = 11 s and the hold lasts 3 + 11 = 14 s.
TEST(BallFeedTest, TheLockHoldsEveryTimerAndASecondLockAddsItsSevenSecondsToWhatIsLeft) {
    MatchRig rig;
    rig.Start(Options(15, {}));
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
    InGame_BingoBallInfo& feed = *rig.Host().Game().bingoBallInfo;
    StepSeconds(rig, 1.0);  // the first ball's timer has run 0.5 s
    InGame_BingoBallTimeBar& bar = *feed.bingoBall()->GetTimeBar();
    const double start = platform::Time::State().time;
    feed.SetUsingItem(Game_Enum::eItemType::Item_LockBingoBallTime, true);
    EXPECT_TRUE(bar.IsLockShown());
    const float held = bar.Timer().remainTime;
    StepSeconds(rig, 3.0);
    // Compared exactly, since a held timer must not lose even one frame's worth of time.
    EXPECT_EQ(bar.Timer().remainTime, held);
    EXPECT_NEAR(feed.Rules().remainLockBingoBallTime, 4.0f, 0.03f);
    feed.SetUsingItem(Game_Enum::eItemType::Item_LockBingoBallTime, true);
    EXPECT_NEAR(feed.Rules().maxItemLockTime, 11.0f, 0.03f);
    // Waits at most 1200 frames, or 20 s, which leaves room beyond the 11 s still to go.
    ASSERT_TRUE(rig.RunUntil([&] { return !feed.Rules().isLockBingoBallTime; }, 60 * 20));
    EXPECT_NEAR(platform::Time::State().time - start, 14.0, 0.05);
    EXPECT_FALSE(feed.IsLockPanelShown());
    // Balls kept coming meanwhile, their timers held at full; now they run.
    EXPECT_GE(rig.Host().BallRow().size(), 5u);
    InGame_BingoBallTimeBar* running = nullptr;
    // The last match wins, and the balls come oldest first, so this picks the newest ball that has
    // grown in and still has time to lose.
    for (InGame_BingoBall* ball : feed.GetBalls())
        if (ball->GetTimeBar()->Timer().isShowCompleteBingoBall && ball->GetTimeBar()->Timer().remainTime > 0)
            running = ball->GetTimeBar();
    ASSERT_NE(running, nullptr);
    const float before = running->Timer().remainTime;
    StepSeconds(rig, 0.5);
    EXPECT_NEAR(running->Timer().remainTime, before - 0.5f, 0.04f);
}
