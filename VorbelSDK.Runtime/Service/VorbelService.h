#pragma once
// The service SDK's entry object. The start-up page starts it once: it settles the player's
// identifier (a stored one, else the device-derived one) and brings up the analytics services
// chosen with SetupAnalytics.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Analytics/AnalyticsManager.h"
#include "VorbelSDK.Runtime/Service/Singleton.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

namespace VorbelGames {

// A platform game service (player id, name, picture, sign-in). This build has none.
class IGameServiceAdapter {
public:
    virtual ~IGameServiceAdapter() = default;
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
    virtual bool IsAuthenticated() const = 0;
};

class VorbelService : public Singleton<VorbelService> {
public:
    static constexpr const char* LOGIN_WARNING =
        "DefineSymbols에 VB_GPGS_SUPPORT 또는 VB_GAMECENTER_SUPPORT를 선언되어 있지 않다.";

    VorbelService();
    ~VorbelService();

    // The analytics services to start; must come before InitializeAsync.
    void SetupAnalytics(std::vector<Analytics::AnalyticsType> types);

    // Start-up, once: the device-derived identifier, LoginHelper::LoadUID, the analytics manager,
    // then its services one after another. A later call only logs, even while the first still
    // waits. A failure (the preference store missing, say) is logged and rethrown; the
    // service then counts as started and is not retried.
    platform::Task<void> InitializeAsync();

    const std::string& DefaultUID() const { return _defaultUid; }
    std::string CurrentUID() const;
    void DeleteUID();

    // No platform game service in this build: each completes with false and logs the warning.
    platform::Task<bool> LoginAsync();
    void Login(std::function<void(bool)> complete);
    void Login(std::function<void(bool, const std::string&)> complete);

    IGameServiceAdapter* Game() const { return nullptr; }

    // The analytics dispatcher. It exists from the start, empty until start-up adds its
    // services, so that events sent before (or after a failed start-up) go nowhere.
    ::VorbelGames::Analytics::AnalyticsManager& Analytics() { return *_analytics; }

    bool IsInitialized() const { return _isInit; }
    bool IsCreated() const { return _isCreated; }

private:
    void CreateService();

    bool _isInit = false;
    bool _isCreated = false;
    std::string _defaultUid;
    std::unique_ptr<::VorbelGames::Analytics::AnalyticsManager> _analytics;
    std::vector<::VorbelGames::Analytics::AnalyticsType> _analyticsTypes;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace VorbelGames
