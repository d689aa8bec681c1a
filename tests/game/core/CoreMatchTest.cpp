// The match core on a main loop of its own, with no view at all: the opening, the clock, the balls,
// fever and the ends of play follow from the core alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "game/core/InGame_CoreCardHost.h"
#include "game/core/InGame_MatchCore.h"
#include "game/core/InGame_MatchDigest.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "game/storage/TQ_PlayCounters.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Pcg32.h"
#include "platform/core/ThreadServices.h"
#include "platform/core/Time.h"
#include "platform/crypto/Sha256.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/VorbelSDK.Runtime/Storage/TestSecrets.h"

namespace {

using TQ::eInGameStatus;

// The cards' host with nothing but the core behind it.
class CoreHost final : public InGame_BingoCardHost {
public:
    explicit CoreHost(InGame_MatchCore& core) : _core(core) {}
    eInGameStatus GetStatus() const override { return _core.GetStatus(); }
    SpeedBonus GetSpeedBonus(int32_t) override { return {}; }
    void AddPlayScore(int32_t add, int32_t) override { _core.AddPlayScore(add); }
    void SetGameClear() override { _core.SetGameClear(); }
    void Delay(float seconds, std::function<void()> work) override { _core.Delay(seconds, std::move(work)); }

private:
    InGame_MatchCore& _core;
};

struct Recorder final : InGame_MatchObserver {
    std::vector<std::pair<eInGameStatus, double>> states;
    std::vector<double> balls;
    std::vector<double> fevers;
    std::vector<InGame_EndReason> ends;
    double matchTime = -1;
    int results = 0;
    void OnMatch(const InGame_EventTime& t, const InGame_MatchInfo&) override { matchTime = t.gameTime; }
    void OnState(const InGame_EventTime& t, eInGameStatus s) override { states.emplace_back(s, t.gameTime); }
    void OnBall(const InGame_EventTime& t, int32_t, bool) override { balls.push_back(t.gameTime); }
    void OnFever(const InGame_EventTime& t) override { fevers.push_back(t.gameTime); }
    void OnEnd(const InGame_EventTime&, InGame_EndReason r, float) override { ends.push_back(r); }
    void OnResult(const InGame_EventTime&, const FinalScore&) override { ++results; }
    void OnItemGrant(const InGame_EventTime&, int32_t slot, Game_Enum::eItemType) override {
        grants.push_back(slot);
    }
    std::vector<int32_t> grants;
    double At(eInGameStatus s) const {
        for (const auto& [status, time] : states)
            if (status == s) return time;
        return -1;
    }
};

class CoreMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::UseMemoryStore(TestSecrets());
        TQ_Util::SetSeedSource([source = platform::Pcg32::FromSeed(5)](int32_t min, int32_t max) mutable {
            return source.Range(min, max);
        });
        TQ_PlayCounters::SetIsFirstTutorial(false);
        _fixed = loop.Loop().OnFixedUpdate([this] { core.Step(platform::Time::deltaTime()); });
        core.SetObserver(&rec);
    }
    void TearDown() override { platform::ThreadServices::ResetAll(); }
    void Start(int cards) {
        TQ_DataManager::Instance().playCardType = static_cast<Game_Enum::ePlayCardType>(cards);
        core.SetUpAlone(host);
    }
    bool RunTo(eInGameStatus s, double seconds = 200) {
        return loop.RunUntil([&] { return core.GetStatus() == s; }, static_cast<long>(seconds * 60));
    }

    platform::HeadlessLoop loop;
    InGame_MatchCore core;
    CoreHost host{core};
    Recorder rec;
    platform::Subscription _fixed;
};

