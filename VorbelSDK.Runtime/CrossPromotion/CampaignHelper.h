#pragma once
// Small helpers of the campaign views, and their settings: the link bases of store and tournament
// platform pages, and the host name that marks icons kept by the tournament platform.
#include <optional>
#include <string>
#include <string_view>

#include "VorbelSDK.Runtime/Server/ServerRecords.h"

namespace VorbelGames {

struct CampaignSettings {
    std::string storeDetailsUrlBase = "https://play.google.com/store/apps/details?id=";
    std::string skillzGamePageUrlBase = "https://skillz.com/games/";
    // Icons whose address contains this host follow the change-count rule of the cache.
    std::string platformContentHost = "cdn.skillz.com";
};

class CampaignHelper {
public:
    // The current thread's settings.
    static CampaignSettings& Settings();

    static std::string GetMarketUrl(std::string_view iosAppId, std::string_view androidBundleId,
                                    std::string_view skillzGameId);
    // Whether the app is up to date against the server's version (the connector's version rule).
    static bool CheckVersion(std::string_view appVersion, std::string_view serverVersion);
    static bool NotNullAndAny(const std::optional<CampaignAppList>& list) { return list && !list->empty(); }
    // Hands an http or https link to the device's opener; anything else is refused with a warning.
    static bool OpenLink(const std::string& link);
};

}  // namespace VorbelGames
