#pragma once
// One app of a campaign view: its name, its icon and a button that opens its link. The list's
// entries (ScrollAppElement) also show the app's description.
#include <memory>

#include "VorbelSDK.Runtime/Server/ServerRecords.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace VorbelGames {

class CampaignAppElementBase : public platform::Component {
public:
    struct Parts {
        platform::RawImage* iconImage = nullptr;
        platform::Text* appNameLabel = nullptr;
        platform::Button* button = nullptr;
        platform::Text* descText = nullptr;  // the list's entries only
    };

    explicit CampaignAppElementBase(Parts parts)
        : iconImage(parts.iconImage), appNameLabel(parts.appNameLabel), button(parts.button), _parts(parts) {}

    platform::RawImage* iconImage;
    platform::Text* appNameLabel;
    platform::Button* button;

    // Keeps the app, shows its name, then its icon; ends when the icon is there (or cannot be).
    virtual platform::Task<void> SetUp(CampaignAppDescription app);
    const CampaignAppDescription& AppDescription() const { return _appDescription; }
    // Opens the app's link (http and https only).
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override { _lifetime.Cancel(); }
    platform::Task<void> LoadIcon();

    Parts _parts;
    CampaignAppDescription _appDescription;
    platform::CancellationTokenSource _lifetime;
};

class ScrollAppElement : public CampaignAppElementBase {
public:
    explicit ScrollAppElement(Parts parts) : CampaignAppElementBase(parts), descText(parts.descText) {}

    platform::Text* descText;
    bool isLoaded = false;

    platform::Task<void> SetUp(CampaignAppDescription app) override;
};

}  // namespace VorbelGames
