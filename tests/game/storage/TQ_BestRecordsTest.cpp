#include "game/storage/TQ_BestRecords.h"

#include <gtest/gtest.h>

#include "game/storage/TQ_PlayerPrefs.h"
#include "game/storage/TQ_StorageKeys.h"
#include "platform/core/ThreadServices.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/VorbelSDK.Runtime/Storage/TestSecrets.h"

using namespace std::chrono;
using Keys = TQ_StorageKeys;

namespace {

TEST(TQ_BestRecordsCalendar, DayOfYearAndIsoWeek) {
    struct Case {
        year_month_day date;
        int32_t day, week;
    };
    const Case cases[] = {
        {2023y / January / 1, 1, 52},     // a Sunday: its Thursday is 2022-12-29
        {2023y / January / 2, 2, 1},      // Monday
        {2024y / December / 31, 366, 1},  // Tuesday of the week of Thursday 2025-01-02
        {2025y / January / 2, 2, 1},     {2020y / December / 31, 366, 53},
        {2021y / January / 3, 3, 53},  // Sunday still in 2020's last week
        {2021y / January / 4, 4, 1},     {2023y / March / 1, 60, 9},
        {2024y / March / 1, 61, 9},      {2026y / December / 28, 362, 53},  // Monday of a 53-week year
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TQ_BestRecords::DayOfYear(c.date), c.day)
            << static_cast<int>(c.date.year()) << "-" << static_cast<unsigned>(c.date.month()) << "-"
            << static_cast<unsigned>(c.date.day());
        EXPECT_EQ(TQ_BestRecords::IsoWeekOfYear(c.date), c.week) << static_cast<unsigned>(c.date.day());
    }
    EXPECT_THROW(TQ_BestRecords::DayOfYear(2023y / February / 29), std::invalid_argument);
}

TEST(TQ_BestRecordsCalendar, LocalDateFollowsTheLocalCalendar) {
    const auto moment = sys_days(2024y / July / 15) + hours(12);
    const year_month_day date = TQ_BestRecords::LocalDate(moment);
    // Noon UTC is the same calendar day in every zone from UTC-11 to UTC+11.
    EXPECT_EQ(date, 2024y / July / 15);
}

class TQ_BestRecordsStore : public ::testing::Test {
protected:
    void SetUp() override { platform::PlayerPrefs::UseMemoryStore(TestSecrets()); }
    void TearDown() override { platform::ThreadServices::ResetAll(); }

    TQ_NewBests Play(std::string_view card, year_month_day today, int32_t total) {
        TQ_BestRecords::CheckBestRecord(fields, card, today);
        return TQ_BestRecords::WriteNewBests(fields, card, total);
    }
    static int32_t Stored(std::string_view base, std::string_view card) {
        return TQ_PlayerPrefs::GetInt(TQ_BestRecords::RecordKey(base, card), -1);
    }

    TQ_BestRecordFields fields;
};

TEST_F(TQ_BestRecordsStore, AFreshInstallLoadsZerosAndAnyPositiveTotalIsEveryBest) {
    const year_month_day today = 2023y / January / 2;
    TQ_BestRecords::CheckBestRecord(fields, "Card1", today);
    EXPECT_EQ(fields.recordSkillzDailyScore, 0);
    EXPECT_EQ(fields.recordSkillzWeeklyScore, 0);
    EXPECT_EQ(fields.recordSkillzTotalScore, 0);
    EXPECT_EQ(fields.recordSkillzNowDay, 2);
    EXPECT_EQ(fields.recordSkillzNowWeek, 1);

    EXPECT_EQ(TQ_BestRecords::WriteNewBests(fields, "Card1", 1), (TQ_NewBests{true, true, true}));
    EXPECT_EQ(Stored(Keys::KEY_SKILLZ_DAILY_SCORE, "Card1"), 1);
    EXPECT_EQ(TQ_PlayerPrefs::GetInt("KEY_SKILLZ_WEEKLY_SCORECard1"), 1);
    EXPECT_EQ(TQ_PlayerPrefs::GetInt("KEY_SKILLZ_TOTAL_SCORECard1"), 1);
    EXPECT_EQ(TQ_PlayerPrefs::GetInt(Keys::KEY_DAY_OF_YEAR), 2);
    EXPECT_EQ(TQ_PlayerPrefs::GetInt(Keys::KEY_WEEK_OF_YEAR), 1);
    EXPECT_EQ(Stored(Keys::KEY_SKILLZ_TOTAL_SCORE, "Card2"), -1);
}

