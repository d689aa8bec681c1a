#pragma once
// The adapter for the GameAnalytics service, over the thread's analytics client
// (platform::AnalyticsClient::Current()).
#include "VorbelSDK.Runtime/Analytics/IAnalyticsAdapter.h"

namespace VorbelGames::Analytics {

class GameAnalyticsAdapter final : public IAnalyticsAdapter, public AnalyticsNameAttribute {
public:
    static constexpr const char* CART_TYPE = "defaultCart";

    GameAnalyticsAdapter() : AnalyticsNameAttribute(AnalyticsType::GameAnalytics) {}

    // Initialises the client and completes at once. Without an installed client it warns and
    // every later event goes nowhere.
    platform::Task<void> InitializeAsync() override;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, int32_t value) override;
    // Design event "level" with the value.
    void Level(int32_t level) override;
    // Business event with the amount in whole cents, rounded down.
    void Purchased(float amount, const std::string& currency, const std::string& itemType,
                   const std::string& itemId) override;

    // The price in cents, rounded down from the decimal the float was written as: 1.999f gives
    // 199 and 0.53f gives 53 (multiplying the binary float by 100 would give 52). Non-finite
    // amounts give 0; the result is clamped to the 32-bit range.
    static int32_t ToCents(float amount);
};

}  // namespace VorbelGames::Analytics
