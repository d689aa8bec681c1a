#pragma once
// Wire records of the version check and the campaign list. Members keep the server's names and
// order; reading tolerates missing and mistyped members (they keep their defaults). What is kept of
// an answer is bounded: a list keeps its first entries up to a limit and a text over its limit is
// left out, each noted once on the document (ServerRequest::LogWrongTypes logs them).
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
    // A list longer than this, or with a longer entry, is unusable (read as absent): the version
    // rule needs the whole list, and no build has such versions.
    static constexpr size_t MAX_VERSIONS = 256;
    static constexpr size_t MAX_VERSION_BYTES = 64;

    std::optional<std::vector<std::string>> data;
    std::string error;
    static ResponseVersions FromJson(const platform::JsonValue& v);
};

struct RequestCampaignList {
    int32_t count = 2;
    std::string ToJson() const;
};

struct CampaignAppDescription {
    // A text member longer than this keeps its default (empty).
    static constexpr size_t MAX_TEXT_BYTES = 2048;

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
    // Each list keeps at most its first this many entries; the views show a handful.
    static constexpr size_t MAX_APPS_PER_LIST = 100;

    bool isResposed = false;
    std::optional<CampaignAppList> videoApps;
    std::optional<CampaignAppList> mainApps;
    std::optional<CampaignAppList> skillzApps;
    std::optional<CampaignAppList> storeApps;

    bool GetDataSuccessfully() const {
        return isResposed && (videoApps || mainApps || skillzApps || storeApps);
    }
    static CampaignData FromJson(const platform::JsonValue& v);
};

struct ResponseCampaignList {
    std::optional<CampaignData> data;
    std::string error;
    static ResponseCampaignList FromJson(const platform::JsonValue& v);
};

}  // namespace VorbelGames
