/*
 * Turns dates into day and week numbers and compares them with stored markers to decide whether a
 * best is kept or reset. RollOverAndLoad returns a snapshot, and WriteNewBests later compares with
 * that snapshot and writes its day and week, so a match that runs past midnight counts for the day
 * it was loaded on.
 */
#include "game/storage/TQ_BestRecords.h"

#include <ctime>
#include <stdexcept>

#include "game/storage/TQ_PlayerPrefs.h"
#include "game/storage/TQ_StorageKeys.h"

namespace {

using namespace std::chrono;

sys_days CheckedDays(year_month_day date) {
    // year_month_day can hold 30 February, and the conversion would quietly turn it into a day in
    // March.
    if (!date.ok()) throw std::invalid_argument("not a calendar date");
    return sys_days(date);
}

}  // namespace

int32_t TQ_BestRecords::DayOfYear(Date date) {
    const sys_days days = CheckedDays(date);
    // 1 January differs by 0 days, hence the added 1; 1 February gives 31 + 1 = 32.
    return static_cast<int32_t>((days - sys_days(date.year() / January / 1)).count()) + 1;
}

int32_t TQ_BestRecords::IsoWeekOfYear(Date date) {
    const sys_days days = CheckedDays(date);
    const int weekdayIndex = static_cast<int>(std::chrono::weekday(days).c_encoding());  // Sunday = 0
    // Sunday is index 0 but ends its week, so it goes back three days; Friday, index 5, moves by 4
    // - 5 = -1.
    const sys_days thursday =
        weekdayIndex == 0 ? days - std::chrono::days(3) : days + std::chrono::days(4 - weekdayIndex);
    // The Thursday may lie in the neighbouring year: for Friday 1 January 2021 it is day 366 of
    // 2020, and 365 / 7 + 1 gives week 53.
    return (DayOfYear(year_month_day(thursday)) - 1) / 7 + 1;
}

TQ_BestRecords::Date TQ_BestRecords::LocalDate(system_clock::time_point moment) {
    const std::time_t time = system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&time, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
           day(static_cast<unsigned>(local.tm_mday));
}

std::string TQ_BestRecords::RecordKey(std::string_view baseKey, std::string_view cardTypeName) {
    std::string key(baseKey);
    key += cardTypeName;
    return key;
}

TQ_StoredRecords TQ_BestRecords::RollOverAndLoad(std::string_view cardTypeName, Date today) {
    using Keys = TQ_StorageKeys;
    TQ_StoredRecords records;
    records.day = DayOfYear(today);
    const std::string dailyKey = RecordKey(Keys::KEY_SKILLZ_DAILY_SCORE, cardTypeName);
    if (TQ_PlayerPrefs::GetInt(Keys::KEY_DAY_OF_YEAR) == records.day) {
        records.dailyScore = TQ_PlayerPrefs::GetInt(dailyKey);
    } else {
        // The returned dailyScore keeps its default of 0, in step with the store.
        TQ_PlayerPrefs::SetInt(dailyKey, 0);
    }
    records.week = IsoWeekOfYear(today);
    const std::string weeklyKey = RecordKey(Keys::KEY_SKILLZ_WEEKLY_SCORE, cardTypeName);
    if (TQ_PlayerPrefs::GetInt(Keys::KEY_WEEK_OF_YEAR) == records.week) {
        records.weeklyScore = TQ_PlayerPrefs::GetInt(weeklyKey);
    } else {
        TQ_PlayerPrefs::SetInt(weeklyKey, 0);
    }
    records.totalScore = TQ_PlayerPrefs::GetInt(RecordKey(Keys::KEY_SKILLZ_TOTAL_SCORE, cardTypeName));
    return records;
}

TQ_NewBests TQ_BestRecords::WriteNewBests(std::string_view cardTypeName, const TQ_StoredRecords& current,
                                          int32_t total) {
    using Keys = TQ_StorageKeys;
    TQ_NewBests written;
    // With bests of 500, 800 and 900, a total of 850 replaces the daily and weekly ones only.
    if (total > current.dailyScore) {
        TQ_PlayerPrefs::SetInt(RecordKey(Keys::KEY_SKILLZ_DAILY_SCORE, cardTypeName), total);
        TQ_PlayerPrefs::SetInt(Keys::KEY_DAY_OF_YEAR, current.day);
        written.daily = true;
    }
    if (total > current.weeklyScore) {
        TQ_PlayerPrefs::SetInt(RecordKey(Keys::KEY_SKILLZ_WEEKLY_SCORE, cardTypeName), total);
        TQ_PlayerPrefs::SetInt(Keys::KEY_WEEK_OF_YEAR, current.week);
        written.weekly = true;
    }
    if (total > current.totalScore) {
        TQ_PlayerPrefs::SetInt(RecordKey(Keys::KEY_SKILLZ_TOTAL_SCORE, cardTypeName), total);
        written.allTime = true;
    }
    return written;
}
