#pragma once
// A calendar date and time of day, as the device's clock gives them. Conversions between UTC and
// local time go through the C library's time-zone rules (the device's zone).
#include <cstdint>
#include <string>

namespace VorbelGames::Utility {

struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    static DateTime Now();  // local
    static DateTime UtcNow();
    static DateTime MinValue() { return {}; }
    static bool IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond);

    // Reads this value as UTC and gives the local time; clamps at MinValue.
    DateTime ToLocalTime() const;
    // Seconds since 1970-01-01 00:00:00 of this value read as UTC.
    int64_t ToUnixSeconds() const;
    static DateTime FromUnixSeconds(int64_t seconds, int millisecond, bool local);

    // "yyyy-MM-dd HH:mm:ss.fff"
    std::string ToString() const;
    bool operator==(const DateTime&) const = default;
};

}  // namespace VorbelGames::Utility
