// What the result shows, the count-up, the best-record panels and the record check.
#include <gtest/gtest.h>

#include "game/rules/TQ_Score.h"
#include "game/rules/TQ_Util.h"
#include "game/storage/TQ_PlayerPrefs.h"
#include "game/storage/TQ_StorageKeys.h"
#include "tests/game/play/result/ResultTestSupport.h"

using Keys = TQ_StorageKeys;
using Line = InGame_ResultLine;
using Type = Game_Enum::eBestRecordType;

namespace {

class ResultTest : public resulttest::ResultFixture, public ::testing::Test {
protected:
    // Counts fixed steps after the panel's own step of the same tick.
    int fixedSteps = 0;
    platform::Subscription stepCounter = loop.Loop().OnFixedUpdate([this] { ++fixedSteps; });

    static int32_t Stored(std::string_view key) { return TQ_PlayerPrefs::GetInt(key, -1); }
    static void StoreBests(std::string_view card, int32_t daily, int32_t weekly, int32_t total) {
        TQ_PlayerPrefs::SetInt(Keys::KEY_DAY_OF_YEAR, TQ_BestRecords::DayOfYear(matchtest::TODAY));
        TQ_PlayerPrefs::SetInt(Keys::KEY_WEEK_OF_YEAR, TQ_BestRecords::IsoWeekOfYear(matchtest::TODAY));
        TQ_PlayerPrefs::SetInt(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_DAILY_SCORE, card), daily);
        TQ_PlayerPrefs::SetInt(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_WEEKLY_SCORE, card), weekly);
        TQ_PlayerPrefs::SetInt(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_TOTAL_SCORE, card), total);
    }
    // Ends the lines, waits for the button and taps it: the lobby's match is over.
    void FinishMatch() {
        panel.OnComplete_LastScoreAni();
        ASSERT_TRUE(RunUntilGame([&] { return panel.IsSubmitButtonShown(); }, 2.0));
        panel.OnClick_SkillzSubmitScore();
        ASSERT_FALSE(Lobby().IsMatchInProgress());
    }
    // Runs until the shown total stops moving; returns the fixed steps that took.
    int CountUp() {
        fixedSteps = 0;
        RunUntilGame([&] { return panel.isEndTotalPlusAni; }, 5.0);
        return fixedSteps;
    }
};

TEST_F(ResultTest, ShowingTheResultSetsUpThePanelAndItsParts) {
    BeginMatch();
    TQ_DataManager& data = TQ_DataManager::Instance();
    data.totalSpeedScore = 12345;
    data.totalLuckScore = 1800;
    data.totalBingoCount = 2;
    data.totalPenaltyScore = -60;
    data.remainTime = 30.5f;
    host.score = TQ_Score::ComputeFinalScore(data, 7);
    panel.SetResult(false);

    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(view.active);
    EXPECT_EQ(view.showAnis, 1);
    EXPECT_FALSE(view.cheatActive);
    EXPECT_FALSE(host.timeWarning);
    EXPECT_EQ(host.despawns, 1);
    EXPECT_EQ(view.scoreListAnis, 1);
    EXPECT_GE(view.buttonRewinds, 1);
    EXPECT_FALSE(panel.IsSubmitButtonShown());
    EXPECT_FLOAT_EQ(view.bar, 1.0f);
    EXPECT_FLOAT_EQ(panel.submitFlowTime, 20.0f);
    EXPECT_EQ(sounds.Started("result"), 1u);

    const std::map<Line, std::string> shown{
        {Line::Total, "0"},     {Line::Marking, "700"},    {Line::Speed, "12,345"}, {Line::Luck, "1,800"},
        {Line::Bingo, "2,000"}, {Line::CoverallTime, "0"}, {Line::Penalty, "-60"}};
    EXPECT_EQ(view.texts, shown);
    for (const auto& [line, text] : shown) EXPECT_EQ(panel.LineText(line), text);
    EXPECT_EQ(panel.totalScoreForAni, 700 + 12345 + 1800 + 2000 - 60);
    EXPECT_EQ(panel.SubmitScoreValue(), panel.totalScoreForAni);
    EXPECT_EQ(panel.SubmitPlayTime(), 59);  // 90 − 30.5, cut to whole seconds
}

