#include "VorbelSDK.Runtime/CrossPromotion/CampaignCache.h"

#include <fstream>
#include <set>
#include <system_error>

#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/UrlOpener.h"

namespace VorbelGames {
namespace {

thread_local std::set<std::string> tReported;

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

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

std::optional<std::string> CampaignCache::ReadFile(const std::filesystem::path& path, uintmax_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

bool CampaignCache::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path partial = path;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            platform::PlatformLog::Warning("CrossPromotion: could not write " + partial.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        platform::PlatformLog::Warning("CrossPromotion: could not store " + path.string() + ": " +
                                       ec.message());
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

void CampaignCache::WarnOnce(const std::string& key, const std::string& line) {
    if (tReported.insert(key).second) platform::PlatformLog::Warning(line);
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "sdk.CampaignCache",
                                              [] { tReported.clear(); }};
}  // namespace

}  // namespace VorbelGames
