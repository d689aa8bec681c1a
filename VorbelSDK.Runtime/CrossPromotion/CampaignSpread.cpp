/*
 * Puts its own copy of an app list in random order and, unless the random spread is chosen, then
 * sorts that copy by weight.
 */
#include "VorbelSDK.Runtime/CrossPromotion/CampaignSpread.h"

#include <algorithm>
#include <utility>

#include "platform/core/Random.h"

namespace VorbelGames {
namespace {

void Shuffle(CampaignAppList& list) {
    // Fisher–Yates with the platform's unbiased bounded draw.
    for (size_t i = list.size(); i > 1; --i) {
        const auto j = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(i)));
        std::swap(list[i - 1], list[j]);
    }
}

}  // namespace

void SortByWeightDescending(CampaignAppList& list) {
    std::stable_sort(
        list.begin(), list.end(),
        [](const CampaignAppDescription& a, const CampaignAppDescription& b) { return a.weight > b.weight; });
}

CampaignAppList CampaignDescriptionSpreadController::SetCampaignListBySpreadMethod(
    CampaignAppList list) const {
    Shuffle(list);
    // The sort is stable, so weights 5, 9, 5 give 9 first and the two 5s in whichever order the
    // shuffle left them.
    if (!isRandomSpread) SortByWeightDescending(list);
    return list;
}

}  // namespace VorbelGames
