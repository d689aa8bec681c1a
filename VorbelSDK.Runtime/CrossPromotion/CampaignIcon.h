#pragma once
// An app's icon for the campaign views: from the cache when it is still current, else downloaded
// once, scaled to ICON_SIZE × ICON_SIZE, shown and cached as PNG.
//
// The cache is current for icons of the tournament platform (their address contains its content
// host) while no file of an earlier change count is found (the first one found is deleted, and the
// icon downloaded again); for other icons while the address remembered under the app's bundleID
// in the device preferences is the icon's address.
#include <memory>
#include <span>
#include <string>

#include "VorbelSDK.Runtime/Server/ServerRecords.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/image/PngCodec.h"
#include "platform/ui/Texture2D.h"

namespace VorbelGames {

class CampaignIcon {
public:
    static constexpr int ICON_SIZE = 256;
    // Larger pictures are refused before decoding: an icon never needs them, and decoding one
    // would cost width × height × 4 bytes.
    static constexpr int MAX_SOURCE_DIMENSION = 2048;

    // The icon, or null when it cannot be had (bad bundleID, network error, malformed picture);
    // every such end is logged. Cancelling `token` ends the wait as cancelled.
    static platform::Task<std::shared_ptr<platform::Texture2D>> Load(CampaignAppDescription app,
                                                                     platform::CancellationToken token = {});

    // A cached icon file: its size from the header (bounded), then the picture, which must have
    // that size and be at most MAX_SOURCE_DIMENSION on either side. Null for anything else.
    static std::shared_ptr<platform::Texture2D> FromCachedPng(std::span<const uint8_t> bytes);
    static std::shared_ptr<platform::Texture2D> ToTexture(const platform::RgbaImage& image);
    static bool IsPlatformHosted(const std::string& iconUrl);
};

}  // namespace VorbelGames