TEST_F(ResultTest, TheTotalCountsUpInThirtyStepsOrOneByOne) {
    struct Case {
        int32_t total;
        int32_t step;
        size_t steps;
    };
    for (const Case c : {Case{29, 1, 29}, Case{30, 1, 30}, Case{12345, 411, 31}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.total);
        BeginMatch();
        ShowResult(c.total);
        EXPECT_EQ(panel.addTotalScoreForAni, c.step);
        std::vector<int32_t> shown;  // the total after each fixed step
        platform::Subscription watch = loop.Loop().OnFixedUpdate([&] { shown.push_back(panel.totalScore); });
        RunGameSeconds(1.0);
        ASSERT_GT(shown.size(), c.steps);
        for (size_t k = 0; k < shown.size(); ++k)
            ASSERT_EQ(shown[k], std::min(static_cast<int32_t>(k + 1) * c.step, c.total)) << k;
        EXPECT_EQ(shown[c.steps - 1], c.total);  // exactly, never past it
        EXPECT_LT(c.steps > 1 ? shown[c.steps - 2] : 0, c.total);
        EXPECT_EQ(panel.LineText(Line::Total), TQ_Util::GetThousandCommaText(c.total));
        EXPECT_TRUE(panel.isEndTotalPlusAni);
        FinishMatch();
    }
}

TEST_F(ResultTest, PenaltiesNeverTakeTheTotalBelowZero) {
    BeginMatch();
    TQ_DataManager& data = TQ_DataManager::Instance();
    data.totalSpeedScore = 60;
    data.totalPenaltyScore = -90;
    host.score = TQ_Score::ComputeFinalScore(data, 0);
    panel.SetResult(false);
    EXPECT_EQ(panel.LineText(Line::Penalty), "-60");
    EXPECT_EQ(panel.totalScoreForAni, 0);
    EXPECT_FALSE(panel.isEndTotalPlusAni);  // the subtotal is not 0 ...
    RunGameSeconds(0.5);
    EXPECT_EQ(panel.LineText(Line::Total), "0");  // ... but there is nothing to count
    EXPECT_EQ(panel.SubmitScoreValue(), 0);
    FinishMatch();

    // A subtotal of 0 (only penalties) ends the count-up at once and shows a penalty of 0.
    BeginMatch();
    TQ_DataManager::Instance().totalSpeedScore = 0;
    TQ_DataManager::Instance().totalPenaltyScore = -90;
    host.score = TQ_Score::ComputeFinalScore(TQ_DataManager::Instance(), 0);
    panel.SetResult(false);
    EXPECT_TRUE(panel.isEndTotalPlusAni);
    EXPECT_EQ(panel.LineText(Line::Penalty), "0");
    EXPECT_EQ(panel.LineText(Line::Total), "0");
}

TEST_F(ResultTest, BestPanelsShowTheOldBestUntilTheTotalPassesIt) {
    StoreBests("Card1", 10, 29, 50);
    BeginMatch();
    ShowResult(29);
    for (Type t : {Type::Daily, Type::Weekly, Type::AllTime}) {
        const auto& record = panel.BestRecord(t);
        EXPECT_EQ(record.RecordType(), t);
        EXPECT_EQ(view.records[static_cast<size_t>(t)].title, t);
        EXPECT_FALSE(record.IsPlayNewAni());
    }
    EXPECT_EQ(view.records[0].text, "10");
    EXPECT_EQ(view.records[2].text, "50");

    fixedSteps = 0;
    RunUntilGame([&] { return fixedSteps >= 11; }, 1.0);  // the total shows 11
    EXPECT_TRUE(panel.BestRecord(Type::Daily).IsPlayNewAni());
    EXPECT_EQ(view.records[0].text, "11");
    EXPECT_TRUE(view.records[0].bestBackground);
    EXPECT_TRUE(view.records[0].newActive);
    CountUp();
    EXPECT_EQ(view.records[0].text, "29");  // it counts along
    EXPECT_EQ(view.records[0].newAniPlays, 1);
    // Equal to the weekly best is no new record; below the all-time one neither.
    EXPECT_FALSE(panel.BestRecord(Type::Weekly).IsPlayNewAni());
    EXPECT_EQ(view.records[1].text, "29");
    EXPECT_EQ(view.records[1].newAniPlays, 0);
    EXPECT_FALSE(view.records[1].bestBackground);
    EXPECT_EQ(view.records[2].text, "50");
    EXPECT_EQ(sounds.Started("new_marking"), 1u);
}

