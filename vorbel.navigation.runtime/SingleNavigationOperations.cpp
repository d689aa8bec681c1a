// The navigator's stack operations and the scene change. Each waits for the busy mark, runs its
// steps between an opening and a closing transition, and, when a step fails, closes what it opened
// (busy mark, transition lock, fade overlay) before the failure reaches the caller, so one failed
// request cannot leave the navigator blocked.
#include <stdexcept>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "vorbel.navigation.runtime/NavigationException.h"
#include "vorbel.navigation.runtime/ParametersPool.h"
#include "vorbel.navigation.runtime/SceneController.h"
#include "vorbel.navigation.runtime/SingleNavigation.h"

namespace VorbelGames::Navigation {

using Logging::Log;
using platform::Task;

namespace {
const char* const POP_NOTHING = "Pop 실패 : Pop할 뷰가 존재하지 않는다.";
const char* const POP_TO_UNKNOWN = "Pop 실패 : Push된 뷰-기록이 없다.";
const char* const ALREADY_ROOT = "이미 루트 페이지에 있다.";
}  // namespace

Task<ViewController*> SingleNavigation::PushViewAsync(Configuration configuration) {
    // Holds the node across the awaits below, so that this object outlives a destruction in the
    // middle of the operation.
    auto keep = GetNodePtr();
    Log::Verbose(LOG_CATEGORY, "Push : " + configuration.Name());
    co_await WaitBusyAsync();
    // Declared outside the try block so that the catch can undo just what was done: the mark and
    // the transition recorded here.
    OperationState state;
    try {
        LockBusy(configuration.Name(), state);
        co_await OpenTransitionAsync(configuration.GetTransitionType(), state);
        SetBackgroundLastView(configuration.Name());
        ViewDescriptionPtr desc = co_await CreateViewDescAsync(configuration);
        // The node is activated only once preparation has finished, so the view has its parameters
        // before it is shown.
        co_await desc->View->PrepareAsync(configuration.GetParameters());
        desc->node->SetActive(true);
        co_await PushAndShowView(desc, configuration.GetParameters());
        co_await CloseTransitionAsync(configuration.GetTransitionType(), state);
        // The mark is freed before TransitionComplete, so an operation requested from that hook
        // does not find it held by this push.
        UnlockBusy(state);
        desc->View->TransitionComplete();
        co_return desc->View;
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<void> SingleNavigation::PopAsync(bool restoreLast, TransitionType transitionType) {
    auto keep = GetNodePtr();
    co_await WaitBusyAsync();
    // The root view is never popped this way, whether or not a system dialog is open: popping it
    // would leave no view to bring back and an empty page stack.
    if (_viewStack.size() <= 1) throw NavigationException(POP_NOTHING);
    // Read after the wait, as the operation waited for may have changed the top. With Home and
    // Shop stacked, Shop comes off here and RestoreToForegroundAsync then finds Home at the back.
    ViewDescriptionPtr popped = _viewStack.back();
    _viewStack.pop_back();
    OperationState state;
    try {
        LockBusy(popped->Name, state);
        co_await OpenTransitionAsync(transitionType, state);
        // The view below is brought back before the popped one hides, so it is already in place
        // while the hiding runs.
        if (restoreLast) co_await RestoreToForegroundAsync(popped->Name);
        co_await popped->View->HideAsync();
        ReleaseViewDesc(popped);
        co_await CloseTransitionAsync(transitionType, state);
        UnlockBusy(state);
        popped->View->PopComplete();
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<void> SingleNavigation::PopSystemAsync() {
    auto keep = GetNodePtr();
    co_await WaitBusyAsync();
    // Unlike the page stack, this one may be emptied: the last dialog can go, and no view is
    // brought to the foreground.
    if (_systemViewStack.empty()) throw NavigationException(POP_NOTHING);
    ViewDescriptionPtr popped = _systemViewStack.back();
    _systemViewStack.pop_back();
    OperationState state;
    try {
        LockBusy(popped->Name, state);
        co_await OpenTransitionAsync(TransitionType::None, state);
        co_await popped->View->HideAsync();
        ReleaseViewDesc(popped);
        co_await CloseTransitionAsync(TransitionType::None, state);
        UnlockBusy(state);
        // Settles the dialog's end code through OnPopComplete, after the mark is freed, so code
        // waiting for the result can start the next operation.
        popped->View->PopComplete();
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<void> SingleNavigation::PopToAsync(std::string toViewName, bool restoreLast,
                                        TransitionType transitionType) {
    auto keep = GetNodePtr();
    co_await WaitBusyAsync();
    // Checked before anything changes: an unknown name leaves the stack whole, and the loop below
    // is sure to find its target.
    if (!FindView(toViewName)) throw NavigationException(POP_TO_UNKNOWN);
    OperationState state;
    try {
        LockBusy("Pop To " + toViewName, state);
        co_await OpenTransitionAsync(transitionType, state);
        ViewDescriptionPtr target;
        // The named view goes too. With Home, List, Detail and Popup stacked, a pop to Detail
        // releases Popup, takes Detail off as the target and leaves List on top to be restored.
        while (!_viewStack.empty()) {
            ViewDescriptionPtr top = _viewStack.back();
            _viewStack.pop_back();
            if (top->Name == toViewName) {
                target = top;
                break;
            }
            ReleaseViewDesc(top);  // above the named view: released at once, without hiding
        }
        // Popping up to the root leaves nothing to bring back.
        if (restoreLast && !_viewStack.empty()) co_await RestoreToForegroundAsync(toViewName);
        // Only the target is hidden with its own HideAsync and gets PopComplete; the views above
        // it get neither here.
        co_await target->View->HideAsync();
        ReleaseViewDesc(target);
        co_await CloseTransitionAsync(transitionType, state);
        UnlockBusy(state);
        target->View->PopComplete();
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<ViewController*> SingleNavigation::GoBackRootViewAsync(TransitionType transitionType) {
    auto keep = GetNodePtr();
    Log::Verbose(
        LOG_CATEGORY,
        "Go back Main(" + (_viewStack.empty() ? std::string("None") : _viewStack.front()->Name) + ")");
    co_await WaitBusyAsync();
    if (_viewStack.size() <= 1) throw NavigationException(ALREADY_ROOT);
    OperationState state;
    try {
        LockBusy("Go Back Root", state);
        co_await OpenTransitionAsync(transitionType, state);
        // Copied before the loop, which removes the entry that holds the name; the root is later
        // told it came from this view.
        const std::string topName = GetTopViewName();
        // With Home, List and Detail stacked, Detail then List are released without hiding, and
        // the loop stops with Home as the only entry.
        while (_viewStack.size() > 1) {
            ViewDescriptionPtr top = _viewStack.back();
            _viewStack.pop_back();
            ReleaseViewDesc(top);
        }
        co_await RestoreToForegroundAsync(topName);
        co_await CloseTransitionAsync(transitionType, state);
        UnlockBusy(state);
        co_return _viewStack.back()->View;
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<void> SingleNavigation::ChangeSceneAsync(Configuration sceneConfig) {
    auto keep = GetNodePtr();
    Log::Verbose(LOG_CATEGORY, "ChangeScene : " + sceneConfig.Name());
    co_await WaitBusyAsync();
    OperationState state;
    try {
        // A transition left open by an earlier failure must not keep the screen blocked.
        _transitionLockCount = 0;
        co_await OpenTransitionAsync(sceneConfig.GetTransitionType(), state);
        ReleaseAllView();
        // Comes after the release, so that assets used only by the released views count as unused.
        co_await platform::Resources::UnloadUnusedAssets()->WaitAsync(_cancellationToken);
        SceneController* scene = co_await LoadScene(sceneConfig);
        platform::NodePtr keepScene = scene ? scene->GetNodePtr() : nullptr;
        if (scene) co_await PushRootViewAsync(*scene, sceneConfig.GetParameters());
        co_await CloseTransitionAsync(sceneConfig.GetTransitionType(), state);
        // The scene may be destroyed while the transition closes; keepScene keeps the object
        // readable for this test.
        if (scene && !scene->IsDestroyed()) scene->FinishTransition();
        ParametersPool::Release(sceneConfig.GetParameters());
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<void> SingleNavigation::PushRootViewAsync(SceneController& scene, ParametersPtr sceneParameters) {
    auto keepScene = scene.GetNodePtr();
    std::optional<Configuration> root = scene.GetRootViewConfiguration();
    // A scene without a root view leaves the page stack empty, as ChangeSceneAsync released the
    // old views.
    if (!root) co_return;
    const ParametersPtr& rootParameters = root->GetParameters();
    // The scene's parameters are merged in before the view is created, so both PrepareAsync and
    // the show step receive them.
    rootParameters->AddRange(*sceneParameters);
    ViewDescriptionPtr desc = co_await CreateViewDescAsync(*root);
    co_await desc->View->PrepareAsync(rootParameters);
    desc->node->SetActive(true);
    co_await PushAndShowView(desc, rootParameters);
    // The root view's transition hooks run before the scene change's transition closes.
    desc->View->TransitionComplete();
}

}  // namespace VorbelGames::Navigation
