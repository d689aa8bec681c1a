/*
 * Builds market addresses, judges app versions and passes web links on to the device. The settings
 * are per thread and handed out by reference, so a change affects later calls on that thread until
 * a reset restores the defaults.
 */
#include "VorbelSDK.Runtime/CrossPromotion/CampaignHelper.h"

#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/device/UrlOpener.h"

namespace VorbelGames {
namespace {

thread_local CampaignSettings tSettings;

}  // namespace

CampaignSettings& CampaignHelper::Settings() {
    return tSettings;
}
namespace {
// The reset assigns over the existing object, so references obtained from Settings() stay valid
// and then show the defaults.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "sdk.CampaignHelper",
                                              [] { tSettings = CampaignSettings{}; }};
}  // namespace

std::string CampaignHelper::GetMarketUrl(std::string_view, std::string_view androidBundleId,
                                         std::string_view skillzGameId) {
    if (androidBundleId.find("store") != std::string_view::npos)
        return tSettings.storeDetailsUrlBase + std::string(androidBundleId);
    return tSettings.skillzGamePageUrlBase + std::string(skillzGameId);
}

bool CampaignHelper::CheckVersion(std::string_view appVersion, std::string_view serverVersion) {
    // The connector compares against a list of versions, so the single server version is wrapped
    // in a list of one.
    const VersionState state =
        ServerConnector::CheckVersionState(appVersion, std::vector<std::string>{std::string(serverVersion)});
    // An app ahead of the server also counts as up to date; every other state gives false.
    return state == VersionState::Equal || state == VersionState::HigherThanServer;
}

bool CampaignHelper::OpenLink(const std::string& link) {
    // The link comes from the campaign answer: only web links go to the opener, never a file, a
    // custom scheme or a command line.
    if (!platform::UrlOpener::IsOpenableUrl(link)) {
        platform::PlatformLog::Warning("CrossPromotion: refused to open " +
                                       platform::UrlOpener::ForLog(link));
        return false;
    }
    ServerHelper::AppFacts().OpenUrl(link);
    // True means the link was handed over, not that a page was seen to open.
    return true;
}

}  // namespace VorbelGames
