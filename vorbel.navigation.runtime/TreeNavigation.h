#pragma once
// The navigator for applications whose screens are branches: each page starts a branch and the
// popups and other views opened over it are the branch's leaves. Opening another page keeps the
// old branch (hidden, to be resumed later) or discards it. Views, layers, handlers, transitions and
// back-key routing are those of the single-stack navigator; the exclusion differs: a request made
// while another operation runs fails at once with "다른 작업중이다." and changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/AsyncOperation.h"
#include "vorbel.navigation.runtime/ILoadingStepper.h"
#include "vorbel.navigation.runtime/NavigationTree.h"
#include "vorbel.navigation.runtime/NavigatorBase.h"

namespace VorbelGames::Navigation {

class SceneController;

class TreeNavigation : public NavigatorBase {
public:
    using Branch = NavigationBranch;
    using Tree = NavigationTree;

    explicit TreeNavigation(NavigationLayout layout);

    // Shown by the scene change while a scene loads, when set.
    std::shared_ptr<ILoadingStepper> LoadingStepper;

    // --- operations ---
    // Opens the page's branch on top and makes it the root.
    template <typename T>
    platform::Task<T*> PushRootAsync(Configuration configuration) {
        co_return dynamic_cast<T*>(co_await PushRootViewAsync(std::move(configuration)));
    }
    // Opens the page's branch on top. The old top branch is kept hidden, or discarded when `pop`.
    // A page whose branch exists is reused: its leaves go and it is shown again.
    template <typename T>
    platform::Task<T*> PushBranchAsync(Configuration configuration, bool pop) {
        co_return dynamic_cast<T*>(co_await PushBranchViewAsync(std::move(configuration), pop));
    }
    // Discards every branch but the root, strips the root to its page and opens the page's branch.
    template <typename T>
    platform::Task<T*> ChangeBranch(Configuration configuration) {
        co_return dynamic_cast<T*>(co_await ChangeBranchViewAsync(std::move(configuration)));
    }
    // Opens a leaf on the top branch.
    template <typename T>
    platform::Task<T*> PushLeafAsync(Configuration configuration) {
        co_return dynamic_cast<T*>(co_await PushLeafViewAsync(std::move(configuration)));
    }
    // Pops the top entry of the top branch; a branch left empty gives way to the one below it in
    // the history. The root's page is never popped.
    platform::Task<void> PopAsync(bool restoreLast, TransitionType transitionType) override;
    // The tree navigator keeps no system dialogs: nothing to do.
    platform::Task<void> PopSystemAsync() override;
    // Pops until the named view is on top; the named view stays.
    platform::Task<void> PopToAsync(std::string toViewName, bool restoreLast, TransitionType transitionType);
    // Back to the root branch's page; the result is the root's top view.
    template <typename T>
    platform::Task<T*> GoBackRoot(TransitionType transitionType) {
        co_return dynamic_cast<T*>(co_await GoBackRootViewAsync(transitionType));
    }
    platform::Task<void> ChangeSceneAsync(Configuration sceneConfig);

    // --- look-ups (the top branch) ---
    template <typename T>
    T* GetViewController(const std::string& viewName) const {
        ViewDescriptionPtr entry = _tree.TopBranch ? _tree.TopBranch->Find(viewName) : nullptr;
        return entry ? dynamic_cast<T*>(entry->View) : nullptr;
    }
    bool IsTopMostView(const std::string& viewName) const;
    // The top view's name, or the empty string.
    std::string GetTopMostViewName() const;
    // The top view's name, or "None".
    std::string GetTopViewName() const { return _tree.GetTopViewName(); }
    const Tree& GetTree() const { return _tree; }
    bool IsWorking() const { return _lockWorking; }
    const std::string& LastSceneName() const { return _lastSceneName; }
    platform::Node* ServiceViewGroup() const { return Group(SERVICE); }

    static constexpr const char* LOG_CATEGORY = "TreeNavigation";
    static constexpr const char* FROM_VIEW = "from_view";
    static constexpr const char* PREV_SCENE = "prev_scene";

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ViewController* BackKeyTarget() const override;

private:
    platform::Task<ViewController*> PushRootViewAsync(Configuration configuration);
    platform::Task<ViewController*> PushBranchViewAsync(Configuration configuration, bool pop);
    platform::Task<ViewController*> ChangeBranchViewAsync(Configuration configuration);
    platform::Task<ViewController*> PushLeafViewAsync(Configuration configuration);
    platform::Task<ViewController*> GoBackRootViewAsync(TransitionType transitionType);

    // --- checks and the working lock ---
    void ThrowIfWorking() const;
    void ThrowIfSameBranch(const std::string& name) const;
    void LockWorking(OperationState& state);
    void UnlockWorking(OperationState& state);
    void Recover(OperationState& state);
    void NoteFromView(const Configuration& configuration) const;
    bool PopWouldLeaveNothing() const;
    ViewDescriptionPtr FindReachable(const std::string& viewName) const;

    // --- steps ---
    // Page: its branch (made, or reused with its page) goes on top of the history. Other layers:
    // a new entry on the top branch.
    platform::Task<std::pair<BranchPtr, ViewDescriptionPtr>> CreateSmartViewDescAsync(
        Configuration configuration);
    // A reused page gets ready to be pushed again: its leaves go, it moves to the front, it is popped.
    void ResetReusedPage(NavigationBranch& branch);
    platform::Task<void> RestoreToForegroundAsync(std::string fromViewName, BranchPtr branch,
                                                  bool changedBranch);
    void ReleaseLeaves(NavigationBranch& branch);
    void HideBranch(NavigationBranch& branch);
    void PopBranch(const BranchPtr& branch);
    // History back to the root alone; every branch but the root and the top goes; the root keeps
    // only its page.
    void StripToRoot();
    void ReleaseEverything();
    void MoveTopPopupToContent();
    void KeepNewestPopupOnly();
    platform::Task<void> PushSceneRootAsync(SceneController& scene, ParametersPtr sceneParameters);

    Tree _tree;
    // The clean-up a branch change asks for; held so that it runs.
    std::shared_ptr<platform::AsyncOperation> _collection;
    std::string _lastSceneName;
    bool _lockWorking = false;
};

}  // namespace VorbelGames::Navigation
