#include "VorbelSDK.Runtime/CrossPromotion/ScrollCrossPromotionPanel.h"

#include <algorithm>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignHelper.h"
#include "VorbelSDK.Runtime/CrossPromotion/CampaignSpread.h"
#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionBase.h"
#include "platform/core/Awaitables.h"
#include "platform/core/PlatformLog.h"

namespace VorbelGames {
namespace {

void ShowNode(platform::Node* node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace

void ScrollCrossPromotionPanel::Awake() {
    if (!_parts.scrollRect) return;
    _scrolled = _parts.scrollRect->onValueChanged.Subscribe([this](float position) {
        if (position < 0 && !_reqMoreGames && !_appElements.empty()) RequestMoreGames().Forget();
    });
}

void ScrollCrossPromotionPanel::OnDestroy() {
    _lifetime.Cancel();
    _scrolled = {};
}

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
        AddEntry(app, setUps);
    }
    Restack();
    co_await platform::WhenAll(std::move(setUps));
    if (IsDestroyed()) co_return;
    if (_parts.canvasGroup) {
        _parts.canvasGroup->interactable = true;
        if (_fade) _fade->Kill();
        _fade = platform::DOFade(*_parts.canvasGroup, 1, FADE_SECONDS);
    }
}

void ScrollCrossPromotionPanel::AddEntry(const CampaignAppDescription& app,
                                         std::vector<platform::Task<void>>& setUps) {
    platform::NodePtr entry = _parts.templateElement();
    entry->SetParent(_parts.content);
    entry->Transform().localScale = {1, 1, 1};
    entry->SetActive(true);
    auto* element = entry->GetComponent<ScrollAppElement>();
    if (!element) return;
    _appElements.push_back(element);
    setUps.push_back(element->SetUp(app));
}

platform::Task<void> ScrollCrossPromotionPanel::RequestMoreGames() {
    auto self = shared_from_this();
    const platform::CancellationToken token = _lifetime.Token();
    _reqMoreGames = true;
    co_await platform::Delay(MORE_GAMES_DELAY, token);
    if (IsDestroyed()) co_return;
    std::vector<platform::Task<void>> setUps;
    for (CampaignAppDescription app : MoreGames()) {
        app.desc = MORE_GAMES_DESC;
        app.isNew = false;
        AddEntry(app, setUps);
    }
    Restack();
    for (platform::Task<void>& setUp : setUps) setUp.Forget();
    co_await platform::Delay(MORE_GAMES_HOLD, token);
    if (IsDestroyed()) co_return;
    _reqMoreGames = false;
}

std::vector<CampaignAppDescription> ScrollCrossPromotionPanel::MoreGames() {
    std::vector<const CampaignAppDescription*> others;
    for (const CampaignAppDescription& app : _appList)
        if (!app.EqualThisApp()) others.push_back(&app);
    if (others.empty()) return {};
    std::vector<CampaignAppDescription> picked;
    for (int k = 0; k < 2; ++k) picked.push_back(*others[_moreGamesServed++ % others.size()]);
    return picked;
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
    _parts.content->Transform().sizeDelta.y = y;
}

}  // namespace VorbelGames
