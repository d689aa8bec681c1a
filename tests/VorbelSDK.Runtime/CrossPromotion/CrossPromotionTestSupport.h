/*
 * Sets up the surroundings that campaign tests share. CampaignFixture installs device facts that
 * direct the SDK's cache to a temporary folder and its link opening to a recorder, and its helpers
 * register icons and campaign answers on the server. Connect registers the campaign answer before
 * it builds the connector, so the answer is in place for the first request.
 */
#pragma once
// A loopback game server with a campaign list whose icons it also serves, a private cache folder
// for the device, and the SDK's per-thread settings put back afterwards.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignCache.h"
#include "VorbelSDK.Runtime/CrossPromotion/CampaignHelper.h"
#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "platform/core/ThreadServices.h"
#include "platform/device/DeviceFacts.h"
#include "platform/image/PngCodec.h"
#include "tests/VorbelSDK.Runtime/Server/ServerTestSupport.h"

namespace cptest {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cross-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, which
        // afterwards holds the real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw a filesystem error out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A small solid picture as a PNG file.
inline std::string SolidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    platform::RgbaImage image{w, h, {}};
    for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
    return platform::EncodePng(image);
}

// The span borrows the string's memory, so the string must outlive it. A temporary lasts only to
// the end of the full expression.
inline std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

struct CampaignFixture : servertest::SdkFixture {
    nettest::HttpTestServer server;
    TempFolder cache;
    std::shared_ptr<platform::RecordingUrlOpener> opener = std::make_shared<platform::RecordingUrlOpener>();

    CampaignFixture() {
        platform::DeviceSetup setup;
        setup.application = {"com.vorbelgames.tarnok", "1.0.0", "Tarnok", "VorbelGames"};
        setup.cacheFolder = cache.Path();
        setup.urlOpener = opener;
        platform::Device::Install(std::make_shared<platform::DeviceFacts>(setup));
        server.Answer("POST", "/api/v2/app/versioncheck", {200, R"({"data":["1.0.0"],"error":""})"});
    }
    // Runs before the members are destroyed, so the per-thread services are reset while the server
    // and the cache folder still exist.
    ~CampaignFixture() { platform::ThreadServices::ResetAll(); }

    void ServeIcon(const std::string& path, const std::string& bytes) {
        server.Answer("GET", path, {200, bytes, "image/png"});
    }
    std::string IconUrl(const std::string& path) const { return server.Url() + path; }

    std::unique_ptr<VorbelGames::ServerConnector> Connect(const std::string& campaignAnswer,
                                                          int status = 200) {
        server.Answer("POST", "/api/campaign/current", {status, campaignAnswer});
        auto connector = std::make_unique<VorbelGames::ServerConnector>();
        connector->serverUrl = server.Url();
        return connector;
    }
};

}  // namespace cptest
