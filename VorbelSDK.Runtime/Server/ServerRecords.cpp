/*
 * Turns parsed JSON into the version and campaign records, and writes the campaign request body.
 * The two response records read the outer object and hand its data member to readers that enforce
 * the size limits. Bad input is treated in two ways: a version list is kept whole or not at all,
 * while an app list drops single entries and keeps the rest.
 */
#include "VorbelSDK.Runtime/Server/ServerRecords.h"

#include <algorithm>

#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "platform/json/JsonWriter.h"

namespace VorbelGames {
namespace {

// Optional texts such as `error` are often left out; a missing one is simply empty.
std::string OptionalString(const platform::JsonValue& v, std::string_view key) {
    return v.Has(key) ? v.GetString(key) : std::string();
}

std::string Entries(size_t n) {
    return std::to_string(n) + " entries";
}

// An array of app descriptions, its first MAX_APPS_PER_LIST elements at most; elements that are
// not objects are left out (and reported).
std::optional<CampaignAppList> ReadAppList(const platform::JsonValue& v, std::string_view key) {
    // Absent and empty differ for the caller: GetDataSuccessfully accepts an empty list, but not
    // four absent ones.
    if (!v.Has(key)) return std::nullopt;
    const platform::JsonValue array = v.GetArrayValue(key);
    if (!array.IsPresent()) return std::nullopt;
    // The limit counts elements looked at, not apps kept: of 120 elements the first 100 are read,
    // and if 2 of those are not objects the list ends up with 98.
    const size_t kept = std::min(array.Size(), CampaignData::MAX_APPS_PER_LIST);
    if (array.Size() > kept) array.ReportOverLimit("the first " + Entries(kept), Entries(array.Size()));
    CampaignAppList out;
    out.reserve(kept);
    for (size_t i = 0; i < kept; ++i) {
        const platform::JsonValue e = array.At(i);
        if (e.Expect(platform::JsonType::Object)) out.push_back(CampaignAppDescription::FromJson(e));
    }
    return out;
}

// The version texts, or nothing when the member is not a usable list (too long, an entry that is
// not a text or is too long).
std::optional<std::vector<std::string>> ReadVersionList(const platform::JsonValue& v) {
    const platform::JsonValue array = v.GetArrayValue("data");
    if (!array.IsPresent()) return std::nullopt;
    // 256 entries pass, and 257 make the whole list absent, because a shortened list could lack
    // the version that the comparison depends on.
    if (array.Size() > ResponseVersions::MAX_VERSIONS) {
        array.ReportOverLimit("none (at most " + Entries(ResponseVersions::MAX_VERSIONS) + ")",
                              Entries(array.Size()));
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < array.Size(); ++i) {
        const platform::JsonValue e = array.At(i);
        std::optional<std::string> text = e.AsString();
        // One bad entry discards those already read, and the caller sees the same absent list as
        // for a missing member.
        if (!text) return std::nullopt;
        if (text->size() > ResponseVersions::MAX_VERSION_BYTES) {
            e.ReportOverLimit(
                "none (at most " + std::to_string(ResponseVersions::MAX_VERSION_BYTES) + " bytes)",
                "a text of " + std::to_string(text->size()) + " bytes");
            return std::nullopt;
        }
        out.push_back(std::move(*text));
    }
    return out;
}

}  // namespace

ResponseVersions ResponseVersions::FromJson(const platform::JsonValue& v) {
    ResponseVersions r;
    // The result is not used: a wrong outer type does not stop the reading, and the fields start
    // from their defaults.
    v.Expect(platform::JsonType::Object);
    if (v.Has("data")) r.data = ReadVersionList(v);
    r.error = OptionalString(v, "error");
    return r;
}

std::string RequestCampaignList::ToJson() const {
    return platform::JsonObjectWriter().AddInt("count", count).ToString();
}

// An exact, case-sensitive match. An entry whose bundleID was missing or over the limit has an
// empty one, so it does not match an application that has an identifier, and it stays in the
// lists.
bool CampaignAppDescription::EqualThisApp() const {
    return bundleID == ServerHelper::AppFacts().ApplicationIdentifier();
}

CampaignAppDescription CampaignAppDescription::FromJson(const platform::JsonValue& v) {
    CampaignAppDescription d;
    // Fills one text field of `d`, and leaves it untouched when the member is absent or too long,
    // so one bad text does not cost the whole entry.
    auto text = [&](std::string_view key, std::string& field) {
        if (!v.Has(key)) return;
        const platform::JsonValue member = v.Member(key);
        // The length is tested before the text is read out: 2048 bytes are kept, while 2049 leave
        // the field empty and are reported.
        if (member.StringLength() > MAX_TEXT_BYTES) {
            member.ReportOverLimit("none (at most " + std::to_string(MAX_TEXT_BYTES) + " bytes)",
                                   "a text of " + std::to_string(member.StringLength()) + " bytes");
            return;
        }
        field = v.GetString(key, field);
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
    // Each list is read on its own, so a missing one leaves the other three usable.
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
        // Without a present object `r.data` stays absent, which RequestCampaign turns into
        // FailGetPromotionData.
        if (data.IsPresent()) r.data = CampaignData::FromJson(data);
    }
    r.error = OptionalString(v, "error");
    return r;
}

}  // namespace VorbelGames