TEST_F(TQ_BestRecordsStore, OnlyStrictlyHigherTotalsAreWritten) {
    const year_month_day today = 2023y / May / 10;
    Play("Card2", today, 5000);
    EXPECT_EQ(Play("Card2", today, 5000), (TQ_NewBests{}));
    EXPECT_EQ(Play("Card2", today, 4000), (TQ_NewBests{}));
    EXPECT_EQ(fields.recordSkillzTotalScore, 5000);
    EXPECT_EQ(Play("Card2", today, 5001), (TQ_NewBests{true, true, true}));
    EXPECT_EQ(Stored(Keys::KEY_SKILLZ_DAILY_SCORE, "Card2"), 5001);
}

TEST_F(TQ_BestRecordsStore, ANewDayResetsTheDailyBestAndANewWeekTheWeekly) {
    Play("Card1", 2023y / May / 10, 9000);  // Wednesday, week 19
    // Next day, same week: the daily best is reset in the store, the weekly one carries.
    TQ_BestRecords::CheckBestRecord(fields, "Card1", 2023y / May / 11);
    EXPECT_EQ(fields.recordSkillzDailyScore, 0);
    EXPECT_EQ(Stored(Keys::KEY_SKILLZ_DAILY_SCORE, "Card1"), 0);
    EXPECT_EQ(TQ_PlayerPrefs::GetInt(Keys::KEY_DAY_OF_YEAR), 130);  // the marker is not moved here
    EXPECT_EQ(fields.recordSkillzWeeklyScore, 9000);
    EXPECT_EQ(fields.recordSkillzTotalScore, 9000);
    EXPECT_EQ(TQ_BestRecords::WriteNewBests(fields, "Card1", 100), (TQ_NewBests{true, false, false}));

    // The next Monday starts a new week.
    TQ_BestRecords::CheckBestRecord(fields, "Card1", 2023y / May / 15);
    EXPECT_EQ(fields.recordSkillzWeeklyScore, 0);
    EXPECT_EQ(Stored(Keys::KEY_SKILLZ_WEEKLY_SCORE, "Card1"), 0);
    EXPECT_EQ(fields.recordSkillzTotalScore, 9000);
}

TEST_F(TQ_BestRecordsStore, MarkersCarryNoYearAndAreSharedByTheCardTypes) {
    // Day 40 of one year counts as today on day 40 of the next.
    Play("Card1", 2023y / February / 9, 700);
    TQ_BestRecords::CheckBestRecord(fields, "Card1", 2024y / February / 9);
    EXPECT_EQ(fields.recordSkillzNowDay, 40);
    EXPECT_EQ(fields.recordSkillzDailyScore, 700);

    // The weekly best of Tuesday 2024-12-31 is still this week's on Thursday 2025-01-02.
    Play("Card2", 2024y / December / 31, 1200);
    TQ_BestRecords::CheckBestRecord(fields, "Card2", 2025y / January / 2);
    EXPECT_EQ(fields.recordSkillzWeeklyScore, 1200);

    // A Card2 daily best written on an earlier day survives once a Card1 best moves the shared
    // marker to today.
    Play("Card2", 2025y / March / 3, 300);  // day 62
    Play("Card1", 2025y / March / 4, 50);   // moves the day marker to 63; Card2's 300 is from day 62
    TQ_BestRecords::CheckBestRecord(fields, "Card2", 2025y / March / 4);
    EXPECT_EQ(fields.recordSkillzDailyScore, 300);
}

TEST_F(TQ_BestRecordsStore, WorksOnAnyObjectWithTheRecordFields) {
    struct MatchData {
        platform::ObscuredInt recordSkillzTotalScore = 0, recordSkillzWeeklyScore = 0,
                              recordSkillzDailyScore = 0, recordSkillzNowDay = 0, recordSkillzNowWeek = 0;
        int32_t unrelated = 5;
    } data;
    TQ_PlayerPrefs::SetInt("KEY_SKILLZ_TOTAL_SCORECard2", 1234);
    TQ_BestRecords::CheckBestRecord(data, "Card2", 2023y / June / 1);
    EXPECT_EQ(data.recordSkillzTotalScore, 1234);
    EXPECT_EQ(TQ_BestRecords::WriteNewBests(data, "Card2", 2000), (TQ_NewBests{true, true, true}));
}

}  // namespace
