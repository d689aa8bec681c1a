#pragma once
// Wire records of the version check and the campaign list. Members keep the server's names and
// order; reading tolerates missing and mistyped members (they keep their defaults).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"

namespace VorbelGames {

struct CampaignDefine {
    static constexpr const char* VideoPlayerPrefsKey = "CheckedSecondsForVideoPlay";
};

struct ResponseVersions {
    std::optional<std::vector<std::string>> data;
    std::string error;
    static ResponseVersions FromJson(const platform::JsonValue& v);
};

struct RequestCampaignList {
    int32_t count = 2;
    std::string ToJson() const;
};

struct CampaignAppDescription {
    std::string name;
    std::string desc;
    std::string skillzID;
    std::string appleID;
    std::string bundleID;
    std::string iconUrl;
    int32_t iconChangeCount = 0;
    std::string videoUrl;
    bool isNew = false;
    int32_t weight = 0;
    std::string link;

    // Its bundleID is this application's identifier.
    bool EqualThisApp() const;
    static CampaignAppDescription FromJson(const platform::JsonValue& v);
};

using CampaignAppList = std::vector<CampaignAppDescription>;

struct CampaignData {
    bool isResposed = false;
    std::optional<CampaignAppList> videoApps;
    std::optional<CampaignAppList> mainApps;
    std::optional<CampaignAppList> skillzApps;
    std::optional<CampaignAppList> storeApps;

    bool GetDataSuccessfully() const { return isResposed && (videoApps || mainApps || skillzApps || storeApps); }
    static CampaignData FromJson(const platform::JsonValue& v);
};

struct ResponseCampaignList {
    std::optional<CampaignData> data;
    std::string error;
    static ResponseCampaignList FromJson(const platform::JsonValue& v);
};

}  // namespace VorbelGames
