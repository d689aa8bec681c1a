/*
 * Turns server-supplied names into paths in the device's cache folder and writes files there.
 * IconPath and VideoPath both go through CachePath, which checks the raw value before it looks up
 * the folder. Refusals and failed writes are logged and come back as nullopt or false. The set of
 * keys already reported is kept per thread.
 */
#include "VorbelSDK.Runtime/CrossPromotion/CampaignCache.h"

#include <set>
#include <system_error>

#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/UrlOpener.h"

namespace VorbelGames {
namespace {

thread_local std::set<std::string> tReported;

// Explicit ASCII ranges do not depend on the locale, as std::isalnum would. Slash and backslash
// are not among them, so an accepted value stays a single path component.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

// The check covers `value`, but `file` is what gets joined to the folder, so `file` must consist
// of that same value plus parts made by the caller.
std::optional<std::filesystem::path> CachePath(std::string_view what, std::string_view value,
                                               const std::string& file) {
    if (!CampaignCache::IsWellFormedName(value)) {
        platform::PlatformLog::Warning("CrossPromotion: refused the " + std::string(what) + " \"" +
                                       platform::UrlOpener::ForLog(value.substr(0, 120)) +
                                       "\" as a cache file name");
        return std::nullopt;
    }
    auto folder = CampaignCache::Folder();
    if (!folder) return std::nullopt;
    return *folder / file;
}

}  // namespace

bool CampaignCache::IsWellFormedName(std::string_view value) {
    // The empty test must come first, since front() on an empty view is undefined. The leading-dot
    // rule also excludes "." and "..".
    if (value.empty() || value.size() > MAX_NAME_LENGTH || value.front() == '.') return false;
    for (char c : value)
        if (!IsNameChar(c)) return false;
    return true;
}

std::optional<std::filesystem::path> CampaignCache::Folder() {
    if (!platform::Device::IsInstalled()) {
        WarnOnce("no-device", "CrossPromotion: no device is installed, so nothing is cached");
        return std::nullopt;
    }
    return platform::Device::Current().TemporaryCachePath();
}

std::optional<std::filesystem::path> CampaignCache::IconPath(std::string_view bundleID, int32_t changeCount) {
    return CachePath("bundleID", bundleID,
                     std::string(bundleID) + "_" + std::to_string(changeCount) + ".png");
}

std::optional<std::filesystem::path> CampaignCache::VideoPath(std::string_view name) {
    return CachePath("app name", name, std::string(name) + ".mp4");
}

bool CampaignCache::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (const std::optional<std::string> error = platform::WriteWholeFile(path, bytes)) {
        platform::PlatformLog::Warning("CrossPromotion: " + *error);
        return false;
    }
    return true;
}

void CampaignCache::WarnOnce(const std::string& key, const std::string& line) {
    // insert yields false in `second` for a known key, so a later line under the same key is
    // dropped even if its text differs.
    if (tReported.insert(key).second) platform::PlatformLog::Warning(line);
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "sdk.CampaignCache",
                                              [] { tReported.clear(); }};
}  // namespace

}  // namespace VorbelGames
