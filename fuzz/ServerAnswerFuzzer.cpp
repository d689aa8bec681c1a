// Every reader of a game-server answer, fed the same body: the envelope, the version list, the
// campaign list, the server time and the remote configuration. Nothing may throw, and what the
// game keeps stays within its per-answer bounds.
#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Server/RemoteConfig.h"
#include "VorbelSDK.Runtime/Server/ServerRecords.h"
#include "VorbelSDK.Runtime/Server/ServerRequest.h"
#include "VorbelSDK.Runtime/Server/ServerTime.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace VorbelGames;

void CheckList(const std::optional<CampaignAppList>& list) {
    if (!list) return;
    fuzz::Check(list->size() <= CampaignData::MAX_APPS_PER_LIST, "a campaign list stays within its bound");
    for (const CampaignAppDescription& app : *list) {
        for (const std::string* text : {&app.name, &app.desc, &app.skillzID, &app.appleID, &app.bundleID,
                                        &app.iconUrl, &app.videoUrl, &app.link})
            fuzz::Check(text->size() <= CampaignAppDescription::MAX_TEXT_BYTES,
                        "a campaign text stays within its bound");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    // The warnings about ignored members are formatted and folded as in the game.
    Logging::Log::SetLevel(Logging::Log::LogLevel::Warning);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::HttpResponse response;
    response.body.assign(reinterpret_cast<const char*>(data), size);
    const ServerEnvelope envelope = ServerRequest::ReadEnvelope(response, "Fuzz");

    const ResponseVersions versions = ResponseVersions::FromJson(envelope.root);
    if (versions.data) {
        fuzz::Check(versions.data->size() <= ResponseVersions::MAX_VERSIONS,
                    "a version list stays within its bound");
        for (const std::string& v : *versions.data)
            fuzz::Check(v.size() <= ResponseVersions::MAX_VERSION_BYTES,
                        "a version text stays within its bound");
    }
    const ResponseCampaignList campaign = ResponseCampaignList::FromJson(envelope.root);
    if (campaign.data) {
        CheckList(campaign.data->videoApps);
        CheckList(campaign.data->mainApps);
        CheckList(campaign.data->skillzApps);
        CheckList(campaign.data->storeApps);
    }
    const Server::ServerTimeResponseBody time = Server::ServerTimeResponseBody::FromJson(envelope.root);
    if (time.data) (void)Server::ServerTime::ParseTimestamp(time.data->ts);
    Server::RemoteConfig::BaseJsonData config;
    config.ReadJson(envelope.data);
    ServerRequest::LogWrongTypes(envelope.root, "Fuzz");
    return 0;
}
