#pragma once
// The order in which a campaign view offers its apps: shuffled, or shuffled and then ordered by
// weight (heaviest first), so apps of equal weight take turns. The shuffle is presentation only
// and draws from the platform's presentation generator.
#include "VorbelSDK.Runtime/Server/ServerRecords.h"

namespace VorbelGames {

class CampaignDescriptionSpreadController {
public:
    bool isRandomSpread = false;

    CampaignAppList SetCampaignListBySpreadMethod(CampaignAppList list) const;
};

// Orders by weight, heaviest first, keeping the order of equal weights.
void SortByWeightDescending(CampaignAppList& list);

}  // namespace VorbelGames