TEST_F(CoreMatchTest, TheOpeningTheClockTheBallsAndFeverRunOnTheCoreAlone) {
    Start(1);
    ASSERT_TRUE(RunTo(eInGameStatus::Result));
    const float ballTime = TQ_DataManager::Instance().BINGO_BALL_TIME.Get();
    const double play = rec.At(eInGameStatus::Play);
    EXPECT_NEAR(rec.At(eInGameStatus::ShowNumbers) - rec.matchTime, InGame_MatchCore::SHOW_START_DELAY, 0.02);
    EXPECT_NEAR(rec.At(eInGameStatus::Luck) - rec.At(eInGameStatus::ShowNumbers),
                InGame_MatchCore::SHOW_NUMBERS_TIME, 0.02);
    EXPECT_NEAR(rec.At(eInGameStatus::Start) - rec.At(eInGameStatus::Luck), InGame_MatchCore::LUCK_TIME,
                0.02);
    // The start animation's length is the core's, with or without a view.
    EXPECT_NEAR(play - rec.At(eInGameStatus::Start),
                InGame_MatchCore::START_ANI_TIME + InGame_MatchCore::START_TO_PLAY_DELAY, 0.02);
    EXPECT_NEAR(rec.At(eInGameStatus::GameOver) - play, 90.0, 0.03);
    EXPECT_NEAR(rec.At(eInGameStatus::Result) - rec.At(eInGameStatus::GameOver),
                InGame_MatchCore::TIME_OVER_TO_RESULT_TIME, 0.02);
    ASSERT_EQ(rec.ends, std::vector<InGame_EndReason>{InGame_EndReason::TimeOver});
    EXPECT_EQ(rec.results, 1);
    // Fever after 1000 points at 12 a second; the balls then come at half the interval.
    ASSERT_EQ(rec.fevers.size(), 1u);
    EXPECT_NEAR(rec.fevers[0] - play, 1000.0 / 12, 0.03);
    ASSERT_GE(rec.balls.size(), 3u);
    EXPECT_NEAR(rec.balls[0], play, 1e-9);
    EXPECT_NEAR(rec.balls[1] - rec.balls[0], ballTime + 0.5, 0.03);
    const double last = rec.balls.back(), beforeLast = rec.balls[rec.balls.size() - 2];
    ASSERT_GT(beforeLast, rec.fevers[0]);
    EXPECT_NEAR(last - beforeLast, ballTime * 0.5 + 0.5, 0.03);
    EXPECT_FALSE(core.isPlayTimeFlow);
}

// The ball feed, the item gauge and a selection's timer need no view: the core times them itself.
TEST_F(CoreMatchTest, BallTimersTheItemGaugeAndASelectionTimerRunOnTheCoreAlone) {
    core.ResetItems(2);
    Start(1);
    ASSERT_TRUE(RunTo(eInGameStatus::Play));
    const int32_t first = core.GetDrawnBalls().front();
    loop.Step(28);  // the grow-in lasts 0.5 s of frames, the frame that drew the ball the first
    EXPECT_FALSE(core.Feed().Find(first)->timer.isShowCompleteBingoBall);
    loop.Step(1);
    EXPECT_TRUE(core.Feed().Find(first)->timer.isShowCompleteBingoBall);

    // 1000 points pour in about a second and grant an item; the gauge empties 0.6 s later.
    const auto now = [] { return platform::Time::State().time; };
    const double poured = now();
    core.AddItemGauge(1000);
    ASSERT_TRUE(loop.RunUntil([&] { return !rec.grants.empty(); }, 120));
    EXPECT_NEAR(now() - poured, 1.0, 0.05);
    EXPECT_EQ(rec.grants, std::vector<int32_t>{0});
    const double full = now();
    ASSERT_TRUE(loop.RunUntil([&] { return !core.Items().isFullAni; }, 120));
    EXPECT_NEAR(now() - full, InGame_MatchCore::FULL_EFFECT_TIME, 0.02);
    EXPECT_EQ(core.Items().gaugeValue, 0);

    // A free mark nobody uses: the clock stands for the selection's 6 s, then play goes on.
    core.AddItem(Game_Enum::eItemType::Item_FreeMarking);
    core.UseItem(1);
    ASSERT_EQ(core.GetSelection(), InGame_ItemSelection::FreeMarking);
    const float remain = TQ_DataManager::Instance().remainTime.Get();
    const double opened = now();
    ASSERT_TRUE(loop.RunUntil([&] { return !core.isItemUsing; }, 60 * 8));
    EXPECT_NEAR(now() - opened, 6.0, 0.05);
    EXPECT_EQ(TQ_DataManager::Instance().remainTime.Get(), remain);
    EXPECT_EQ(core.GetSelection(), InGame_ItemSelection::None);
    EXPECT_TRUE(core.isPlayTimeFlow);
}

