/*
 * Keeps the server's time as an offset from the device clock. A synchronisation sends the request,
 * turns the millisecond text of the answer into a time point and stores it together with its
 * distance from the device time; a failed one leaves both as they were. Now() adds the stored
 * offset to a fresh device reading, so the time runs on between synchronisations without further
 * requests. The state is thread-local, so a synchronisation counts only for the thread that stored
 * it, and a registered reset puts it back to its defaults.
 */
#include "VorbelSDK.Runtime/Server/ServerTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "VorbelSDK.Runtime/Server/ServerRequest.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"

namespace VorbelGames::Server {
namespace {

struct TimeState {
    std::optional<ServerTime::DateTime> serverDateTime;
    ServerTime::TimeSpan offset{0};
    std::function<ServerTime::DateTime()> deviceClock;
};

TimeState& State() {
    thread_local TimeState state;
    return state;
}

ServerTime::DateTime DeviceNow() {
    auto& clock = State().deviceClock;
    return clock ? clock() : ServerTime::Clock::now();
}

}  // namespace

// A missing data object leaves r.data empty, while one without ts gives an empty text, which
// ParseTimestamp refuses; the caller handles both alike.
ServerTimeResponseBody ServerTimeResponseBody::FromJson(const platform::JsonValue& v) {
    ServerTimeResponseBody r;
    v.Expect(platform::JsonType::Object);
    platform::JsonValue data = v.Has("data") ? v.GetObject("data") : platform::JsonValue();
    if (data.IsPresent()) r.data = ServerTimeData{data.Has("ts") ? data.GetString("ts") : std::string()};
    if (v.Has("error")) r.error = v.GetString("error");
    return r;
}

std::optional<ServerTime::DateTime> ServerTime::ParseTimestamp(const std::string& ts) {
    // The digit check comes first because from_chars would accept a leading minus sign.
    if (ts.empty() || !std::all_of(ts.begin(), ts.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t ms = 0;
    auto [end, ec] = std::from_chars(ts.data(), ts.data() + ts.size(), ms);
    if (ec != std::errc() || end != ts.data() + ts.size()) return std::nullopt;
    // Converting to clock ticks multiplies the value, so a number that fits int64_t can still
    // overflow. With nanosecond ticks the limit is 9223372036854 ms.
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(TimeSpan::max()).count();
    if (ms > limit) return std::nullopt;
    return DateTime(std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(ms)));
}

std::string ServerTime::FormatLocal(DateTime time) {
    // 1500 ms splits into second 1 and the remainder 500, because std::tm has no field for
    // milliseconds.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms % 1000));
}

platform::Task<void> ServerTime::UpdateFromServerTimeRoutine(platform::CancellationToken token) {
    platform::HttpRequest request = platform::HttpRequest::Get(ServerHelper::GetUrl("api/info/servertime"));
    ServerHelper::FillHeader(request);
    ServerReply reply = co_await ServerRequest::SendAndLog(std::move(request), CATEGORY, token);
    if (!reply.Succeeded()) co_return;  // logged; the offset stays

    ServerTimeResponseBody body = ServerTimeResponseBody::FromJson(reply.envelope.root);
    // Comes after FromJson, because only members already read can be reported.
    ServerRequest::LogWrongTypes(reply.envelope.root, CATEGORY);
    std::optional<DateTime> server = body.data ? ParseTimestamp(body.data->ts) : std::nullopt;
    if (!server) {
        Logging::Log::Warning(
            CATEGORY, "The server time answer holds no valid ts: " + reply.response.body.substr(0, 200));
        co_return;
    }
    TimeState& s = State();
    s.serverDateTime = *server;
    // Server 12:00:05 against device 12:00:00 stores +5 s; when the device shows 12:00:10, Now()
    // gives 12:00:15.
    s.offset = *server - DeviceNow();
    platform::PlatformLog::Info(FormatLocal(*server));
}

ServerTime::DateTime ServerTime::Now() {
    return DeviceNow() + State().offset;
}

ServerTime::TimeSpan ServerTime::OffsetTime() {
    return State().offset;
}

std::optional<ServerTime::DateTime> ServerTime::ServerDateTime() {
    return State().serverDateTime;
}

void ServerTime::SetDeviceClock(std::function<DateTime()> clock) {
    State().deviceClock = std::move(clock);
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "sdk.ServerTime",
                                              [] { State() = TimeState{}; }};
}  // namespace

}  // namespace VorbelGames::Server
