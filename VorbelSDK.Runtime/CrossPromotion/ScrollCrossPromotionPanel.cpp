#include "VorbelSDK.Runtime/CrossPromotion/ScrollCrossPromotionPanel.h"

#include <algorithm>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignHelper.h"
#include "VorbelSDK.Runtime/CrossPromotion/CampaignSpread.h"
#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionBase.h"
#include "platform/core/PlatformLog.h"

namespace VorbelGames {
namespace {

void ShowNode(platform::Node* node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace

void ScrollCrossPromotionPanel::SetCpData(const std::optional<CampaignAppList>& list) {
    if (!CampaignHelper::NotNullAndAny(list)) {
        platform::PlatformLog::Info(CrossPromotionBase::NO_APP_DATA);
        return;
    }
    _appList = *list;
    SortByWeightDescending(_appList);
}

platform::Task<void> ScrollCrossPromotionPanel::SetUI() {
    auto self = shared_from_this();
    if (_appList.empty()) {
        platform::PlatformLog::Info(CrossPromotionBase::NO_APP_DATA);
        GetNode().SetActive(true);
        ShowNode(_parts.newObject, false);
        ShowNode(_parts.bestObject, false);
        co_return;
    }
    GetNode().SetActive(true);
    if (!_appElements.empty()) co_return;

    CampaignAppList apps = _appList;
    std::stable_partition(apps.begin(), apps.end(), [](const CampaignAppDescription& a) { return a.isNew; });
    const bool anyNew =
        std::any_of(apps.begin(), apps.end(), [](const auto& a) { return a.isNew && !a.EqualThisApp(); });
    const bool anyBest =
        std::any_of(apps.begin(), apps.end(), [](const auto& a) { return !a.isNew && !a.EqualThisApp(); });
    ShowNode(_parts.newObject, anyNew);
    ShowNode(_parts.bestObject, anyBest);
    ShowNode(_parts.moreTransform, anyBest);
    if (_parts.moreTransform)
        _parts.moreTransform->Transform().sizeDelta.y =
            anyNew ? MORE_HEIGHT_WITH_NEW : MORE_HEIGHT_WITHOUT_NEW;
    if (_parts.canvasGroup) {
        _parts.canvasGroup->alpha = 0;
        _parts.canvasGroup->interactable = false;
    }

    std::vector<platform::Task<void>> setUps;
    bool movedMore = false;
    for (const CampaignAppDescription& app : apps) {
        if (!app.isNew && !movedMore && _parts.moreTransform) {
            _parts.moreTransform->SetAsLastSibling();
            movedMore = true;
        }
        platform::NodePtr entry = _parts.templateElement();
        entry->SetParent(_parts.content);
        entry->Transform().localScale = {1, 1, 1};
        entry->SetActive(true);
        auto* element = entry->GetComponent<ScrollAppElement>();
        if (!element) continue;
        _appElements.push_back(element);
        setUps.push_back(element->SetUp(app));
    }
    Restack();
    co_await platform::WhenAll(std::move(setUps));
    if (IsDestroyed()) co_return;
    if (_parts.canvasGroup) {
        _parts.canvasGroup->alpha = 1;
        _parts.canvasGroup->interactable = true;
    }
}

void ScrollCrossPromotionPanel::Restack() {
    if (!_parts.content) return;
    float y = 0;
    for (const platform::NodePtr& child : _parts.content->Children()) {
        if (!child->activeSelf()) continue;
        auto& t = child->Transform();
        t.anchorMin = {0.5f, 1};
        t.anchorMax = {0.5f, 1};
        t.pivot = {0.5f, 1};
        t.anchoredPosition = {0, -y};
        y += t.sizeDelta.y;
    }
}

}  // namespace VorbelGames