TEST_F(CoreMatchTest, ThePauseHoldsTheClockOnlyInPlayOutsideASelectionAndQuitEndsFromIt) {
    core.ResetItems(1);
    Start(1);
    ASSERT_TRUE(RunTo(eInGameStatus::Luck));
    EXPECT_FALSE(core.Pause());
    ASSERT_TRUE(RunTo(eInGameStatus::Play));
    core.AddItem(Game_Enum::eItemType::Item_Joker);
    core.UseItem(0);  // no popup makes the offer: the selection stays open
    EXPECT_FALSE(core.Pause());
    core.CloseItemJoker();
    ASSERT_TRUE(core.Pause());
    const float remain = TQ_DataManager::Instance().remainTime.Get();
    loop.Step(600);
    EXPECT_NEAR(TQ_DataManager::Instance().remainTime.Get(), remain, 0.001f);
    core.Resume();
    loop.Step(60);
    EXPECT_NEAR(TQ_DataManager::Instance().remainTime.Get(), remain - 1.0f, 0.02f);
    core.Pause();
    core.Quit();
    core.Resume();
    EXPECT_EQ(rec.ends, std::vector<InGame_EndReason>{InGame_EndReason::Quit});
    EXPECT_EQ(core.GetStatus(), eInGameStatus::Result);
}

TEST_F(CoreMatchTest, EachEndOfPlayReachesTheResultAfterItsOwnDelayAndOnlyFromPlay) {
    struct Case {
        const char* name;
        void (InGame_MatchCore::*end)();
        InGame_EndReason reason;
        double toResult;
    };
    const Case cases[] = {{"clear", &InGame_MatchCore::SetGameClear, InGame_EndReason::Cleared,
                           InGame_MatchCore::CLEAR_TO_RESULT_TIME},
                          {"quit", &InGame_MatchCore::GameOverFromPause, InGame_EndReason::Quit, 0.0}};
    for (const Case& c : cases) {
        rec = {};
        Start(2);
        ASSERT_TRUE(RunTo(eInGameStatus::Luck)) << c.name;
        (core.*c.end)();  // refused outside Play
        EXPECT_TRUE(rec.ends.empty()) << c.name;
        ASSERT_TRUE(RunTo(eInGameStatus::Play)) << c.name;
        loop.Step(120);
        (core.*c.end)();
        (core.*c.end)();  // a second end changes nothing
        ASSERT_EQ(rec.ends, std::vector<InGame_EndReason>{c.reason}) << c.name;
        const double end = rec.At(eInGameStatus::GameOver);
        ASSERT_TRUE(RunTo(eInGameStatus::Result, 10)) << c.name;
        EXPECT_NEAR(rec.At(eInGameStatus::Result) - end, c.toResult, 0.02) << c.name;
    }
}

