#pragma once
// The game server's clock as an offset from the device's: Now() is the time as the server sees
// it. The offset changes only when a synchronisation succeeds; transit time is not compensated.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/json/JsonValue.h"

namespace VorbelGames::Server {

struct ServerTimeData {
    std::string ts;  // milliseconds since 1970-01-01 00:00 UTC, decimal digits
};

struct ServerTimeResponseBody {
    std::optional<ServerTimeData> data;
    std::string error;
    static ServerTimeResponseBody FromJson(const platform::JsonValue& v);
};

class ServerTime {
public:
    using Clock = std::chrono::system_clock;
    using DateTime = Clock::time_point;
    using TimeSpan = Clock::duration;
    static constexpr const char* CATEGORY = "ServerTime";

    // One synchronisation with the server: GET "api/info/servertime" with the basic headers.
    static platform::Task<void> UpdateFromServerTimeRoutine(platform::CancellationToken token = {});
    // The device's time plus the offset (the device's time before any synchronisation).
    static DateTime Now();
    static TimeSpan OffsetTime();
    static std::optional<DateTime> ServerDateTime();

    // "ts" as a time, when it is a decimal number of milliseconds that a time point can hold.
    static std::optional<DateTime> ParseTimestamp(const std::string& ts);
    // A time as the device's local wall-clock text, "1970-01-01 09:00:00.000".
    static std::string FormatLocal(DateTime time);

    // The device clock (tests run it ahead of or behind the server).
    static void SetDeviceClock(std::function<DateTime()> clock);
};

}  // namespace VorbelGames::Server
