/*
 * Delivers an app's icon as a texture, from the disk cache when that is current and by download
 * otherwise. Load needs a valid cache path first, then asks CacheIsCurrent; a miss or an
 * unreadable file leads to fetching, decoding, scaling, storing and conversion in ToTexture. Icons
 * on the platform host are judged by the change count in the file name, others by the address kept
 * in PlayerPrefs under the bundle ID. A failed fetch or decode gives a null texture.
 */
#include "VorbelSDK.Runtime/CrossPromotion/CampaignIcon.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignCache.h"
#include "VorbelSDK.Runtime/CrossPromotion/CampaignHelper.h"
#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"
#include "platform/image/ImageScale.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"

namespace VorbelGames {
namespace {

namespace fs = std::filesystem;
using platform::PlatformLog;
using TexturePtr = std::shared_ptr<platform::Texture2D>;

// The span points into the string, so the string must outlive it.
std::span<const uint8_t> AsBytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// The error_code overload turns a file system error into false instead of an exception, so it
// counts as a cache miss.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// The change count of a cached icon file of this app ("{bundleID}_{count}.png"), if it is one.
std::optional<int64_t> CachedCount(const std::string& file, const std::string& bundleID) {
    const std::string prefix = bundleID + "_";
    if (!file.starts_with(prefix) || !file.ends_with(".png")) return std::nullopt;
    // The prefix ends in "_" and ".png" contains none, so the two cannot overlap and the length
    // cannot wrap below zero. "com.app_12.png" has 14 characters; less 8 and 4, the 2 digits
    // remain.
    const std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - 4);
    // Ten digits are enough for any int32_t count and keep stoll within range. For "com.app", the
    // file "com.app_x_3.png" of another app leaves "x_3" and is refused here.
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(digits);
}

// The cached file of the highest earlier change count is deleted (the first one a count-down from
// changeCount - 1 would meet); true when there was one. The folder is listed rather than every
// count probed, since the count comes from the server and may be huge.
bool DeleteEarlierIcon(const std::string& bundleID, int32_t changeCount) {
    auto folder = CampaignCache::Folder();
    if (!folder) return false;
    std::optional<int64_t> best;
    std::error_code ec;
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto count = CachedCount(it->path().filename().string(), bundleID);
        // With files for counts 3, 5 and 9 and a changeCount of 7, best ends as 5; 9 is not
        // earlier, and 3 stays on disk.
        if (count && *count < changeCount && (!best || *count > *best)) best = count;
    }
    if (!best) return false;
    // The narrowing loses nothing: the count is not negative and lies below changeCount, itself an
    // int32_t.
    auto older = CampaignCache::IconPath(bundleID, static_cast<int32_t>(*best));
    if (older) fs::remove(*older, ec);
    return true;
}

bool CacheIsCurrent(const CampaignAppDescription& app, const fs::path& path) {
    if (CampaignIcon::IsPlatformHosted(app.iconUrl)) {
        // Finding an older file counts as a miss even if the current one exists, so the icon is
        // fetched again. One older file goes per call: with counts 3 and 5 on disk and 7 wanted,
        // the first two calls both miss.
        const bool hadOlder = DeleteEarlierIcon(app.bundleID, app.iconChangeCount);
        return !hadOlder && Exists(path);
    }
    // Without PlayerPrefs there is no record of which address the file came from, so it cannot be
    // matched and the icon is downloaded.
    if (!platform::PlayerPrefs::IsInstalled()) return false;
    return platform::PlayerPrefs::GetString(app.bundleID) == app.iconUrl && Exists(path);
}

TexturePtr LoadCached(const fs::path& path) {
    auto bytes = platform::ReadWholeFile(path, CampaignCache::MAX_ICON_FILE_BYTES);
    TexturePtr texture = bytes ? CampaignIcon::FromCachedPng(AsBytes(*bytes)) : nullptr;
    if (!texture) {
        CampaignCache::WarnOnce(path.string(), "CrossPromotion: the cached icon " + path.string() +
                                                   " is unreadable; it is dropped");
        // Dropped so that the next showing downloads a good copy instead of meeting it again.
        std::error_code ec;
        fs::remove(path, ec);
    }
    return texture;
}