TEST_F(ResultTest, TheRecordCheckWritesOnlyWhatTheTotalBeats) {
    struct Case {
        const char* name;
        const char* cards;             // "CardCount"
        const char* card;              // key suffix
        int32_t daily, weekly, total;  // stored before; negative: nothing stored
        int32_t result;
        TQ_NewBests written;
    };
    const Case cases[] = {
        {"equal to every best", "1", "Card1", 1000, 1000, 1000, 1000, {}},
        {"new daily best, two cards", "2", "Card2", 500, 2000, 3000, 1500, {true, false, false}},
        {"nothing stored yet", "1", "Card1", -1, -1, -1, 10, {true, true, true}},
        {"beats all but all-time", "2", "Card2", 5, 6, 9000, 8999, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PlayerPrefs::UseStore(std::make_shared<platform::MemoryPlayerPrefsStore>());
        if (c.daily >= 0) StoreBests(c.card, c.daily, c.weekly, c.total);
        // A marker of another day shows whether the check moved it.
        if (c.daily < 0) TQ_PlayerPrefs::SetInt(Keys::KEY_DAY_OF_YEAR, 1);
        const std::string other = std::string(c.card) == "Card1" ? "Card2" : "Card1";
        TQ_PlayerPrefs::SetInt(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_TOTAL_SCORE, other), 4);

        BeginMatch({{"CardCount", c.cards}});
        const int32_t dayMarker = Stored(Keys::KEY_DAY_OF_YEAR);
        const int32_t weekMarker = Stored(Keys::KEY_WEEK_OF_YEAR);
        ShowResult(c.result);
        CountUp();
        panel.OnComplete_LastScoreAni();
        RunGameSeconds(0.45);
        EXPECT_FALSE(panel.IsRecordChecked());
        ASSERT_TRUE(RunUntilGame([&] { return panel.IsRecordChecked(); }, 0.1));
        EXPECT_EQ(panel.WrittenBests(), c.written);

        const auto stored = [&](std::string_view base) {
            return Stored(TQ_BestRecords::RecordKey(base, c.card));
        };
        EXPECT_EQ(stored(Keys::KEY_SKILLZ_DAILY_SCORE), c.written.daily ? c.result : c.daily);
        EXPECT_EQ(stored(Keys::KEY_SKILLZ_WEEKLY_SCORE), c.written.weekly ? c.result : c.weekly);
        EXPECT_EQ(stored(Keys::KEY_SKILLZ_TOTAL_SCORE), c.written.allTime ? c.result : c.total);
        EXPECT_EQ(Stored(Keys::KEY_DAY_OF_YEAR),
                  c.written.daily ? TQ_BestRecords::DayOfYear(matchtest::TODAY) : dayMarker);
        EXPECT_EQ(Stored(Keys::KEY_WEEK_OF_YEAR),
                  c.written.weekly ? TQ_BestRecords::IsoWeekOfYear(matchtest::TODAY) : weekMarker);
        EXPECT_EQ(Stored(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_TOTAL_SCORE, other)), 4);
        // The match data keeps the bests it loaded.
        EXPECT_EQ(TQ_DataManager::Instance().recordSkillzTotalScore, std::max(c.total, 0));

        // Once per result.
        FinishMatch();
        EXPECT_EQ(panel.WrittenBests(), c.written);
    }
    // The literal key of a two-card best.
    EXPECT_EQ(Stored("KEY_SKILLZ_DAILY_SCORECard2"), 8999);
}

