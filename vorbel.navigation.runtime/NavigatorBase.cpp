/*
 * Carries out the shared steps of a navigation operation as coroutines: open a transition, spawn
 * an entry, push and show it, release it, close the transition. Open transitions are counted, and
 * touch blocking and the back-key lock follow from that count, so overlapping operations stay
 * blocked until the last one closes. An OperationState travels with each operation and records
 * what it has opened, so a failure part-way can be undone. StartNavigator must run before the
 * cancellation token and the back-key probe are usable, and StopNavigator ends the frame watcher
 * and cancels the token.
 */
#include "vorbel.navigation.runtime/NavigatorBase.h"

#include <algorithm>
#include <stdexcept>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/core/MainLoop.h"
#include "platform/input/InputModule.h"
#include "platform/scene/Scene.h"
#include "vorbel.navigation.runtime/NavigationException.h"
#include "vorbel.navigation.runtime/NetworkProgressController.h"
#include "vorbel.navigation.runtime/ParametersPool.h"
#include "vorbel.navigation.runtime/SceneController.h"
#include "vorbel.navigation.runtime/TransitionController.h"

namespace VorbelGames::Navigation {

using Logging::Log;
using platform::Task;

namespace {
// Compared with a strict greater-than: a progress of 0.8 does not yet allow activation, 0.85 does.
constexpr float SCENE_ACTIVATION_PROGRESS = 0.8f;

platform::WeakNode WeakNodeOf(platform::Node* node) {
    return node ? node->weak_from_this() : platform::WeakNode();
}
}  // namespace

NavigatorBase::NavigatorBase(NavigationLayout layout, std::string logCategory)
    : _logCategory(std::move(logCategory)) {
    // A layout pointer may be null: the slot then stays empty and Group returns null for it.
    _groups[CONTENT] = WeakNodeOf(layout.contentViewGroup);
    _groups[UPPER] = WeakNodeOf(layout.upperViewGroup);
    _groups[POPUP] = WeakNodeOf(layout.popupViewGroup);
    _groups[SYSTEM] = WeakNodeOf(layout.systemViewGroup);
    _groups[SERVICE] = WeakNodeOf(layout.serviceViewGroup);
    _groups[TOUCH_BLOCKER] = WeakNodeOf(layout.transitionProgressObject);
    _fadeTransition = platform::WeakOf(layout.fadeTransition);
    _networkProgress = platform::WeakOf(layout.networkProgressController);
}

NavigatorBase::~NavigatorBase() = default;

// --- creation and destruction ---

void NavigatorBase::StartNavigator() {
    _cancellationToken = _destroyCts.Token();
    _backKeyProbe = [] { return platform::Input::GetBackKeyDown(); };
    LockTouch(false);
    InstallBackKeyWatcher();
}

void NavigatorBase::InstallBackKeyWatcher() {
    // Calling this again is harmless: an active watcher is kept, so one key press is not processed
    // twice in a frame.
    if (_backKeyWatcher.IsActive() || IsDestroyed() || !WatchesBackKey()) return;
    auto* loop = platform::MainLoop::TryCurrent();
    if (!loop) return;  // made before any loop ran: Start installs it
    _backKeyWatcher = loop->OnUpdate([this] {
        // The lock is tested first, so the probe is not even asked while a transition is open.
        if (!_isAbleBackKeyProcess && _backKeyProbe && _backKeyProbe()) ProcessBackKey();
    });
}

void NavigatorBase::StopNavigator() {
    // The update callback holds a bare `this`, so the subscription has to end with the navigator.
    _backKeyWatcher.Dispose();
    _destroyCts.Cancel();
}

// --- groups ---

platform::Node* NavigatorBase::Group(GroupIndex index) const {
    // A node can be marked destroyed while someone still holds a strong pointer to it, so both
    // conditions are checked. The raw pointer returned owns nothing and should not be kept across
    // a co_await.
    auto node = _groups[index].lock();
    return node && !node->IsDestroyed() ? node.get() : nullptr;
}

platform::Node& NavigatorBase::GetLayerTransform(ContentLayer layer) {
    platform::Node* group = nullptr;
    switch (layer) {
        case ContentLayer::Page:
            group = Group(CONTENT);
            break;
        case ContentLayer::Popup:
            group = Group(POPUP);
            break;
        case ContentLayer::System:
            group = Group(SYSTEM);
            break;
        case ContentLayer::Custom:
            return GetNode();
        default:
            throw ArgumentException("Unknown content layer " + ToString(layer), "layer");
    }
    // Reached with null when the group was not in the layout or has since been destroyed.
    if (!group)
        throw std::logic_error(_logCategory + ": the group of layer " + ToString(layer) + " is missing");
    return *group;
}

NetworkProgressController* NavigatorBase::GetNetworkProgressController() const {
    auto c = _networkProgress.lock();
    return c && !c->IsDestroyed() ? c.get() : nullptr;
}

TransitionController* NavigatorBase::GetFadeTransition() const {
    auto c = _fadeTransition.lock();
    return c && !c->IsDestroyed() ? c.get() : nullptr;
}

TransitionController& NavigatorBase::FadeOverlay() {
    auto* fade = GetFadeTransition();
    if (!fade) throw std::logic_error(_logCategory + ": no fade overlay for a Fade transition");
    return *fade;
}

// --- back key and touch ---

void NavigatorBase::ProcessBackKey() {
    // Checked here as well as in the watcher, because this method is public and can be called
    // without going through the probe.
    if (_isAbleBackKeyProcess) return;
    ViewController* top = BackKeyTarget();
    if (top && top->IsActiveBackKey()) top->BackKey();
}

void NavigatorBase::LockTouch(bool active) {
    if (auto* blocker = Group(TOUCH_BLOCKER)) blocker->SetActive(active);
}

bool NavigatorBase::IsTouchLocked() const {
    auto* blocker = Group(TOUCH_BLOCKER);
    return blocker && blocker->activeSelf();
}

// --- transitions ---

Task<void> NavigatorBase::BeginTransitionAsync(TransitionType type) {
    OperationState state;
    co_await OpenTransitionAsync(type, state);
}

Task<void> NavigatorBase::EndTransitionAsync(TransitionType type) {
    // Describes a transition opened earlier by BeginTransitionAsync: no busy mark, transition
    // open, of the given type. The two calls must be paired with the same type.
    OperationState state{false, true, type};
    co_await CloseTransitionAsync(type, state);
}

Task<void> NavigatorBase::OpenTransitionAsync(TransitionType type, OperationState& state) {
    // The type is checked before anything is counted, so a refused transition leaves no lock behind.
    if (type != TransitionType::None && type != TransitionType::Fade)
        throw ArgumentOutOfRangeException(_logCategory, ToString(type));
    // The count and the state change before the first suspension. If showing the overlay throws,
    // the state already says the transition is open and CloseTransitionAfterFailure can give the
    // lock back.
    ++_transitionLockCount;
    state.transitionOpen = true;
    state.transitionType = type;
    LockTouch(true);
    _isAbleBackKeyProcess = true;
    if (type == TransitionType::Fade) co_await FadeOverlay().ShowAsync();
}

Task<void> NavigatorBase::CloseTransitionAsync(TransitionType type, OperationState& state) {
    if (type == TransitionType::Fade) {
        // Input stays blocked until the overlay has finished hiding, since the count drops after
        // this wait.
        co_await FadeOverlay().HideAsync();
    } else if (type != TransitionType::None) {
        throw ArgumentOutOfRangeException("type", ToString(type));
    }
    // Clamped at zero, so a close without a matching open cannot push the count negative and
    // cancel out the next open.
    _transitionLockCount = std::max(_transitionLockCount - 1, 0);
    state.transitionOpen = false;
    RefreshLocks();
}

void NavigatorBase::RefreshLocks() {
    // With two transitions open, closing one takes the count from 2 to 1 and both locks stay on;
    // closing the second releases them. Values set directly through LockTouch or LockBackKey are
    // overwritten here.
    LockTouch(_transitionLockCount > 0);
    _isAbleBackKeyProcess = _transitionLockCount > 0;
}

void NavigatorBase::CloseTransitionAfterFailure(OperationState& state) {
    // The open flag makes this safe to call on every failure path: a transition that was never
    // opened, or was already closed, is not counted down twice.
    if (IsDestroyed() || !state.transitionOpen) return;
    _transitionLockCount = std::max(_transitionLockCount - 1, 0);
    state.transitionOpen = false;
    RefreshLocks();
    // Hidden at once rather than animated, as this is not a coroutine and cannot wait. While
    // another transition is still open the overlay is left to it.
    if (state.transitionType == TransitionType::Fade && _transitionLockCount == 0)
        if (auto* fade = GetFadeTransition()) fade->ForceHide();
}

// --- the steps of an operation ---

void NavigatorBase::ResetTransform(platform::Node& view) {
    auto& rect = view.Transform();
    // Anchors at the parent's corners with a zero size delta stretch the view over its whole layer
    // group, whatever the template had.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    rect.anchoredPosition = {0, 0};
    rect.localScale = {1, 1, 1};
}

Task<ViewController*> NavigatorBase::SpawnViewAsync(Configuration configuration) {
    // The parent is resolved before the handler runs, so an unknown layer or a missing group
    // throws without a view having been built.
    platform::Node& parent = GetLayerTransform(configuration.Layer());
    if (!SpawnAsync) throw ArgumentNullException("SpawnAsync");
    auto handler = SpawnAsync;  // the frame keeps the handler alive while it runs
    ViewController* view = co_await handler(configuration.TemplateName(), &parent);
    if (!view)
        throw std::runtime_error(_logCategory + ": the spawn handler built no view for " +
                                 configuration.TemplateName());
    view->Navigation = this;
    co_return view;
}

Task<ViewDescriptionPtr> NavigatorBase::SpawnViewDescAsync(Configuration configuration) {
    // The entry carries the configuration's Name, while the view is built from TemplateName, so
    // one template can serve entries of different names.
    auto desc = std::make_shared<ViewDescription>(configuration.Layer(), configuration.Name());
    ViewController* view = co_await SpawnViewAsync(configuration);
    desc->View = view;
    desc->node = view->GetNodePtr();
    desc->node->SetActive(true);
    ResetTransform(*desc->node);
    co_return desc;
}

Task<void> NavigatorBase::PushAndShowView(ViewDescriptionPtr desc, ParametersPtr parameters) {
    // The order is a contract with listeners: Push fires before the view receives its parameters,
    // Pushed after that, Showed once the show has finished. The parameters are released last, so
    // the view can still read them while it is being shown.
    Push.Invoke(desc->Name, desc->View);
    desc->View->Push(parameters);
    Pushed.Invoke(desc->Name, desc->View);
    co_await desc->View->ShowAsync();
    Showed.Invoke(desc->Name, desc->View);
    ParametersPool::Release(parameters);
}

void NavigatorBase::ReleaseViewDesc(const ViewDescriptionPtr& desc) {
    // The view is popped and the listeners told while its node has not yet been handed to the
    // despawn handler.
    desc->View->Pop();
    Log::Verbose(_logCategory, "Pop : " + desc->Name);
    Popped.Invoke(desc->Name);
    if (!Despawn) throw ArgumentNullException("Despawn");
    auto handler = Despawn;
    handler(*desc->node);
}

Task<SceneController*> NavigatorBase::LoadScene(Configuration sceneConfig,
                                                std::function<void(float)> onProgress) {
    auto operation =
        platform::SceneManager::LoadSceneAsync(sceneConfig.Name(), platform::LoadSceneMode::Single);
    // Activation is held back at first, and the loop below allows it once progress has passed the
    // threshold.
    operation->SetAllowSceneActivation(false);
    while (!operation->isDone()) {
        if (onProgress) onProgress(operation->progress());
        if (operation->progress() > SCENE_ACTIVATION_PROGRESS) operation->SetAllowSceneActivation(true);
        // Stopping the navigator cancels this token, which ends the loading loop at its next wait.
        co_await platform::NextFrame(_cancellationToken);
    }
    SceneController* controller = nullptr;
    // Only components on the root objects themselves are looked at, and the first match in root
    // order wins.
    for (const platform::NodePtr& root : operation->scene().GetRootGameObjects()) {
        if (auto* found = root->GetComponent<SceneController>()) {
            controller = found;
            break;
        }
    }
    if (!controller) co_return nullptr;
    // Holds the controller's node alive while its initialisation is suspended.
    auto keepScene = controller->GetNodePtr();
    co_await controller->InitializeAsync(sceneConfig.GetParameters());
    co_return controller;
}

}  // namespace VorbelGames::Navigation
