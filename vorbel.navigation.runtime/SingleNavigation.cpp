/*
 * Keeps the one navigator a thread may have, along with its two view stacks and the busy mark that
 * stack operations share. The instance registers itself in a thread-local slot when it wakes and
 * leaves it when destroyed, so a look-up through the slot finds only a navigator that has woken. A
 * stack operation first awaits the busy wait, then sets the mark with its cause, and clears it on
 * success or through the recovery step. Name look-ups search the page and popup stack alone; the
 * system stack is kept apart and survives a release of all views.
 */
#include "vorbel.navigation.runtime/SingleNavigation.h"

#include <stdexcept>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/core/ThreadServices.h"
#include "platform/scene/Scene.h"
#include "vorbel.navigation.runtime/NavigationRootBuilder.h"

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
}  // namespace

SingleNavigation::SingleNavigation(NavigationLayout layout) : NavigatorBase(layout, LOG_CATEGORY) {}

SingleNavigation::~SingleNavigation() {
    // The comparison matters for a second copy: its destruction must not unregister the instance
    // that is still in use.
    if (Slot().instance == this) Slot().instance = nullptr;
}

// --- the per-thread instance ---

SingleNavigation& SingleNavigation::Instance() {
    if (auto* instance = TryInstance()) return *instance;
    return CreateDefault();
}

SingleNavigation* SingleNavigation::TryInstance() {
    return Slot().instance;
}

SingleNavigation& SingleNavigation::CreateDefault() {
    if (Slot().instance)
        throw std::logic_error("SingleNavigation: an instance already exists on this thread");
    // Nothing here writes the slot's instance: the component built in this tree registers itself
    // in Awake.
    platform::NodePtr root = NavigationRootBuilder::Build();
    platform::SceneManager::DontDestroyOnLoad(root);
    Slot().ownedRoot = root;
    return *root->GetComponent<SingleNavigation>();
}

namespace {
void ResetSingleNavigation() {
    auto& slot = Slot();
    // The instance may sit in a tree that CreateDefault did not build, so its node and the owned
    // root are destroyed separately.
    if (slot.instance) slot.instance->GetNode().DestroyImmediate();
    if (auto root = slot.ownedRoot.lock()) root->DestroyImmediate();
    slot.instance = nullptr;
    slot.ownedRoot.reset();
}

const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Owners, "navigation.SingleNavigation",
                                              ResetSingleNavigation};
}  // namespace

void SingleNavigation::Awake() {
    auto& slot = Slot();
    if (slot.instance && slot.instance != this) {
        GetNode().Destroy();  // the first instance stays; a second copy removes itself
        return;
    }
    slot.instance = this;
    _viewStack.clear();
    _systemViewStack.clear();
    StartNavigator();
}

void SingleNavigation::Start() {
    InstallBackKeyWatcher();
}

bool SingleNavigation::WatchesBackKey() const {
    // Tested against the slot, so a second copy awaiting its destruction does not react to the
    // back key.
    return Slot().instance == this;
}

void SingleNavigation::OnDestroy() {
    StopNavigator();
    if (Slot().instance == this) Slot().instance = nullptr;
}

// --- look-ups ---

ViewController* SingleNavigation::FindView(const std::string& viewName) const {
    // Searched from the top, so with two views of the same name the one nearer the top is
    // returned.
    for (auto it = _viewStack.rbegin(); it != _viewStack.rend(); ++it)
        if ((*it)->Name == viewName) return (*it)->View;
    return nullptr;
}

bool SingleNavigation::IsTopMostView(const std::string& viewName) const {
    if (_viewStack.empty())
        throw std::logic_error("SingleNavigation::IsTopMostView: the view stack is empty");
    return _viewStack.back()->Name == viewName;
}

std::string SingleNavigation::GetTopViewName() const {
    return _viewStack.empty() ? "None" : _viewStack.back()->Name;
}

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

// System dialogs never receive the back key: the top page or popup does.
ViewController* SingleNavigation::BackKeyTarget() const {
    return _viewStack.empty() ? nullptr : _viewStack.back()->View;
}

// --- busy mark ---

Task<void> SingleNavigation::WaitBusyAsync() {
    // A free navigator is taken without suspending. After this returns, the caller must lock
    // before its next await, or another request could pass the same check.
    if (!_isBusy) co_return;
    Log::Warning(LOG_CATEGORY, "다른 작업중(" + _busyCause + ")이라 대기중...");
    // The first waiter whose check passes marks the navigator busy again before the next waiter's
    // check runs (conditions are polled one by one), so operations never overlap.
    co_await platform::WaitUntil([this] { return !_isBusy; }, _cancellationToken);
}

// The state remembers that this very operation holds the mark, which Recover needs to tell its own
// lock from another's.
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

void SingleNavigation::Recover(OperationState& state) {
    if (IsDestroyed()) return;
    CloseTransitionAfterFailure(state);
    // If a hook throws after UnlockBusy, state.busy is already false, so a mark that another
    // operation has taken since stays in place.
    if (state.busy) UnlockBusy(state);
}

// --- private steps ---

Task<ViewDescriptionPtr> SingleNavigation::CreateViewDescAsync(Configuration configuration) {
    // The entry joins a stack only once spawning has succeeded, so a failed spawn leaves both
    // stacks as they were.
    ViewDescriptionPtr desc = co_await SpawnViewDescAsync(configuration);
    (desc->Layer == ContentLayer::System ? _systemViewStack : _viewStack).push_back(desc);
    co_return desc;
}

Task<void> SingleNavigation::RestoreToForegroundAsync(std::string fromViewName) {
    if (_viewStack.empty())
        throw std::logic_error("SingleNavigation: no view to bring back to the foreground");
    ViewDescriptionPtr top = _viewStack.back();
    if (top->Layer == ContentLayer::Popup) top->node->SetParent(&GetLayerTransform(ContentLayer::Popup));
    // The foregrounding step is awaited before the node is activated and shown, and Foregrounded
    // runs only after that.
    co_await top->View->ForegroundingAsync(fromViewName);
    top->node->SetActive(true);
    top->View->ForceShow();
    top->View->Foregrounded(fromViewName);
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
