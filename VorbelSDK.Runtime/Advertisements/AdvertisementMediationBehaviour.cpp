/*
 * Resolves page names to placements and passes the requests on to the derived class's network
 * hooks. InitializeAsync has to come first, because until then the list is empty and each lookup
 * ends in an error log. After a shown ad reports back, a delayed reload of the same page can
 * start, which keeps the page ready for the next show. One cancellation source covers the waits
 * and is cancelled on destruction.
 */
#include "VorbelSDK.Runtime/Advertisements/AdvertisementMediationBehaviour.h"

#include <fmt/format.h>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"

namespace VorbelGames::Advertisements {

using Logging::Log;

AdvertisementMediationBehaviour::AdvertisementMediationBehaviour(std::string networkName)
    : _category("Mediation - " + std::move(networkName)) {}

platform::Task<void> AdvertisementMediationBehaviour::InitializeAsync(std::vector<PlacementDesc> pageDict,
                                                                      bool autoNextLoad,
                                                                      float autoNextLoadDelayTime) {
    // Pages and reload settings are stored before OnInitialize, so the derived class can already
    // look up placements and change their states from inside that hook.
    _placements = std::move(pageDict);
    _autoNextLoad = autoNextLoad;
    _autoNextLoadDelayTime = autoNextLoadDelayTime;
    LogVerbose(fmt::format("AutoNextLoad = {}, Delay = {:.1f}", autoNextLoad ? "True" : "False",
                           autoNextLoadDelayTime));
    OnInitialize();
    // The derived class ends this wait by setting IsReady; if it did so within OnInitialize, the
    // condition already holds here. IsInitialized follows the wait, so it is not set while the
    // network is still starting.
    co_await platform::WaitUntil([this] { return IsReady; }, _lifetime.Token());
    IsInitialized = true;
}

void AdvertisementMediationBehaviour::Preload() {
    // Names first: a load may change the list's states, never its pages.
    std::vector<std::string> pages;
    for (const PlacementDesc& p : _placements)
        if (p.Format != AdFormat::Banner) pages.push_back(p.Name);
    for (const std::string& name : pages) Load(name);
}

void AdvertisementMediationBehaviour::Load(const std::string& pageName) {
    PlacementDesc* placement = Placement(pageName);
    if (!placement) return;
    LogVerbose("Load " + placement->ToString());
    OnLoad(*placement);
}

void AdvertisementMediationBehaviour::Show(const std::string& pageName, Completed completed) {
    PlacementDesc* placement = Placement(pageName);
    if (!placement) {
        // The caller gets an answer for an unknown page too, so code waiting on the callback does
        // not hang. An empty callback is allowed.
        if (completed) completed(false);
        return;
    }
    LogVerbose("Show : " + placement->ToString());
    // A weak reference, so that a callback held by the network does not keep this component alive.
    std::weak_ptr<AdvertisementMediationBehaviour> self =
        std::static_pointer_cast<AdvertisementMediationBehaviour>(shared_from_this());
    // The page name is captured rather than the placement pointer, which would dangle once
    // InitializeAsync replaces the list.
    OnShow(*placement, [self, pageName, completed = std::move(completed)](bool watched) {
        // The caller is told first, before the lock, and so hears the result even when the
        // component is already gone.
        if (completed) completed(watched);
        auto mediation = self.lock();
        // The reload does not depend on `watched`: an ad that was closed early is used up as well.
        // A destroyed component starts no new wait.
        if (mediation && !mediation->IsDestroyed() && mediation->_autoNextLoad)
            mediation->LoadNextPlacementDelay(pageName).Forget();
    });
}

PageLoadState AdvertisementMediationBehaviour::GetLoadState(const std::string& pageName) {
    PlacementDesc* placement = Placement(pageName);
    // The answer comes from the derived class, not from the LoadState kept in the list, so the two
    // can differ if the hook does not consult it.
    return placement ? OnGetLoadState(*placement) : PageLoadState::None;
}

void AdvertisementMediationBehaviour::LoadBanner(const std::string& pageName) {
    if (PlacementDesc* placement = BannerPlacement(pageName)) OnLoadBanner(placement->Id);
}

void AdvertisementMediationBehaviour::DestroyBanner(const std::string& pageName) {
    if (PlacementDesc* placement = BannerPlacement(pageName)) OnDestroyBanner(placement->Id);
}

void AdvertisementMediationBehaviour::ShowBanner(bool visible, const std::string& pageName) {
    if (PlacementDesc* placement = BannerPlacement(pageName)) OnShowBanner(placement->Id, visible);
}

platform::Task<std::optional<bool>> AdvertisementMediationBehaviour::TryShowGdprDialogAsync(bool) {
    // The default asks nothing and finishes with no answer, which callers must keep apart from a
    // refusal (false).
    co_return std::nullopt;
}

// The quiet lookup: unlike Placement, it logs no error for an unknown name, which suits callers
// that are just testing for a page. The pointer is valid until the list is replaced.
const PlacementDesc* AdvertisementMediationBehaviour::FindPlacement(const std::string& pageName) const {
    for (const PlacementDesc& p : _placements)
        if (p.Name == pageName) return &p;
    return nullptr;
}

void AdvertisementMediationBehaviour::SetLoadStateByPageName(const std::string& pageName,
                                                             PageLoadState state) {
    if (PlacementDesc* placement = Placement(pageName)) ChangeState(*placement, state);
}

void AdvertisementMediationBehaviour::SetLoadState(const std::string& placementId, PageLoadState state) {
    // The first placement with this id takes the state; if several pages share an id, the later
    // ones stay unchanged.
    for (PlacementDesc& p : _placements)
        if (p.Id == placementId) return ChangeState(p, state);
    LogError(placementId + "가 등록되어 있지 않다.");
}

void AdvertisementMediationBehaviour::LogVerbose(const std::string& message) {
    // Listeners get the message before the SDK logger, and without the category, which is passed
    // to the logger separately.
    HandleLog.Invoke(message);
    Log::Verbose(_category, message);
}

void AdvertisementMediationBehaviour::LogWarning(const std::string& message) {
    HandleLog.Invoke(message);
    Log::Warning(_category, message);
}

void AdvertisementMediationBehaviour::LogError(const std::string& message) {
    HandleLog.Invoke(message);
    Log::Error(_category, message);
}

void AdvertisementMediationBehaviour::OnDestroy() {
    // Ends a pending wait for the network or for a delayed reload, both of which use this token.
    _lifetime.Cancel();
}

PlacementDesc* AdvertisementMediationBehaviour::Placement(const std::string& pageName) {
    for (PlacementDesc& p : _placements)
        if (p.Name == pageName) return &p;
    LogError(pageName + "가 등록되어 있지 않다.");
    return nullptr;
}

PlacementDesc* AdvertisementMediationBehaviour::BannerPlacement(const std::string& pageName) {
    // A given name goes through the ordinary lookup; the search by format serves the empty name
    // alone and takes the first banner in registration order.
    if (!pageName.empty()) return Placement(pageName);
    for (PlacementDesc& p : _placements)
        if (p.Format == AdFormat::Banner) return &p;
    LogError("Banner placement가 등록되어 있지 않다.");
    return nullptr;
}

void AdvertisementMediationBehaviour::ChangeState(PlacementDesc& placement, PageLoadState state) {
    // Logged before the assignment, since the message needs the old state as well as the new one.
    LogVerbose(fmt::format("{} change state [{} -> {}]", placement.Name, ToString(placement.LoadState),
                           ToString(state)));
    placement.LoadState = state;
}

// The name is taken by value: the coroutine outlives the callback that starts it, and a reference
// could dangle across the delay.
platform::Task<void> AdvertisementMediationBehaviour::LoadNextPlacementDelay(std::string pageName) {
    LogVerbose(pageName + " LoadNextPlacementDelay");
    co_await platform::Delay(_autoNextLoadDelayTime, _lifetime.Token());
    // Looked up again: the pages may have been replaced while we waited.
    if (PlacementDesc* placement = Placement(pageName)) OnLoad(*placement);
}

}  // namespace VorbelGames::Advertisements
