/*
 * Takes the connector's main list, keeps it in _appList and deals a spread copy of it out to the
 * buttons, so a later ShowAppList spreads the same apps afresh.
 */
#include "VorbelSDK.Runtime/CrossPromotion/MainCrossPromotion.h"

#include <algorithm>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignHelper.h"
#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "platform/core/PlatformLog.h"

namespace VorbelGames {

void MainCrossPromotion::Awake() {
    if (rootObj) rootObj->SetActive(false);
}

bool MainCrossPromotion::GetAppList() {
    ServerConnector* connector = ServerConnector::Instance();
    std::optional<CampaignAppList> list = connector ? connector->GetMainAppsData() : std::nullopt;
    if (!CampaignHelper::NotNullAndAny(list)) {
        platform::PlatformLog::Info(NO_APP_DATA);
        return false;
    }
    _appList = std::move(*list);
    return true;
}

platform::Task<void> MainCrossPromotion::ShowAppList() {
    // Holds the component alive until the set-ups awaited below have ended.
    auto self = shared_from_this();
    if (rootObj) rootObj->SetActive(true);
    const CampaignAppList spread =
        campaignDescriptionSpreadController.SetCampaignListBySpreadMethod(_appList);
    // The shorter side decides: 4 buttons with 3 apps hide the last button, 4 buttons with 6 apps
    // leave two apps out.
    const size_t count = std::min(buttons.size(), spread.size());
    std::vector<platform::Task<void>> setUps;
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->GetNode().SetActive(i < count);
        if (i < count) setUps.push_back(buttons[i]->SetUp(spread[i]));
    }
    co_await platform::WhenAll(std::move(setUps));
}

}  // namespace VorbelGames
