/*
 * Forwards analytics calls to the thread's platform client as design and business events. The
 * client is looked up on each call and not stored, so a change of client takes effect at the next
 * event, and without one the event is dropped silently. Prices pass through decimal text in
 * ToCents before they are sent.
 */
#include "VorbelSDK.Runtime/Analytics/GameAnalyticsAdapter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/analytics/AnalyticsClient.h"

namespace VorbelGames::Analytics {
namespace {

constexpr std::string_view CATEGORY = "GameAnalyticsAdapter";

platform::AnalyticsClient* Client() {
    return platform::AnalyticsClient::Current();
}

}  // namespace

platform::Task<void> GameAnalyticsAdapter::InitializeAsync() {
    if (platform::AnalyticsClient* client = Client()) {
        client->Initialize();
        Logging::Log::Verbose(CATEGORY, "Initialization complete");
    } else {
        Logging::Log::Warning(CATEGORY, "No analytics client is installed; events go nowhere");
    }
    // Nothing is awaited here; this statement is what makes the function a coroutine that can
    // return a Task.
    co_return;
}

void GameAnalyticsAdapter::LogEvent(const std::string& eventName) {
    if (auto* client = Client()) client->NewDesignEvent(eventName);
}

void GameAnalyticsAdapter::LogEvent(const std::string& eventName, int32_t value) {
    if (auto* client = Client()) client->NewDesignEvent(eventName, value);
}

void GameAnalyticsAdapter::Level(int32_t level) {
    if (auto* client = Client()) client->NewDesignEvent("level", level);
}

void GameAnalyticsAdapter::Purchased(float amount, const std::string& currency, const std::string& itemType,
                                     const std::string& itemId) {
    if (auto* client = Client())
        client->NewBusinessEvent(currency, ToCents(amount), itemType, itemId, CART_TYPE);
}

int32_t GameAnalyticsAdapter::ToCents(float amount) {
    // Infinity and NaN are written as letters, which the digit loops below cannot read.
    if (!std::isfinite(amount)) return 0;
    // The shortest decimal that reads back as this float, in fixed notation ("0.53", never "5.3e-01").
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed);
    if (ec != std::errc()) return 0;
    std::string_view decimal(text, static_cast<size_t>(end - text));
    const bool negative = decimal.front() == '-';
    if (negative) decimal.remove_prefix(1);
    // A missing point gives npos, the largest size_t, so min turns it into the end of the text and
    // "5" has an empty fraction.
    const size_t point = std::min(decimal.find('.'), decimal.size());
    const std::string_view fraction = point < decimal.size() ? decimal.substr(point + 1) : std::string_view();

    // A double, because a large amount such as 1e20 would overflow an integer before the clamp is
    // reached.
    double cents = 0;  // whole cents of the magnitude
    for (char c : decimal.substr(0, point)) cents = cents * 10 + (c - '0');
    // Missing places count as zero: "1.5" gives 15, then 150.
    for (size_t i = 0; i < 2; ++i) cents = cents * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    const bool remainder =
        fraction.size() > 2 && fraction.find_first_not_of('0', 2) != std::string_view::npos;
    // For -1.999f the magnitude has 199 whole cents and a remainder, so the result is -200; -1.5f
    // has no remainder and stays -150.
    const double value =
        negative ? -(cents + (remainder ? 1 : 0)) : cents;  // down is away from zero below it

    constexpr double MAX = std::numeric_limits<int32_t>::max();
    constexpr double MIN = std::numeric_limits<int32_t>::min();
    // The clamp must come before the cast, since converting an out-of-range double to an integer
    // is undefined.
    return static_cast<int32_t>(std::clamp(value, MIN, MAX));
}

}  // namespace VorbelGames::Analytics
