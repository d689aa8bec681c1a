#pragma once
// The tabbed list of the maker's other apps: tab 0 the tournament platform's head-to-head games,
// tab 1 store apps, one ScrollCrossPromotionPanel per tab. A tab shows only when it has apps.
#include <functional>
#include <optional>
#include <vector>

#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionBase.h"
#include "VorbelSDK.Runtime/CrossPromotion/ScrollCrossPromotionPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace VorbelGames {

class ScrollCrossPromotion : public CrossPromotionBase {
public:
    static inline bool ShowHeadToHeadTab = true;

    struct Parts {
        platform::Node* rootObj = nullptr;  // what hides when there is nothing to list
        platform::Button* closeButton = nullptr;
        std::vector<platform::Toggle*> toggles;                  // one per tab
        std::vector<ScrollCrossPromotionPanel*> scrollCpPanels;  // same order
    };
    explicit ScrollCrossPromotion(Parts parts)
        : closeButton(parts.closeButton),
          toggles(std::move(parts.toggles)),
          scrollCpPanels(std::move(parts.scrollCpPanels)),
          _rootObj(parts.rootObj) {}

    platform::Button* closeButton;
    std::vector<platform::Toggle*> toggles;
    std::vector<ScrollCrossPromotionPanel*> scrollCpPanels;

    void SetCloseButtonAction(std::function<void()> action) { _closeButtonAction = std::move(action); }
    int CurrentTab() const { return _toggleTab; }

protected:
    void Awake() override;
    bool GetAppList() override;
    platform::Task<void> ShowAppList() override;

private:
    void OnTabChanged(int tab, bool isOn);

    platform::Node* _rootObj;
    std::optional<CampaignAppList> _storeAppListDatas;
    std::optional<CampaignAppList> _skillzAppListDatas;
    int _toggleTab = 0;
    std::function<void()> _closeButtonAction;
};

}  // namespace VorbelGames
