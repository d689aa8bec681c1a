#pragma once
// One page of the tabbed list: new apps under their header first, then the established ones under
// theirs, one entry per app made from the entry template, in a scroll view clipped to the page.
// The page fades in and turns interactive once every entry has its icon. Pulling the list past its
// start asks for more games: half a second later two more entries appear, named after two of the
// maker's other games, and the next request may come a second and a half after that.
#include <functional>
#include <optional>
#include <vector>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignAppElement.h"
#include "VorbelSDK.Runtime/Server/ServerRecords.h"
#include "platform/core/Cancellation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/uitween/NodeTweens.h"

namespace VorbelGames {

class ScrollCrossPromotionPanel : public platform::Component {
public:
    static constexpr float MORE_HEIGHT_WITH_NEW = 150;
    static constexpr float MORE_HEIGHT_WITHOUT_NEW = 52;
    static constexpr const char* MORE_GAMES_DESC = "게임 설명";
    static constexpr double MORE_GAMES_DELAY = 0.5;  // from the request to the new entries
    static constexpr double MORE_GAMES_HOLD = 1.5;   // from the new entries to the next request
    static constexpr float FADE_SECONDS = 0.3f;

    struct Parts {
        platform::CanvasGroup* canvasGroup = nullptr;
        platform::Node* content = nullptr;  // the list's content, stacked top down
        // Builds one entry; its node carries a ScrollAppElement.
        std::function<platform::NodePtr()> templateElement;
        platform::Node* newObject = nullptr;
        platform::Node* bestObject = nullptr;
        platform::Node* moreTransform = nullptr;     // the spacer before the established apps
        platform::ScrollRect* scrollRect = nullptr;  // its content is `content`
    };
    explicit ScrollCrossPromotionPanel(Parts parts) : _parts(std::move(parts)) {}

    // An absent or empty list is logged and keeps the old one; otherwise kept heaviest first.
    void SetCpData(const std::optional<CampaignAppList>& list);
    platform::Task<void> SetUI();

    const CampaignAppList& AppList() const { return _appList; }
    const std::vector<ScrollAppElement*>& Elements() const { return _appElements; }
    const Parts& parts() const { return _parts; }
    bool RequestingMoreGames() const { return _reqMoreGames; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Places the content's active children one under the other from its top and sizes it to them.
    void Restack();
    platform::Task<void> RequestMoreGames();
    // The apps the next placeholders are named after: two of the others, in turn.
    std::vector<CampaignAppDescription> MoreGames();
    void AddEntry(const CampaignAppDescription& app, std::vector<platform::Task<void>>& setUps);

    Parts _parts;
    CampaignAppList _appList;
    std::vector<ScrollAppElement*> _appElements;
    bool _reqMoreGames = false;
    std::size_t _moreGamesServed = 0;
    platform::Subscription _scrolled;
    platform::CancellationTokenSource _lifetime;
    platform::TweenerPtr _fade;
};

}  // namespace VorbelGames
