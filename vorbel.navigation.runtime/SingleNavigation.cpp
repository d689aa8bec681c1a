#include "vorbel.navigation.runtime/SingleNavigation.h"

#include <algorithm>
#include <stdexcept>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/core/MainLoop.h"
#include "platform/input/InputModule.h"
#include "platform/scene/Scene.h"
#include "vorbel.navigation.runtime/NavigationException.h"
#include "vorbel.navigation.runtime/NavigationRootBuilder.h"
#include "vorbel.navigation.runtime/NetworkProgressController.h"
#include "vorbel.navigation.runtime/ParametersPool.h"
#include "vorbel.navigation.runtime/TransitionController.h"

namespace VorbelGames::Navigation {

using Logging::Log;
using platform::Task;

namespace {
struct InstanceSlot {
    SingleNavigation* instance = nullptr;
    // The default tree belongs to the scene that survives scene changes; the slot only finds it.
    platform::WeakNode ownedRoot;
};
InstanceSlot& Slot() {
    thread_local InstanceSlot slot;
    return slot;
}

platform::WeakNode WeakNodeOf(platform::Node* node) { return node ? node->weak_from_this() : platform::WeakNode(); }
}  // namespace

SingleNavigation::SingleNavigation(NavigationLayout layout) {
    _groups[CONTENT] = WeakNodeOf(layout.contentViewGroup);
    _groups[UPPER] = WeakNodeOf(layout.upperViewGroup);
    _groups[POPUP] = WeakNodeOf(layout.popupViewGroup);
    _groups[SYSTEM] = WeakNodeOf(layout.systemViewGroup);
    _groups[TOUCH_BLOCKER] = WeakNodeOf(layout.transitionProgressObject);
    _fadeTransition = platform::WeakOf(layout.fadeTransition);
    _networkProgress = platform::WeakOf(layout.networkProgressController);
}

SingleNavigation::~SingleNavigation() {
    if (Slot().instance == this) Slot().instance = nullptr;
}

// --- the per-thread instance ---

SingleNavigation& SingleNavigation::Instance() {
    if (auto* instance = TryInstance()) return *instance;
    return CreateDefault();
}

SingleNavigation* SingleNavigation::TryInstance() { return Slot().instance; }

SingleNavigation& SingleNavigation::CreateDefault() {
    if (Slot().instance) throw std::logic_error("SingleNavigation: an instance already exists on this thread");
    platform::NodePtr root = NavigationRootBuilder::Build();
    platform::SceneManager::DontDestroyOnLoad(root);
    Slot().ownedRoot = root;
    return *root->GetComponent<SingleNavigation>();
}

void SingleNavigation::ResetForTests() {
    auto& slot = Slot();
    if (slot.instance) slot.instance->GetNode().DestroyImmediate();
    if (auto root = slot.ownedRoot.lock()) root->DestroyImmediate();
    slot.instance = nullptr;
    slot.ownedRoot.reset();
}

void SingleNavigation::Awake() {
    auto& slot = Slot();
    if (slot.instance && slot.instance != this) {
        GetNode().Destroy();  // the first instance stays; a second copy removes itself
        return;
    }
    slot.instance = this;
    _viewStack.clear();
    _systemViewStack.clear();
    _cancellationToken = _destroyCts.Token();
    _backKeyProbe = [] { return platform::Input::GetBackKeyDown(); };
    LockTouch(false);
    InstallBackKeyWatcher();
}

void SingleNavigation::Start() { InstallBackKeyWatcher(); }

void SingleNavigation::InstallBackKeyWatcher() {
    if (_backKeyWatcher.IsActive() || IsDestroyed() || Slot().instance != this) return;
    auto* loop = platform::MainLoop::TryCurrent();
    if (!loop) return;  // made before any loop ran: Start installs it
    _backKeyWatcher = loop->OnUpdate([this] {
        if (!_isAbleBackKeyProcess && _backKeyProbe && _backKeyProbe()) ProcessBackKey();
    });
}

void SingleNavigation::OnDestroy() {
    _backKeyWatcher.Dispose();
    _destroyCts.Cancel();
    if (Slot().instance == this) Slot().instance = nullptr;
}

// --- groups ---

platform::Node* SingleNavigation::Group(GroupIndex index) const {
    auto node = _groups[index].lock();
    return node && !node->IsDestroyed() ? node.get() : nullptr;
}

platform::Node& SingleNavigation::GetLayerTransform(ContentLayer layer) {
    platform::Node* group = nullptr;
    switch (layer) {
        case ContentLayer::Page: group = Group(CONTENT); break;
        case ContentLayer::Popup: group = Group(POPUP); break;
        case ContentLayer::System: group = Group(SYSTEM); break;
        case ContentLayer::Custom: return GetNode();
        default: throw ArgumentException("Unknown content layer " + ToString(layer), "layer");
    }
    if (!group) throw std::logic_error("SingleNavigation: the group of layer " + ToString(layer) + " is missing");
    return *group;
}

NetworkProgressController* SingleNavigation::GetNetworkProgressController() const {
    auto c = _networkProgress.lock();
    return c && !c->IsDestroyed() ? c.get() : nullptr;
}

TransitionController* SingleNavigation::GetFadeTransition() const {
    auto c = _fadeTransition.lock();
    return c && !c->IsDestroyed() ? c.get() : nullptr;
}

// --- look-ups ---

ViewController* SingleNavigation::FindView(const std::string& viewName) const {
    for (auto it = _viewStack.rbegin(); it != _viewStack.rend(); ++it)
        if ((*it)->Name == viewName) return (*it)->View;
    return nullptr;
}

bool SingleNavigation::IsTopMostView(const std::string& viewName) const {
    if (_viewStack.empty()) throw std::logic_error("SingleNavigation::IsTopMostView: the view stack is empty");
    return _viewStack.back()->Name == viewName;
}

std::string SingleNavigation::GetTopViewName() const { return _viewStack.empty() ? "None" : _viewStack.back()->Name; }

std::vector<std::string> SingleNavigation::ViewStackNames() const {
    std::vector<std::string> names;
    for (const auto& desc : _viewStack) names.push_back(desc->Name);
    return names;
}

std::vector<std::string> SingleNavigation::SystemStackNames() const {
    std::vector<std::string> names;
    for (const auto& desc : _systemViewStack) names.push_back(desc->Name);
    return names;
}

// --- back key and touch ---

void SingleNavigation::ProcessBackKey() {
    if (_isAbleBackKeyProcess || _viewStack.empty()) return;
    ViewController* top = _viewStack.back()->View;
    if (top && top->IsActiveBackKey()) top->BackKey();
}

void SingleNavigation::LockTouch(bool active) {
    if (auto* blocker = Group(TOUCH_BLOCKER)) blocker->SetActive(active);
}

bool SingleNavigation::IsTouchLocked() const {
    auto* blocker = Group(TOUCH_BLOCKER);
    return blocker && blocker->activeSelf();
}

// --- busy mark ---

Task<void> SingleNavigation::WaitBusyAsync() {
    if (!_isBusy) co_return;
    Log::Warning(LOG_CATEGORY, "다른 작업중(" + _busyCause + ")이라 대기중...");
    // The first waiter whose check passes marks the navigator busy again before the next waiter's
    // check runs (conditions are polled one by one), so operations never overlap.
    co_await platform::WaitUntil([this] { return !_isBusy; }, _cancellationToken);
}

void SingleNavigation::LockBusy(const std::string& cause, OperationState& state) {
    _isBusy = true;
    _busyCause = cause;
    state.busy = true;
}

void SingleNavigation::UnlockBusy(OperationState& state) {
    _isBusy = false;
    _busyCause.clear();
    state.busy = false;
}

// --- transitions ---

Task<void> SingleNavigation::BeginTransitionAsync(TransitionType type) {
    OperationState state;
    co_await OpenTransitionAsync(type, state);
}

Task<void> SingleNavigation::EndTransitionAsync(TransitionType type) {
    OperationState state{false, true, type};
    co_await CloseTransitionAsync(type, state);
}

Task<void> SingleNavigation::OpenTransitionAsync(TransitionType type, OperationState& state) {
    // The type is checked before anything is counted, so a refused transition leaves no lock behind.
    if (type != TransitionType::None && type != TransitionType::Fade)
        throw ArgumentOutOfRangeException(LOG_CATEGORY, ToString(type));
    ++_transitionLockCount;
    state.transitionOpen = true;
    state.transitionType = type;
    LockTouch(true);
    _isAbleBackKeyProcess = true;
    if (type == TransitionType::Fade) {
        auto* fade = GetFadeTransition();
        if (!fade) throw std::logic_error("SingleNavigation: no fade overlay for a Fade transition");
        co_await fade->ShowAsync();
    }
}

Task<void> SingleNavigation::CloseTransitionAsync(TransitionType type, OperationState& state) {
    if (type == TransitionType::Fade) {
        auto* fade = GetFadeTransition();
        if (!fade) throw std::logic_error("SingleNavigation: no fade overlay for a Fade transition");
        co_await fade->HideAsync();
    } else if (type != TransitionType::None) {
        throw ArgumentOutOfRangeException("type", ToString(type));
    }
    _transitionLockCount = std::max(_transitionLockCount - 1, 0);
    state.transitionOpen = false;
    RefreshLocks();
}

void SingleNavigation::RefreshLocks() {
    LockTouch(_transitionLockCount > 0);
    _isAbleBackKeyProcess = _transitionLockCount > 0;
}

void SingleNavigation::Recover(OperationState& state) {
    if (IsDestroyed()) return;
    if (state.transitionOpen) {
        _transitionLockCount = std::max(_transitionLockCount - 1, 0);
        state.transitionOpen = false;
        RefreshLocks();
        if (state.transitionType == TransitionType::Fade && _transitionLockCount == 0)
            if (auto* fade = GetFadeTransition()) fade->ForceHide();
    }
    if (state.busy) UnlockBusy(state);
}

// --- private steps ---

void SingleNavigation::ResetTransform(platform::Node& view) {
    auto& rect = view.Transform();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    rect.anchoredPosition = {0, 0};
    rect.localScale = {1, 1, 1};
}

Task<ViewController*> SingleNavigation::SpawnViewAsync(Configuration configuration) {
    platform::Node& parent = GetLayerTransform(configuration.Layer());
    if (!SpawnAsync) throw ArgumentNullException("SpawnAsync");
    auto handler = SpawnAsync;  // the frame keeps the handler alive while it runs
    ViewController* view = co_await handler(configuration.TemplateName(), &parent);
    if (!view) throw std::runtime_error("SingleNavigation: the spawn handler built no view for " + configuration.TemplateName());
    view->Navigation = this;
    co_return view;
}

Task<ViewDescriptionPtr> SingleNavigation::CreateViewDescAsync(Configuration configuration) {
    auto desc = std::make_shared<ViewDescription>(configuration.Layer(), configuration.Name());
    ViewController* view = co_await SpawnViewAsync(configuration);
    desc->View = view;
    desc->node = view->GetNodePtr();
    desc->node->SetActive(true);
    ResetTransform(*desc->node);
    (desc->Layer == ContentLayer::System ? _systemViewStack : _viewStack).push_back(desc);
    co_return desc;
}

Task<void> SingleNavigation::PushAndShowView(ViewDescriptionPtr desc, ParametersPtr parameters) {
    Push.Invoke(desc->Name, desc->View);
    desc->View->Push(parameters);
    Pushed.Invoke(desc->Name, desc->View);
    co_await desc->View->ShowAsync();
    Showed.Invoke(desc->Name, desc->View);
    ParametersPool::Release(parameters);
}

Task<void> SingleNavigation::RestoreToForegroundAsync(std::string fromViewName) {
    if (_viewStack.empty()) throw std::logic_error("SingleNavigation: no view to bring back to the foreground");
    ViewDescriptionPtr top = _viewStack.back();
    if (top->Layer == ContentLayer::Popup) top->node->SetParent(&GetLayerTransform(ContentLayer::Popup));
    co_await top->View->ForegroundingAsync(fromViewName);
    top->node->SetActive(true);
    top->View->ForceShow();
    top->View->Foregrounded(fromViewName);
}

void SingleNavigation::ReleaseViewDesc(const ViewDescriptionPtr& desc) {
    desc->View->Pop();
    Log::Verbose(LOG_CATEGORY, "Pop : " + desc->Name);
    Popped.Invoke(desc->Name);
    if (!Despawn) throw ArgumentNullException("Despawn");
    auto handler = Despawn;
    handler(*desc->node);
}

void SingleNavigation::ReleaseAllView() {
    // Top down; the stack is cleared only at the end, as each release may run application code.
    auto entries = _viewStack;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        (*it)->View->ForceHide();
        ReleaseViewDesc(*it);
    }
    _viewStack.clear();
}

void SingleNavigation::SetBackgroundLastView(const std::string& newViewName) {
    if (_viewStack.empty()) return;
    _viewStack.front()->View->Background(newViewName);
}

}  // namespace VorbelGames::Navigation