TEST_F(CoreMatchTest, AddedTimeAboveTheWarningLimitTurnsTheWarningOff) {
    Start(1);
    ASSERT_TRUE(RunTo(eInGameStatus::Play));
    ASSERT_TRUE(loop.RunUntil([&] { return core.isTimeWarning; }, 90 * 60));
    EXPECT_LE(TQ_DataManager::Instance().remainTime.Get(), 10.0f);
    core.AddRemainTime(5);
    EXPECT_FALSE(core.isTimeWarning);
    ASSERT_TRUE(loop.RunUntil([&] { return core.isTimeWarning; }, 10 * 60));
    ASSERT_TRUE(loop.RunUntil([&] { return core.isRemain3sVib; }, 10 * 60));
    core.AddRemainTime(3);
    EXPECT_TRUE(core.isTimeWarning);  // still within the last ten seconds
    ASSERT_TRUE(loop.RunUntil([&] { return core.isTimeWarning && core.isRemain3sVib; }, 10 * 60));
    core.AddRemainTime(10);
    ASSERT_TRUE(loop.RunUntil([&] { return core.isTimeWarning; }, 10 * 60));
    EXPECT_FALSE(core.isRemain3sVib);  // the alarms are armed again
}

}  // namespace

// Every event with its exact time, and the score: two matches that differ in any of them differ here.
struct Transcript final : InGame_MatchObserver {
    std::string text;
    void Line(const InGame_EventTime& t, const std::string& what) {
        char when[40];
        std::snprintf(when, sizeof when, "%.17g ", t.gameTime);
        text += when + what + "\n";
    }
    void OnState(const InGame_EventTime& t, eInGameStatus s) override {
        Line(t, "state " + std::to_string(static_cast<int>(s)));
    }
    void OnBall(const InGame_EventTime& t, int32_t n, bool r) override {
        Line(t, "ball " + std::to_string(n) + (r ? " replaced" : ""));
    }
    void OnMark(const InGame_EventTime& t, const InGame_MarkEvent& m) override {
        Line(t, "mark " + std::to_string(m.cell) + " bonus " + std::to_string(m.bonus) + " points " +
                    std::to_string(m.points));
    }
    void OnFever(const InGame_EventTime& t) override { Line(t, "fever"); }
    void OnTimeAdd(const InGame_EventTime& t, float s) override { Line(t, "add " + std::to_string(s)); }
    void OnItemGrant(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) override {
        Line(t, "grant " + std::to_string(slot) + " " + std::to_string(static_cast<int>(item)));
    }
    void OnItemUse(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType) override {
        Line(t, "use " + std::to_string(slot));
    }
    void OnEnd(const InGame_EventTime& t, InGame_EndReason r, float remain) override {
        Line(t, "end " + std::to_string(static_cast<int>(r)) + " " + std::to_string(remain));
    }
    void OnResult(const InGame_EventTime& t, const FinalScore& s) override {
        Line(t, "result " + std::to_string(s.total) + " speed " + std::to_string(s.speed));
    }
};

// A 90-second match on a loop of its own that marks the called numbers of every other cell of its card and
// taps its items as soon as it can (the gauge pours, the lock holds the ball timers, selections stand the
// clock). `quiet`: the steps with nothing due run as QuietStep.
class PressingEverything {
public:
    explicit PressingEverything(bool quiet) : _quiet(quiet) {
        platform::ThreadServices::ResetAll();
        platform::PlayerPrefs::UseMemoryStore(TestSecrets());
        TQ_PlayCounters::SetIsFirstTutorial(false);
        TQ_Util::SetSeedSource([source = platform::Pcg32::FromSeed(6)](int32_t min, int32_t max) mutable {
            return source.Range(min, max);
        });
        core.SetObserver(&transcript);
        core.ResetItems(4);
        core.SetCannonTargetCount(InGame_BingoCard::CELL_COUNT);
        TQ_DataManager::Instance().playCardType = Game_Enum::ePlayCardType::Card1;
        core.SetUpAlone(host);
    }
    ~PressingEverything() { TQ_Util::SetSeedSource(nullptr); }

    // The core's state digest now.
    std::string Digest() const {
        platform::Sha256 sha;
        InGame_PutCoreState(sha, core, {0, 0});
        return platform::Sha256::Hex(sha.Finish());
    }

