#pragma once
// The player's daily, weekly and all-time best totals per card type, kept in the protected store.
// The day and week markers carry no year and are shared by both card types: a day's best stands
// while the day marker equals today's day of the year, and the marker moves only when a daily best
// is written.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Obscured.h"

// The five record values of the match data; the functions below take any object with these
// members, the match data itself included.
struct TQ_BestRecordFields {
    platform::ObscuredInt recordSkillzDailyScore = 0;
    platform::ObscuredInt recordSkillzWeeklyScore = 0;
    platform::ObscuredInt recordSkillzTotalScore = 0;
    platform::ObscuredInt recordSkillzNowDay = 0;
    platform::ObscuredInt recordSkillzNowWeek = 0;
};

// Which bests a total replaced.
struct TQ_NewBests {
    bool daily = false;
    bool weekly = false;
    bool allTime = false;
    bool operator==(const TQ_NewBests&) const = default;
};

// The stored values behind the records of one card type, read at match start.
struct TQ_StoredRecords {
    int32_t day = 0;
    int32_t dailyScore = 0;
    int32_t week = 0;
    int32_t weeklyScore = 0;
    int32_t totalScore = 0;
};

class TQ_BestRecords {
public:
    using Date = std::chrono::year_month_day;

    // 1 to 366.
    static int32_t DayOfYear(Date date);
    // ISO 8601: the week of the Thursday of the date's Monday-to-Sunday week, 1 to 53.
    static int32_t IsoWeekOfYear(Date date);
    // The device's calendar day of a moment, in local time.
    static Date LocalDate(std::chrono::system_clock::time_point moment);

    // A record key followed directly by the card type's name.
    static std::string RecordKey(std::string_view baseKey, std::string_view cardTypeName);

    // The roll-over and load at match start: a daily or weekly best from another day or week is
    // reset to 0 in the store; the markers themselves are not written.
    static TQ_StoredRecords RollOverAndLoad(std::string_view cardTypeName, Date today);
    // Stores every best that `total` strictly beats, each with its marker.
    static TQ_NewBests WriteNewBests(std::string_view cardTypeName, const TQ_StoredRecords& current,
                                     int32_t total);

    template <typename Fields>
    static void CheckBestRecord(Fields& fields, std::string_view cardTypeName, Date today) {
        const TQ_StoredRecords loaded = RollOverAndLoad(cardTypeName, today);
        fields.recordSkillzNowDay = loaded.day;
        fields.recordSkillzDailyScore = loaded.dailyScore;
        fields.recordSkillzNowWeek = loaded.week;
        fields.recordSkillzWeeklyScore = loaded.weeklyScore;
        fields.recordSkillzTotalScore = loaded.totalScore;
    }

    template <typename Fields>
    static TQ_NewBests WriteNewBests(const Fields& fields, std::string_view cardTypeName, int32_t total) {
        const TQ_StoredRecords current{fields.recordSkillzNowDay, fields.recordSkillzDailyScore,
                                       fields.recordSkillzNowWeek, fields.recordSkillzWeeklyScore,
                                       fields.recordSkillzTotalScore};
        return WriteNewBests(cardTypeName, current, total);
    }
};
