#pragma once
// What every analytics adapter offers, the marker that names the service an adapter serves, and
// the optional remote-configuration face.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "VorbelSDK.Runtime/Analytics/AnalyticsType.h"
#include "platform/core/Task.h"

namespace VorbelGames::Analytics {

class IAnalyticsAdapter {
public:
    virtual ~IAnalyticsAdapter() = default;
    virtual platform::Task<void> InitializeAsync() = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, int32_t value) = 0;
    virtual void Level(int32_t level) = 0;
    virtual void Purchased(float amount, const std::string& currency, const std::string& itemType,
                           const std::string& itemId) = 0;
};

// Derive an adapter from this as well to name the service it serves; the manager starts only
// marked adapters when asked for a list of services.
class AnalyticsNameAttribute {
public:
    explicit AnalyticsNameAttribute(AnalyticsType type) : _type(type) {}
    virtual ~AnalyticsNameAttribute() = default;
    AnalyticsType Type() const { return _type; }

private:
    AnalyticsType _type;
};

class IRemoteConfigAdapter {
public:
    virtual ~IRemoteConfigAdapter() = default;
    virtual void InitializeRemoteConfig(const std::map<std::string, std::string>& defaults) = 0;
    virtual void FetchRemoteConfigData(std::function<void(bool success)> complete) = 0;
    virtual int32_t GetRemoteConfigIntValue(const std::string& key) = 0;
    virtual int64_t GetRemoteConfigLongValue(const std::string& key) = 0;
    virtual double GetRemoteConfigDoubleValue(const std::string& key) = 0;
    virtual std::string GetRemoteConfigStringValue(const std::string& key) = 0;
    virtual bool GetRemoteConfigBoolValue(const std::string& key) = 0;
};

}  // namespace VorbelGames::Analytics