void StoreDownloaded(const CampaignAppDescription& app, const fs::path& path,
                     const platform::RgbaImage& icon) {
    const std::string png = platform::EncodePng(icon);
    // The address is recorded only once the file is written. In the other order, a failed write
    // could leave an old picture marked as current for the new address.
    if (png.empty() || !CampaignCache::WriteFile(path, png)) return;
    if (!CampaignIcon::IsPlatformHosted(app.iconUrl) && platform::PlayerPrefs::IsInstalled())
        platform::PlayerPrefs::SetString(app.bundleID, app.iconUrl);
}

}  // namespace

bool CampaignIcon::IsPlatformHosted(const std::string& iconUrl) {
    const std::string& host = CampaignHelper::Settings().platformContentHost;
    // Searching for an empty string succeeds in every address, so an empty host setting must be
    // ruled out first.
    return !host.empty() && iconUrl.find(host) != std::string::npos;
}

TexturePtr CampaignIcon::ToTexture(const platform::RgbaImage& image) {
    auto texture = std::make_shared<platform::Texture2D>(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Four bytes per pixel, row by row: in an image 100 pixels wide, x = 2 and y = 1 start
            // at byte (1 * 100 + 2) * 4 = 408. The casts make the multiplication run in size_t
            // rather than int.
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                                            static_cast<size_t>(x)) *
                                           4];
            // The picture's rows run top down; a texture's start at the bottom.
            texture->SetPixel(x, image.height - 1 - y,
                              platform::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
        }
    }
    texture->filterMode = platform::Texture2D::FilterMode::Bilinear;
    return texture;
}

TexturePtr CampaignIcon::FromCachedPng(std::span<const uint8_t> bytes) {
    const auto size = platform::ReadPngHeaderSize(bytes);
    // The header's size is checked before decoding, so an oversized file is refused without
    // unpacking its pixels.
    if (!size || size->width > MAX_SOURCE_DIMENSION || size->height > MAX_SOURCE_DIMENSION) return nullptr;
    platform::PngDecodeResult decoded = platform::DecodePng(bytes, MAX_SOURCE_DIMENSION);
    if (!decoded.image || decoded.image->width != size->width || decoded.image->height != size->height)
        return nullptr;
    return ToTexture(*decoded.image);
}

// Both parameters are taken by value, so they live in the coroutine's frame and remain usable
// after the wait.
platform::Task<TexturePtr> CampaignIcon::Load(CampaignAppDescription app, platform::CancellationToken token) {
    const auto path = CampaignCache::IconPath(app.bundleID, app.iconChangeCount);
    if (!path) co_return nullptr;
    if (CacheIsCurrent(app, *path)) {
        // LoadCached gives null for an unreadable file, and control then falls through to the
        // download within this same call.
        if (TexturePtr cached = LoadCached(*path)) co_return cached;
    }
    platform::HttpClient* client = platform::HttpClient::TryCurrent();
    if (!client) {
        PlatformLog::Warning("CrossPromotion: no HTTP client to fetch " + app.iconUrl);
        co_return nullptr;
    }
    platform::Task<platform::HttpResponse> fetch =
        client->SendAsync(platform::HttpRequest::GetImage(app.iconUrl), token);
    platform::HttpResponse response = co_await fetch;
    if (!response.IsSuccess()) {
        PlatformLog::Warning(response.error);
        co_return nullptr;
    }
    platform::PngDecodeResult decoded = platform::DecodePng(response.Bytes(), MAX_SOURCE_DIMENSION);
    if (!decoded.image) {
        CampaignCache::WarnOnce(app.iconUrl, "CrossPromotion: the icon of " + app.bundleID +
                                                 " is unreadable (" + decoded.error + ")");
        co_return nullptr;
    }
    // The scaled picture is what gets cached, so a later cache hit needs no scaling.
    platform::RgbaImage icon = platform::ScaleBilinear(*decoded.image, ICON_SIZE, ICON_SIZE);
    // Storing is best effort: its outcome is not reported, and the texture comes from the picture
    // in memory, so a failed write does not lose the icon.
    StoreDownloaded(app, *path, icon);
    co_return ToTexture(icon);
}

}  // namespace VorbelGames
