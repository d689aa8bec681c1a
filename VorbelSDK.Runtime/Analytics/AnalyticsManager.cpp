/*
 * Fans analytics calls out to a list of owned adapters. They enter it through AddAnalytics, which
 * builds them from a type, or AddAdapter, which takes ready ones; duplicates are not filtered, so
 * two adapters of one service both receive each event. Startup awaits the adapters one at a time,
 * and event calls do not check that it has run. A service is matched through the optional marker
 * base, not through the adapter interface.
 */
#include "VorbelSDK.Runtime/Analytics/AnalyticsManager.h"

#include <algorithm>
#include <stdexcept>

#include "VorbelSDK.Runtime/Analytics/GameAnalyticsAdapter.h"
#include "VorbelSDK.Runtime/Logging/Log.h"

namespace VorbelGames::Analytics {
namespace {

constexpr std::string_view CATEGORY = "AnalyticsManager";

std::unique_ptr<IAnalyticsAdapter> CreateAdapter(AnalyticsType type) {
    if (type == AnalyticsType::GameAnalytics) return std::make_unique<GameAnalyticsAdapter>();
    return nullptr;
}

// A cross-cast: the marker is a separate base beside the adapter interface, so only the runtime
// type tells whether it is there. Null means the adapter is unmarked.
const AnalyticsNameAttribute* MarkerOf(const IAnalyticsAdapter& adapter) {
    return dynamic_cast<const AnalyticsNameAttribute*>(&adapter);
}

}  // namespace

void AnalyticsManager::AddAnalytics(const std::vector<AnalyticsType>& types) {
    for (AnalyticsType type : types) {
        if (auto adapter = CreateAdapter(type)) {
            _adapters.push_back(std::move(adapter));
        } else {
            Logging::Log::Warning(CATEGORY, fmt::format("{0} is not supported!", ToString(type)));
        }
    }
}

void AnalyticsManager::AddAdapter(std::unique_ptr<IAnalyticsAdapter> adapter) {
    // A null entry would break the later loops, which dereference each adapter unchecked.
    if (!adapter) throw std::invalid_argument("AnalyticsManager::AddAdapter needs an adapter");
    _adapters.push_back(std::move(adapter));
}

// By index: an adapter added while another one starts must not invalidate the walk.
platform::Task<void> AnalyticsManager::InitializeAsync(std::vector<AnalyticsType> types) {
    // The size is read again on each pass, so an adapter appended during a wait is still
    // considered by this walk.
    for (size_t i = 0; i < _adapters.size(); ++i) {
        const AnalyticsNameAttribute* marker = MarkerOf(*_adapters[i]);
        if (!marker || std::find(types.begin(), types.end(), marker->Type()) == types.end()) continue;
        co_await _adapters[i]->InitializeAsync();
    }
}

platform::Task<void> AnalyticsManager::InitializeAsync() {
    for (size_t i = 0; i < _adapters.size(); ++i) co_await _adapters[i]->InitializeAsync();
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    for (auto& adapter : _adapters) adapter->LogEvent(eventName);
}

void AnalyticsManager::LogEvent(const std::string& eventName, int32_t value) {
    for (auto& adapter : _adapters) adapter->LogEvent(eventName, value);
}

void AnalyticsManager::Level(int32_t level) {
    for (auto& adapter : _adapters) adapter->Level(level);
}

void AnalyticsManager::Purchased(float amount, const std::string& currency, const std::string& itemType,
                                 const std::string& itemId) {
    for (auto& adapter : _adapters) adapter->Purchased(amount, currency, itemType, itemId);
}

IRemoteConfigAdapter* AnalyticsManager::GetRemoteConfig(AnalyticsType type) const {
    for (const auto& adapter : _adapters) {
        const AnalyticsNameAttribute* marker = MarkerOf(*adapter);
        if (!marker || marker->Type() != type) continue;
        // The first marked adapter decides: if it lacks the interface, the search throws instead
        // of trying a later one of the same type. The manager keeps ownership of the returned
        // adapter.
        if (auto* remote = dynamic_cast<IRemoteConfigAdapter*>(adapter.get())) return remote;
        throw std::logic_error("AnalyticsManager: the " + ToString(type) +
                               " adapter offers no remote configuration");
    }
    return nullptr;
}

}  // namespace VorbelGames::Analytics
