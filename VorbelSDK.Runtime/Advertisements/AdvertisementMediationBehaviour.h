#pragma once
// The base of a component that drives an advertisement network. It keeps the application's ad
// pages (placements) and their load states, checks every request against them, and reloads a page
// after its ad was shown; the network calls are the derived class's. The game shows no ads: this
// is the SDK's offer to applications that do.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Advertisements/AdvertisementTypes.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiEvent.h"

namespace VorbelGames::Advertisements {

class AdvertisementMediationBehaviour : public platform::Component {
public:
    using Completed = std::function<void(bool watched)>;

    // Every log message text, whatever the SDK logger's level.
    platform::UiEvent<const std::string&> HandleLog;
    platform::UiEvent<AdFormat, const std::string&> OnAdLoadSucceed;
    platform::UiEvent<AdFormat, const std::string&> OnAdLoadFailed;

    // For the derived class: how long a load may take before it counts as timed out.
    float LoadingTimeoutSeconds = 5;
    bool IsInitialized = false;
    // Set by the derived class once its network is ready.
    bool IsReady = false;

    // Takes the pages (in order), then starts the network and waits frame by frame until it is
    // ready. With `autoNextLoad` a page is loaded again `autoNextLoadDelayTime` seconds (game time)
    // after each shown ad.
    platform::Task<void> InitializeAsync(std::vector<PlacementDesc> pageDict, bool autoNextLoad,
                                         float autoNextLoadDelayTime = 1);

    // Loads every page that is not a banner.
    void Preload();
    void Load(const std::string& pageName);
    // `completed` hears whether the ad was watched; false at once for a page that is not registered.
    void Show(const std::string& pageName, Completed completed);
    // None for a page that is not registered.
    PageLoadState GetLoadState(const std::string& pageName);

    // An empty name acts on the first banner page.
    void LoadBanner(const std::string& pageName = {});
    void DestroyBanner(const std::string& pageName = {});
    void ShowBanner(bool visible, const std::string& pageName = {});

    void SetLoadTimeoutSeconds(float seconds) { LoadingTimeoutSeconds = seconds; }

    virtual bool IsGdprApplicable() { return false; }
    // The player's consent answer; absent when nothing was asked.
    virtual platform::Task<std::optional<bool>> TryShowGdprDialogAsync(bool isForce);

    // The pages in registration order.
    const std::vector<PlacementDesc>& PlacementDict() const { return _placements; }
    const PlacementDesc* FindPlacement(const std::string& pageName) const;
    bool AutoNextLoad() const { return _autoNextLoad; }
    float AutoNextLoadDelayTime() const { return _autoNextLoadDelayTime; }
    // "Mediation - " + the network's name.
    const std::string& Category() const { return _category; }

protected:
    explicit AdvertisementMediationBehaviour(std::string networkName);

    virtual void OnInitialize() = 0;
    virtual void OnLoad(const PlacementDesc& placement) = 0;
    virtual void OnShow(const PlacementDesc& placement, Completed completed) = 0;
    virtual void OnLoadBanner(const std::string& placementId) = 0;
    virtual void OnDestroyBanner(const std::string& placementId) = 0;
    virtual void OnShowBanner(const std::string& placementId, bool visible) = 0;
    virtual PageLoadState OnGetLoadState(const PlacementDesc& placement) = 0;

    void SetLoadStateByPageName(const std::string& pageName, PageLoadState state);
    void SetLoadState(const std::string& placementId, PageLoadState state);
    void LoadedAdEvent(AdFormat format, const std::string& adUnitId) {
        OnAdLoadSucceed.Invoke(format, adUnitId);
    }
    void LoadFailedAdEvent(AdFormat format, const std::string& adUnitId) {
        OnAdLoadFailed.Invoke(format, adUnitId);
    }

    void LogVerbose(const std::string& message);
    void LogWarning(const std::string& message);
    void LogError(const std::string& message);

    // Ends the waits of this component (initialisation, reloads).
    void OnDestroy() override;

private:
    PlacementDesc* Placement(const std::string& pageName);
    PlacementDesc* BannerPlacement(const std::string& pageName);
    void ChangeState(PlacementDesc& placement, PageLoadState state);
    platform::Task<void> LoadNextPlacementDelay(std::string pageName);

    std::string _category;
    std::vector<PlacementDesc> _placements;
    bool _autoNextLoad = false;
    float _autoNextLoadDelayTime = 1;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace VorbelGames::Advertisements
