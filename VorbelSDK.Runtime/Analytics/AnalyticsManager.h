#pragma once
// One dispatcher for every analytics service: it holds one adapter per service, in the order they
// were added, and forwards every event to each of them.
#include <memory>
#include <vector>

#include "VorbelSDK.Runtime/Analytics/IAnalyticsAdapter.h"

namespace VorbelGames::Analytics {

class AnalyticsManager {
public:
    // An adapter for each type, in order; types without one (all but GameAnalytics) are left out
    // with the warning "{0} is not supported!".
    void AddAnalytics(const std::vector<AnalyticsType>& types);
    // Appends an adapter made elsewhere (a service this SDK has no adapter of its own for).
    void AddAdapter(std::unique_ptr<IAnalyticsAdapter> adapter);

    // Starts, one after another in list order, every adapter whose marker type is in `types`;
    // adapters without a marker are skipped.
    platform::Task<void> InitializeAsync(std::vector<AnalyticsType> types);
    // Starts every adapter, in order.
    platform::Task<void> InitializeAsync();

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, int32_t value);
    void Level(int32_t level);
    void Purchased(float amount, const std::string& currency, const std::string& itemType,
                   const std::string& itemId);

    // The first adapter marked with `type`, as a remote-configuration adapter; null when there is
    // none. An adapter of that type without remote configuration is a programming error
    // (std::logic_error).
    IRemoteConfigAdapter* GetRemoteConfig(AnalyticsType type) const;

    size_t AdapterCount() const { return _adapters.size(); }

private:
    std::vector<std::unique_ptr<IAnalyticsAdapter>> _adapters;
};

}  // namespace VorbelGames::Analytics
