#include "VorbelSDK.Runtime/Server/ServerRecords.h"

#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "platform/json/JsonWriter.h"

namespace VorbelGames {
namespace {

// Optional texts such as `error` are often left out; a missing one is simply empty.
std::string OptionalString(const platform::JsonValue& v, std::string_view key) {
    return v.Has(key) ? v.GetString(key) : std::string();
}

// An array of app descriptions; elements that are not objects are left out (and reported).
std::optional<CampaignAppList> ReadAppList(const platform::JsonValue& v, std::string_view key) {
    if (!v.Has(key)) return std::nullopt;
    auto elements = v.GetArray(key);
    if (!elements) return std::nullopt;
    CampaignAppList out;
    for (const auto& e : *elements) {
        if (e.Expect(platform::JsonType::Object)) out.push_back(CampaignAppDescription::FromJson(e));
    }
    return out;
}

}  // namespace

ResponseVersions ResponseVersions::FromJson(const platform::JsonValue& v) {
    ResponseVersions r;
    v.Expect(platform::JsonType::Object);
    if (v.Has("data")) r.data = v.GetStringArray("data");
    r.error = OptionalString(v, "error");
    return r;
}

std::string RequestCampaignList::ToJson() const { return platform::JsonObjectWriter().AddInt("count", count).ToString(); }

bool CampaignAppDescription::EqualThisApp() const { return bundleID == ServerHelper::AppFacts().ApplicationIdentifier(); }

CampaignAppDescription CampaignAppDescription::FromJson(const platform::JsonValue& v) {
    CampaignAppDescription d;
    auto text = [&](std::string_view key, std::string& field) {
        if (v.Has(key)) field = v.GetString(key, field);
    };
    text("name", d.name);
    text("desc", d.desc);
    text("skillzID", d.skillzID);
    text("appleID", d.appleID);
    text("bundleID", d.bundleID);
    text("iconUrl", d.iconUrl);
    if (v.Has("iconChangeCount")) d.iconChangeCount = v.GetInt("iconChangeCount", d.iconChangeCount);
    text("videoUrl", d.videoUrl);
    if (v.Has("isNew")) d.isNew = v.GetBool("isNew", d.isNew);
    if (v.Has("weight")) d.weight = v.GetInt("weight", d.weight);
    text("link", d.link);
    return d;
}

CampaignData CampaignData::FromJson(const platform::JsonValue& v) {
    CampaignData d;
    if (v.Has("isResposed")) d.isResposed = v.GetBool("isResposed", false);
    d.videoApps = ReadAppList(v, "videoApps");
    d.mainApps = ReadAppList(v, "mainApps");
    d.skillzApps = ReadAppList(v, "skillzApps");
    d.storeApps = ReadAppList(v, "storeApps");
    return d;
}

ResponseCampaignList ResponseCampaignList::FromJson(const platform::JsonValue& v) {
    ResponseCampaignList r;
    v.Expect(platform::JsonType::Object);
    if (v.Has("data")) {
        platform::JsonValue data = v.GetObject("data");
        if (data.IsPresent()) r.data = CampaignData::FromJson(data);
    }
    r.error = OptionalString(v, "error");
    return r;
}

}  // namespace VorbelGames
