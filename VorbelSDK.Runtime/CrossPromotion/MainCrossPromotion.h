#pragma once
// A fixed row of app buttons (the title's banner): hidden until the connector's main list is had,
// then the first apps of the spread list on the first buttons; buttons without an app stay hidden.
#include <vector>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignAppElement.h"
#include "VorbelSDK.Runtime/CrossPromotion/CampaignSpread.h"
#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionBase.h"

namespace VorbelGames {

class MainCrossPromotion : public CrossPromotionBase {
public:
    struct Parts {
        platform::Node* rootObj = nullptr;  // what shows and hides
        std::vector<CampaignAppElementBase*> buttons;
    };
    explicit MainCrossPromotion(Parts parts) : rootObj(parts.rootObj), buttons(std::move(parts.buttons)) {}

    platform::Node* rootObj;
    std::vector<CampaignAppElementBase*> buttons;
    CampaignDescriptionSpreadController campaignDescriptionSpreadController;

    const CampaignAppList& AppList() const { return _appList; }

protected:
    void Awake() override;
    bool GetAppList() override;
    platform::Task<void> ShowAppList() override;

private:
    CampaignAppList _appList;
};

}  // namespace VorbelGames
