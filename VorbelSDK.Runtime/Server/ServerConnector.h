#pragma once
// The game-server connector: at start it waits for the network, compares this build's version
// with the server's list, fetches the cross-promotion campaigns when the build is known, and
// counts play seconds for the video promotion. One per application, living as long as it does.
//
// Failures never come out as errors: callers await a routine and then read the states. Every wait
// ends as cancelled when the connector is destroyed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "VorbelSDK.Runtime/Server/ServerRecords.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

namespace VorbelGames {

enum class VersionState : int32_t {
    None = 0,
    Error = 1,
    HigherThanServer = 2,
    Equal = 3,
    RequireUpdate = 4,
    RequireForceUpdate = 5,
};

enum class CampaignConnectFlowState : int32_t {
    None = 0,
    TryGetPromotionData = 1,
    FailGetPromotionData = 2,
    SuccessGetPromotionData = 3,
};

const char* ToString(VersionState state);
const char* ToString(CampaignConnectFlowState state);

class ServerConnector {
public:
    static constexpr const char* CATEGORY = "ServerConnector";

    // Needs the current thread's main loop; the start-up flow runs from the next frame. The
    // play-seconds counter lives in the thread's device preferences (platform::PlayerPrefs).
    ServerConnector();
    ~ServerConnector();
    ServerConnector(const ServerConnector&) = delete;
    ServerConnector& operator=(const ServerConnector&) = delete;

    // The recorded connector, else the first live one (then recorded); null when none exists.
    static ServerConnector* Instance();

private:
    float _checkPlayedSeconds = 0;
    CampaignConnectFlowState _campaignConnectFlowState = CampaignConnectFlowState::None;
    std::optional<CampaignData> _campaignData;

public:
    // Settings, as placed with the application's first object.
    bool isAutoVersionCheck = true;
    bool isSandbox = true;
    std::string serverUrl = ServerHelper::DEFAULT_URL;
    bool isAutoRequestCampaign = true;
    float secondsForVideoPromoPlay = 300;

    VorbelGames::VersionState VersionState() const { return _versionState; }
    CampaignConnectFlowState FlowState() const { return _campaignConnectFlowState; }
    bool IsNewVersion() const;
    // The last version of the last received list, as received; empty when there is none.
    std::string ServerVersion() const;
    bool IsUsable() const {
        return _campaignConnectFlowState == CampaignConnectFlowState::SuccessGetPromotionData;
    }
    bool CanCallScrollPromotion() const;
    bool CanPlayVideoPromotion() const { return _checkPlayedSeconds >= secondsForVideoPromoPlay; }
    float CheckPlayedSeconds() const { return _checkPlayedSeconds; }

    // The campaign lists without this application, in received order; absent without data.
    std::optional<CampaignAppList> GetVideoAppsData() const;
    std::optional<CampaignAppList> GetMainAppsData() const;
    std::optional<CampaignAppList> GetStoreAppsData() const;
    std::optional<CampaignAppList> GetSkillzAppsData() const;

    // serverUrl without trailing "/" + "/api/v2/app/versioncheck" (or "/api/campaign/current").
    std::string VersionCheckUrl() const;
    std::string CampaignUrl() const;

    // Version check, then the campaign fetch when this build is listed or older.
    platform::Task<void> WaitForManuallyConnect();
    // Ends once a check has given a state above Error.
    platform::Task<void> WaitForServerCheck();
    // Ends once a campaign fetch has failed or succeeded.
    platform::Task<void> WaitForGetPromotion();
    platform::Task<void> WaitForVideoCheckSeconds();

    // The version rule.
    static VorbelGames::VersionState CheckVersionState(
        std::string_view appVersion, const std::optional<std::vector<std::string>>& serverVersions);
    // The highest version of a list (components compare as numbers; the first of equals wins).
    // Empty for an empty list; nullopt when a component is not a number or an entry is shorter
    // than the first.
    static std::optional<std::string> GetHighestVersionString(const std::vector<std::string>& versions);
    // Whether appVersion is above latest over their common components; nullopt when either does
    // not parse.
    static std::optional<bool> CheckHigherThanLatestVersion(std::string_view appVersion,
                                                            std::string_view latest);

private:
    platform::Task<void> StartFlow();
    platform::Task<void> RequestVersionCheck();
    platform::Task<void> RequestCampaign();
    platform::Task<void> CountPlaySeconds();
    std::optional<CampaignAppList> WithoutThisApp(
        const std::optional<CampaignAppList> CampaignData::*list) const;
    std::string BaseUrl() const;

    platform::CancellationTokenSource _lifetime;
    VorbelGames::VersionState _versionState = VorbelGames::VersionState::None;
    std::optional<std::vector<std::string>> _serverVersions;
};

}  // namespace VorbelGames
