#pragma once
// One page of the tabbed list: new apps under their header first, then the established ones under
// theirs, one entry per app made from the entry template. The page turns opaque and interactive
// once every entry has its icon.
#include <functional>
#include <optional>
#include <vector>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignAppElement.h"
#include "VorbelSDK.Runtime/Server/ServerRecords.h"
#include "platform/ui/CanvasGroup.h"

namespace VorbelGames {

class ScrollCrossPromotionPanel : public platform::Component {
public:
    static constexpr float MORE_HEIGHT_WITH_NEW = 150;
    static constexpr float MORE_HEIGHT_WITHOUT_NEW = 52;

    struct Parts {
        platform::CanvasGroup* canvasGroup = nullptr;
        platform::Node* content = nullptr;  // the list's content, stacked top down
        // Builds one entry; its node carries a ScrollAppElement.
        std::function<platform::NodePtr()> templateElement;
        platform::Node* newObject = nullptr;
        platform::Node* bestObject = nullptr;
        platform::Node* moreTransform = nullptr;  // the spacer before the established apps
    };
    explicit ScrollCrossPromotionPanel(Parts parts) : _parts(std::move(parts)) {}

    // An absent or empty list is logged and keeps the old one; otherwise kept heaviest first.
    void SetCpData(const std::optional<CampaignAppList>& list);
    platform::Task<void> SetUI();

    const CampaignAppList& AppList() const { return _appList; }
    const std::vector<ScrollAppElement*>& Elements() const { return _appElements; }
    const Parts& parts() const { return _parts; }

private:
    // Places the content's active children one under the other from its top.
    void Restack();

    Parts _parts;
    CampaignAppList _appList;
    std::vector<ScrollAppElement*> _appElements;
};

}  // namespace VorbelGames
