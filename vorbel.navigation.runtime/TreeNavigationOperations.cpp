// The tree navigator's operations. Each checks everything it can before it touches anything (a
// request made while another operation runs, or one that cannot be carried out, fails at once and
// leaves the tree as it was), then runs its steps between an opening and a closing transition under
// the working lock. A step that fails part-way closes what the operation opened (working lock,
// transition lock, fade overlay) before the failure reaches the caller.
#include <stdexcept>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/scene/Resources.h"
#include "vorbel.navigation.runtime/NavigationException.h"
#include "vorbel.navigation.runtime/ParametersPool.h"
#include "vorbel.navigation.runtime/SceneController.h"
#include "vorbel.navigation.runtime/TreeNavigation.h"

namespace VorbelGames::Navigation {

using Logging::Log;
using platform::Task;

namespace {
const char* const WORKING = "다른 작업중이다.";
const char* const NO_RECORD = "Pop 실패 : Push된 뷰-기록이 없다.";
const char* const POP_NOTHING = "Pop 실패 : Pop할 뷰가 존재하지 않는다.";
const char* const ALREADY_ROOT = "이미 루트 페이지에 있다.";

// The page gives its branch the name and is the floor that its leaves are stripped down to. The
// operations call this before they take the lock, so a wrong layer fails with the tree unchanged.
void RequirePage(const Configuration& configuration) {
    if (configuration.Layer() != ContentLayer::Page)
        throw ArgumentException("A branch starts with a page, not " + ToString(configuration.Layer()) + " " +
                                    configuration.Name(),
                                "configuration");
}
}  // namespace

Task<ViewController*> TreeNavigation::PushRootViewAsync(Configuration configuration) {
    auto keep = GetNodePtr();
    ViewController* view = co_await PushBranchViewAsync(std::move(configuration), false);
    // Set only after the push has succeeded; a failed push leaves the former root in place. From
    // here on the former root is an ordinary branch, which PopBranch empties and unregisters
    // instead of keeping its page.
    _tree.Root = _tree.TopBranch;
    co_return view;
}

Task<ViewController*> TreeNavigation::PushBranchViewAsync(Configuration configuration, bool pop) {
    auto keep = GetNodePtr();
    const std::string& name = configuration.Name();
    Log::Verbose(LOG_CATEGORY, "Push Branch to " + name + " from " + _tree.GetTopViewName());
    ThrowIfWorking();
    ThrowIfSameBranch(name);
    RequirePage(configuration);
    NoteFromView(configuration);
    const ParametersPtr parameters = configuration.GetParameters();
    OperationState state;
    try {
        LockWorking(state);
        co_await OpenTransitionAsync(configuration.GetTransitionType(), state);
        MoveTopPopupToContent();
        // History A, B, C with C on top, pushing A with pop: A is taken out (B, C), C is dropped
        // (B), and CreateSmartViewDescAsync appends A (B, A). Without pop the result is B, C, A.
        _tree.TryRemoveBranchHistory(name);
        BranchPtr oldTop = _tree.TopBranch;
        if (pop && !_tree.BranchHistory.empty()) _tree.BranchHistory.pop_back();
        const BranchPtr existing = _tree.FindBranch(name);
        // Has to be read before CreateSmartViewDescAsync, which fills a new branch with its page;
        // afterwards a new branch and a reused one look alike.
        const bool existed = existing && !existing->IsEmpty();
        auto [branch, entry] = co_await CreateSmartViewDescAsync(configuration);
        // Switched only once the page exists, so a failed spawn leaves the old branch on top.
        _tree.TopBranch = branch;
        co_await entry->View->PrepareAsync(parameters);
        entry->node->SetActive(true);
        // A page that was already open is popped here, so that PushAndShowView can push it like a
        // new one.
        if (existed) ResetReusedPage(*branch);
        // The old branch is dealt with only after the new page is prepared and active. Without
        // pop, its page hears through Background which page replaced it and the whole branch is
        // hidden for later. With pop, PopBranch releases it, though a root keeps its page.
        if (oldTop && oldTop != branch) {
            if (pop) {
                PopBranch(oldTop);
            } else {
                if (ViewDescriptionPtr oldPage = oldTop->Page()) oldPage->View->Background(name);
                HideBranch(*oldTop);
            }
        }
        co_await PushAndShowView(entry, parameters);
        co_await CloseTransitionAsync(configuration.GetTransitionType(), state);
        // Runs while the lock is still held, so an operation started from this hook is refused as
        // working.
        entry->View->TransitionComplete();
        UnlockWorking(state);
        co_return entry->View;
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<ViewController*> TreeNavigation::PushLeafViewAsync(Configuration configuration) {
    auto keep = GetNodePtr();
    const std::string& name = configuration.Name();
    Log::Verbose(LOG_CATEGORY, "Push Leaf : " + name + ", from : " + _tree.GetTopViewName());
    ThrowIfWorking();
    // Tested before the next line, which reads the page of the top branch.
    if (_tree.IsEmptyOpenedView())
        throw NavigationException("Push Leaf failed: no branch is open for " + name);
    if (_tree.TopBranch->Page()->Name == name) throw NavigationException("이미 같은 브랜치를 사용중이다.");
    NoteFromView(configuration);
    const ParametersPtr parameters = configuration.GetParameters();
    // Held across the awaits, so the leaf lands on the branch that was on top when the request was
    // checked.
    BranchPtr branch = _tree.TopBranch;
    OperationState state;
    try {
        LockWorking(state);
        co_await OpenTransitionAsync(configuration.GetTransitionType(), state);
        ViewDescriptionPtr entry = co_await SpawnViewDescAsync(configuration);
        branch->PushEntry(entry);
        co_await entry->View->PrepareAsync(parameters);
        entry->node->SetActive(true);
        // Runs after the spawn, so a new popup counts as the newest and the older ones move under
        // the pages' group.
        KeepNewestPopupOnly();
        co_await PushAndShowView(entry, parameters);
        co_await CloseTransitionAsync(configuration.GetTransitionType(), state);
        entry->View->TransitionComplete();
        UnlockWorking(state);
        co_return entry->View;
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<ViewController*> TreeNavigation::ChangeBranchViewAsync(Configuration configuration) {
    auto keep = GetNodePtr();
    const std::string& name = configuration.Name();
    Log::Verbose(LOG_CATEGORY, "Change Branch to " + name + " from " + _tree.GetTopViewName());
    ThrowIfWorking();
    ThrowIfSameBranch(name);
    RequirePage(configuration);
    NoteFromView(configuration);
    const ParametersPtr parameters = configuration.GetParameters();
    OperationState state;
    try {
        LockWorking(state);
        co_await OpenTransitionAsync(configuration.GetTransitionType(), state);
        MoveTopPopupToContent();
        // History Home, Shop, Bag with Home as root: this leaves Home alone, and opening Mail then
        // gives Home, Mail.
        StripToRoot();
        BranchPtr oldTop = _tree.TopBranch;
        const BranchPtr existing = _tree.FindBranch(name);  // only the root can be left
        // True when the requested page is the root's own while another branch is on top; the
        // root's page is then reused instead of spawned again.
        const bool existed = existing && !existing->IsEmpty();
        auto [branch, entry] = co_await CreateSmartViewDescAsync(configuration);
        _tree.TopBranch = branch;
        co_await entry->View->PrepareAsync(parameters);
        entry->node->SetActive(true);
        if (existed) ResetReusedPage(*branch);
        co_await PushAndShowView(entry, parameters);
        // Comes after the new view has been shown, so the old branch is not torn down before its
        // replacement is up. If the old top is the root, it is only hidden and keeps its page.
        if (oldTop && oldTop != branch) PopBranch(oldTop);
        // What the discarded branches held can go now.
        _collection = platform::Resources::UnloadUnusedAssets();
        co_await CloseTransitionAsync(configuration.GetTransitionType(), state);
        entry->View->TransitionComplete();
        UnlockWorking(state);
        co_return entry->View;
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<void> TreeNavigation::PopAsync(bool restoreLast, TransitionType transitionType) {
    auto keep = GetNodePtr();
    ThrowIfWorking();
    if (_tree.IsEmptyOpenedView()) throw NavigationException(NO_RECORD);
    // Asked before the lock and the transition, so a refused pop shows no overlay and leaves the
    // history as it was.
    if (PopWouldLeaveNothing()) throw NavigationException(POP_NOTHING);
    OperationState state;
    try {
        LockWorking(state);
        co_await OpenTransitionAsync(transitionType, state);
        // Compared after the pop: a different top branch means that the old one ran empty, and
        // RestoreToForegroundAsync must then wake the leaves of the branch below as well.
        const BranchPtr before = _tree.TopBranch;
        auto [popped, newTop] = _tree.PopFromTopBranch();
        if (newTop && restoreLast)
            co_await RestoreToForegroundAsync(popped->Name, _tree.TopBranch, _tree.TopBranch != before);
        // The view below has been restored by now, if asked for, so the popped one hides with its
        // successor already in place. It is released only after its hide has ended.
        co_await popped->View->HideAsync();
        ReleaseViewDesc(popped);
        co_await CloseTransitionAsync(transitionType, state);
        UnlockWorking(state);
        // Unlike TransitionComplete after a push, this runs with the lock freed, so the working
        // check does not refuse an operation started from here.
        popped->View->PopComplete();
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<void> TreeNavigation::PopSystemAsync() {
    return platform::CompletedTask();
}

Task<void> TreeNavigation::PopToAsync(std::string toViewName, bool restoreLast,
                                      TransitionType transitionType) {
    auto keep = GetNodePtr();
    ThrowIfWorking();
    if (_tree.IsEmptyOpenedView()) throw NavigationException(NO_RECORD);
    // This look-up is what lets the loop below end: it has no other normal exit than reaching the
    // target. A name that lies below the root's page, or is not open, is refused here before
    // anything is popped.
    const ViewDescriptionPtr target = FindReachable(toViewName);
    if (!target) throw NavigationException(NO_RECORD);
    if (target == _tree.TopEntry()) co_return;  // already on top: nothing to pop
    OperationState state;
    try {
        LockWorking(state);
        co_await OpenTransitionAsync(transitionType, state);
        // Taken before the loop, so that a target one or more branches down counts as a change of
        // branch and its leaves are woken.
        const BranchPtr before = _tree.TopBranch;
        ViewDescriptionPtr last;
        for (;;) {
            auto [popped, newTop] = _tree.PopFromTopBranch();
            // Page P with leaves A, B, C, popping to A: C goes first and uncovers B, so C is
            // released at once. B then uncovers A, so B is kept as last and is the one that gets a
            // hide and a PopComplete.
            if (newTop == target) {
                last = popped;
                break;
            }
            ReleaseViewDesc(popped);  // above the one directly over the named view: no hide
        }
        if (restoreLast)
            co_await RestoreToForegroundAsync(last->Name, _tree.TopBranch, _tree.TopBranch != before);
        co_await last->View->HideAsync();
        ReleaseViewDesc(last);
        co_await CloseTransitionAsync(transitionType, state);
        UnlockWorking(state);
        last->View->PopComplete();
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<ViewController*> TreeNavigation::GoBackRootViewAsync(TransitionType transitionType) {
    auto keep = GetNodePtr();
    Log::Verbose(LOG_CATEGORY,
                 "Go back root(" + (_tree.Root ? _tree.Root->Name() : std::string("None")) + ")");
    ThrowIfWorking();
    // Compares branches, not pages: with the root branch on top the request is refused even if
    // leaves are open over its page.
    if (!_tree.Root || _tree.Root == _tree.TopBranch) throw NavigationException(ALREADY_ROOT);
    OperationState state;
    try {
        LockWorking(state);
        co_await OpenTransitionAsync(transitionType, state);
        // Kept here because StripToRoot clears the branches from the tree while the views of this
        // one still have to be hidden and released.
        const BranchPtr oldTop = _tree.TopBranch;
        // Names the page of the branch being left, not the leaf on top of it, or "None" when there
        // is no such page.
        const std::string fromViewName = oldTop && oldTop->Page() ? oldTop->Page()->Name : "None";
        MoveTopPopupToContent();
        StripToRoot();
        _tree.TopBranch = _tree.Root;
        if (oldTop) {
            // The hides are gathered and awaited together, so the leaves and the page do not leave
            // one after another. No entry is released until all of them have ended.
            std::vector<Task<void>> hides;
            for (const auto& entry : oldTop->Entries()) hides.push_back(entry->View->HideAsync());
            co_await platform::WhenAll(std::move(hides));
            while (!oldTop->IsEmpty()) ReleaseViewDesc(oldTop->PopEntry());
        }
        // HideBranch left the root's page inactive, and this activates it again. StripToRoot has
        // removed the root's leaves, so the page is the only entry to restore.
        co_await RestoreToForegroundAsync(fromViewName, _tree.Root, true);
        co_await CloseTransitionAsync(transitionType, state);
        UnlockWorking(state);
        co_return _tree.Root->Top()->View;
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<void> TreeNavigation::ChangeSceneAsync(Configuration sceneConfig) {
    auto keep = GetNodePtr();
    // Read first, because ReleaseEverything empties the tree and the name would be lost.
    const std::string fromView = _tree.GetTopViewName();
    Log::Verbose(LOG_CATEGORY, "ChangeScene : " + sceneConfig.Name() + " from :" + fromView);
    const ParametersPtr parameters = sceneConfig.GetParameters();
    // Not ThrowIfWorking, because the parameters have to go back to the pool before the refusal is
    // thrown.
    if (_lockWorking) {
        ParametersPool::Release(parameters);
        throw NavigationException(WORKING);
    }
    OperationState state;
    try {
        // The scene change takes the working lock too: a push into a tree that is being torn down
        // and rebuilt would leave its view out of both.
        LockWorking(state);
        // Must come before OpenTransitionAsync, so that the count starts from zero for this scene
        // change and does not wipe a lock it has just taken.
        _transitionLockCount = 0;
        parameters->Set<std::string>(FROM_VIEW, fromView);
        // Read before the next line overwrites it, otherwise the new scene would be told its own
        // name. On the first change it is an empty string.
        parameters->Set<std::string>(PREV_SCENE, _lastSceneName);
        _lastSceneName = sceneConfig.Name();
        co_await OpenTransitionAsync(sceneConfig.GetTransitionType(), state);
        ReleaseEverything();
        // Comes after the views are released, so that what only they used can be unloaded. It is
        // awaited here, so the old assets go before the new scene loads; ChangeBranchViewAsync
        // merely holds the operation and moves on.
        co_await platform::Resources::UnloadUnusedAssets()->WaitAsync(_cancellationToken);
        // The local copy makes one stepper get the start, the steps and the finish, even if
        // LoadingStepper is set to another while the scene loads.
        std::shared_ptr<ILoadingStepper> stepper = LoadingStepper;
        if (stepper) {
            stepper->StartLoading();
            // Gives the loading display a frame to appear before the load begins.
            co_await platform::NextFrame(_cancellationToken);
        }
        std::function<void(float)> onProgress;
        // Captures the shared_ptr by value, so the stepper lives as long as the callback. Without
        // a stepper the callback stays empty.
        if (stepper) onProgress = [stepper](float progress) { stepper->SetLoadingStep(progress); };
        SceneController* scene = co_await LoadScene(sceneConfig, onProgress);
        if (stepper) stepper->FinishLoading();
        // Holds the scene's node through the awaits below. When LoadScene gives null, no root is
        // pushed, the tree stays empty and the transition still closes.
        platform::NodePtr keepScene = scene ? scene->GetNodePtr() : nullptr;
        if (scene) co_await PushSceneRootAsync(*scene, parameters);
        co_await CloseTransitionAsync(sceneConfig.GetTransitionType(), state);
        UnlockWorking(state);
        // The lock is free by now, so the scene may start an operation from here. The check is
        // needed because the scene can be destroyed during the awaits above while keepScene still
        // holds its node.
        if (scene && !scene->IsDestroyed()) scene->FinishTransition();
        // Returned last, because PushSceneRootAsync copies from these parameters.
        ParametersPool::Release(parameters);
    } catch (...) {
        Recover(state);
        throw;
    }
}

Task<void> TreeNavigation::PushSceneRootAsync(SceneController& scene, ParametersPtr sceneParameters) {
    auto keepScene = scene.GetNodePtr();
    std::optional<Configuration> root = scene.GetRootViewConfiguration();
    // A scene without a root view is valid: the tree simply stays empty.
    if (!root) co_return;
    const ParametersPtr rootParameters = root->GetParameters();
    // Hands the scene's parameters, with FROM_VIEW and PREV_SCENE among them, on to the root view.
    rootParameters->AddRange(*sceneParameters);
    // Written straight into the tree, without the reuse handling of CreateSmartViewDescAsync:
    // ReleaseEverything has just emptied it, so there is no earlier branch to find.
    _tree.BranchHistory.push_back(root->Name());
    BranchPtr branch = _tree.GetBranch(root->Name());
    ViewDescriptionPtr entry = co_await SpawnViewDescAsync(*root);
    branch->PushEntry(entry);
    // The scene's first page is both root and top, so it is the floor for PopAsync and the target
    // of GoBackRoot.
    _tree.Root = branch;
    _tree.TopBranch = branch;
    co_await entry->View->PrepareAsync(rootParameters);
    entry->node->SetActive(true);
    co_await PushAndShowView(entry, rootParameters);
    // The root view's transition hooks run before the scene change's transition closes.
    entry->View->TransitionComplete();
}

}  // namespace VorbelGames::Navigation
