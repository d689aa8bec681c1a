/*
 * Fetches both campaign lists, hands each to its page, picks the starting tab and shows that tab's
 * page. The base runs GetAppList before the first ShowAppList; after that, OnTabChanged calls
 * ShowAppList again for each switch, using the data the pages already hold. _toggleTab is the
 * state that ties toggles and pages together.
 */
#include "VorbelSDK.Runtime/CrossPromotion/ScrollCrossPromotion.h"

#include "VorbelSDK.Runtime/CrossPromotion/CampaignHelper.h"
#include "VorbelSDK.Runtime/Server/ServerConnector.h"

namespace VorbelGames {

void ScrollCrossPromotion::Awake() {
    for (size_t i = 0; i < toggles.size(); ++i) {
        const int tab = static_cast<int>(i);
        toggles[i]->onValueChanged.AddListener([this, tab](bool isOn) { OnTabChanged(tab, isOn); });
    }
    for (ScrollCrossPromotionPanel* panel : scrollCpPanels) panel->GetNode().SetActive(false);
    if (closeButton)
        closeButton->onClick.AddListener([this] {
            // Read at the click, so the action may be set or replaced after Awake.
            if (_closeButtonAction) _closeButtonAction();
        });
    // Nothing shows until a list is had.
    if (_rootObj) _rootObj->SetActive(false);
}

bool ScrollCrossPromotion::GetAppList() {
    ServerConnector* connector = ServerConnector::Instance();
    _skillzAppListDatas = connector ? connector->GetSkillzAppsData() : std::nullopt;
    _storeAppListDatas = connector ? connector->GetStoreAppsData() : std::nullopt;
    if (!_skillzAppListDatas && !_storeAppListDatas) {
        // Cancels the token Show is running on, along with any other wait of this view.
        StopRoutines();
        if (_rootObj) _rootObj->SetActive(false);
        return false;
    }
    if (scrollCpPanels.size() > 0) scrollCpPanels[0]->SetCpData(_skillzAppListDatas);
    if (scrollCpPanels.size() > 1) scrollCpPanels[1]->SetCpData(_storeAppListDatas);
    const bool showHeadToHead = ShowHeadToHeadTab && CampaignHelper::NotNullAndAny(_skillzAppListDatas);
    const bool showStore = CampaignHelper::NotNullAndAny(_storeAppListDatas);
    if (toggles.size() > 0) toggles[0]->GetNode().SetActive(showHeadToHead);
    if (toggles.size() > 1) toggles[1]->GetNode().SetActive(showStore);
    // Head-to-head comes first whenever its tab is shown; otherwise the store tab is current.
    _toggleTab = showHeadToHead ? 0 : 1;
    for (size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == _toggleTab);
    if (_rootObj) _rootObj->SetActive(true);
    return true;
}

void ScrollCrossPromotion::OnTabChanged(int tab, bool isOn) {
    // A switch also reports the tab going off, which is ignored here, as is a repeat of the
    // current tab.
    if (!isOn || tab == _toggleTab) return;
    _toggleTab = tab;
    ShowAppList().Forget();
}

platform::Task<void> ScrollCrossPromotion::ShowAppList() {
    auto self = shared_from_this();
    for (ScrollCrossPromotionPanel* panel : scrollCpPanels) panel->GetNode().SetActive(false);
    // With a single page, for instance, tab 1 has nothing to show.
    if (_toggleTab < 0 || static_cast<size_t>(_toggleTab) >= scrollCpPanels.size()) co_return;
    platform::Task<void> setUi = scrollCpPanels[static_cast<size_t>(_toggleTab)]->SetUI();
    co_await setUi;
}

}  // namespace VorbelGames