    platform::HeadlessLoop loop;
    InGame_MatchCore core;
    InGame_CoreCardHost host{core};
    Transcript transcript;
    long quietSteps = 0;

private:
    void Press() {
        if (core.GetStatus() != eInGameStatus::Play) return;
        const std::vector<int32_t>& drawn = core.GetDrawnBalls();
        // Every other cell: the card is never covered, so play runs its 90 s into fever and the alarms.
        for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT; i += 2) {
            const InGame_BingoCardNumber& cell = core.cards.bingoCards[0].GetCell(i);
            if (!cell.CheckMarked() && std::find(drawn.begin(), drawn.end(), cell.GetNumber()) != drawn.end())
                core.PressCell(0, i);
        }
        // The golden ball and the joker wait for their popup's offer: left in their slots.
        for (int32_t slot = 0; slot < 4; ++slot) {
            const Game_Enum::eItemType item = core.Items().slots[static_cast<size_t>(slot)];
            if (item != Game_Enum::eItemType::None && item != Game_Enum::eItemType::Item_GoldenBall &&
                item != Game_Enum::eItemType::Item_Joker)
                core.TapItem(slot);
        }
    }

    bool _quiet;
    const platform::Subscription _fixed = loop.Loop().OnFixedUpdate([this] {
        const float dt = platform::Time::deltaTime();
        if (_quiet && core.QuietStep(dt)) {
            ++quietSteps;
            return;
        }
        core.Step(dt);
    });
    const platform::Subscription _press = loop.Loop().OnUpdate([this] { Press(); });
};

std::string PlayPressingEverything(bool quiet) {
    PressingEverything match(quiet);
    EXPECT_TRUE(
        match.loop.RunUntil([&] { return match.core.GetStatus() == eInGameStatus::Result; }, 200 * 60));
    if (quiet) {
        EXPECT_GT(match.quietSteps, 1000);  // the comparison is of something
    }
    return match.transcript.text;
}

// A run of quiet steps leaves the state that as many QuietStep calls leave, and stops where they
// would first refuse (or where the time left would reach the caller's limit): from points of the
// match where the gauge pours, balls' timers run, the lock holds them, a selection's timer runs
// (2600, 3300 and 5600 frames in), alarms and fever are near.
TEST_F(CoreMatchTest, ARunOfQuietStepsIsItsStepsOneByOne) {
    const float noStop = -std::numeric_limits<float>::infinity();
    struct Case {
        long frames;  // frames run before the steps
        float remainStop;
    };
    int32_t stoppedEarly = 0;
    for (const Case c : {Case{400, noStop}, Case{700, noStop}, Case{1500, noStop}, Case{2600, noStop},
                         Case{3300, noStop}, Case{4000, 60.0f}, Case{5000, noStop}, Case{5600, 1.5f}}) {
        SCOPED_TRACE(c.frames);
        constexpr int32_t RUN = 400;
        constexpr float DT = 0.02f;
        // One match at a time: the match data is the thread's.
        int32_t ran = 0;
        std::string runState;
        {
            PressingEverything run(true);
            run.loop.Step(c.frames);
            ran = run.core.QuietSteps(RUN, DT, c.remainStop);
            runState = run.Digest();
        }
        PressingEverything single(true);
        single.loop.Step(c.frames);
        int32_t k = 0;
        while (k < RUN && !(single.core.data->remainTime.Get() - DT <= c.remainStop) &&
               single.core.QuietStep(DT))
            ++k;
        EXPECT_EQ(ran, k);
        EXPECT_EQ(runState, single.Digest());
        if (ran < RUN) ++stoppedEarly;
    }
    EXPECT_GT(stoppedEarly, 2);  // stops are among the cases
}

TEST_F(CoreMatchTest, QuietStepsLeaveEveryEventAndItsTimeAsTheWholeStepGivesThem) {
    const std::string whole = PlayPressingEverything(false);
    const std::string quiet = PlayPressingEverything(true);
    EXPECT_NE(whole.find("grant"), std::string::npos);
    EXPECT_NE(whole.find("use"), std::string::npos);
    EXPECT_NE(whole.find("fever"), std::string::npos);
    EXPECT_EQ(quiet, whole);
}