// Lines that end before the count-up does still store the final total.
TEST_F(ResultTest, AShortLineAnimationStillStoresTheFinalTotal) {
    BeginMatch();
    view.onScoreList = [this] { panel.OnComplete_LastScoreAni(); };
    ShowResult(12345);
    ASSERT_TRUE(RunUntilGame([&] { return panel.IsRecordChecked(); }, 1.0));
    EXPECT_LT(panel.totalScore, 12345);  // the count-up is still under way
    EXPECT_EQ(Stored(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_TOTAL_SCORE, "Card1")), 12345);
}

// The submit button works as soon as the lines end, before the record check's 0.5 s: a tap
// there stores the bests before the platform can start the next match, which reloads them.
TEST_F(ResultTest, TheBestsAreStoredBeforeControlGoesBack) {
    BeginMatch();
    ShowResult(27200);
    FinishMatch();  // taps at the first reveal, well inside the 0.5 s
    EXPECT_TRUE(panel.IsRecordChecked());
    EXPECT_EQ(Stored(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_TOTAL_SCORE, "Card1")), 27200);

    BeginMatch();  // the next match loads the new bests
    EXPECT_EQ(TQ_DataManager::Instance().recordSkillzTotalScore, 27200);
    ShowResult(12000);
    FinishMatch();
    RunGameSeconds(1.0);
    for (std::string_view key :
         {Keys::KEY_SKILLZ_DAILY_SCORE, Keys::KEY_SKILLZ_WEEKLY_SCORE, Keys::KEY_SKILLZ_TOTAL_SCORE})
        EXPECT_EQ(Stored(TQ_BestRecords::RecordKey(key, "Card1")), 27200) << key;
}

// A result left before its record check (control handed to the platform, the next match set up
// at once, or the view gone) keeps its bests, with the values of its own match.
TEST_F(ResultTest, APendingRecordCheckIsNeverLost) {
    BeginMatch({{"CardCount", "2"}});
    Lobby().SetSubmitFaults({11, 0, 0});
    ShowResult(600);
    ASSERT_TRUE(RunUntilGame([&] { return panel.IsFallbackCalled(); }, 10.0));
    // The lines never ended, but the platform has control now: the bests are in the store.
    EXPECT_TRUE(panel.IsRecordChecked());
    EXPECT_EQ(Stored(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_TOTAL_SCORE, "Card2")), 600);

    BeginMatch({{"CardCount", "1"}});  // reloads the match data for one card
    EXPECT_EQ(Stored(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_TOTAL_SCORE, "Card2")), 600);
    EXPECT_EQ(Stored(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_TOTAL_SCORE, "Card1")), -1);

    ShowResult(70);
    {
        InGame_PopupResult other(loop.Loop());
        other.Init(host, TQ_DataManager::Instance());
        host.score.total = 71;
        other.SetResult(false);
    }  // destroyed before its record check
    EXPECT_EQ(Stored(TQ_BestRecords::RecordKey(Keys::KEY_SKILLZ_TOTAL_SCORE, "Card1")), 71);
}

TEST_F(ResultTest, MisuseIsRefusedOrIgnored) {
    InGame_PopupResult fresh(loop.Loop());
    EXPECT_THROW(fresh.SetResult(false), std::logic_error);

    BeginMatch();
    ShowResult(100);
    ShowResult(200);  // a second SetResult for the same game
    EXPECT_TRUE(log.Has("[W] [InGame_PopupResult] SetResult again for the same game; ignored")) << log.Dump();
    EXPECT_EQ(panel.totalScoreForAni, 100);

    Result_BestRecord record;
    EXPECT_THROW(record.Init(3, TQ_DataManager::Instance()), std::invalid_argument);
}

TEST_F(ResultTest, InitHidesThePanelAndStopsTheCountdown) {
    BeginMatch();
    view.onScoreList = [this] { panel.OnComplete_LastScoreAni(); };
    ShowResult(100);
    ASSERT_TRUE(RunUntilGame([&] { return panel.IsSubmitButtonShown(); }, 2.0));
    panel.Init(host, TQ_DataManager::Instance());
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(view.active);
    EXPECT_FALSE(panel.isFlowSubmitTime);
    EXPECT_FALSE(panel.IsSubmitButtonShown());
    RunGameSeconds(21.0);
    EXPECT_FALSE(panel.HasReturned());
}

}  // namespace
