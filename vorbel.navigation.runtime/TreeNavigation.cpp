/*
 * Holds the tree navigator's checks, its working lock and the steps its operations are built from.
 * An operation checks first, takes the lock through LockWorking and ends in UnlockWorking or,
 * after a failure, in Recover. The steps share _tree: its history lists branch names with the
 * newest at the back, and a branch stacks its page at the bottom with the leaves above it.
 */
#include "vorbel.navigation.runtime/TreeNavigation.h"

#include <algorithm>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "vorbel.navigation.runtime/NavigationException.h"

namespace VorbelGames::Navigation {

using platform::Task;

namespace {
const char* const WORKING = "다른 작업중이다.";
const char* const SAME_BRANCH = "이미 같은 브랜치를 사용중이다.";
}  // namespace

TreeNavigation::TreeNavigation(NavigationLayout layout) : NavigatorBase(layout, LOG_CATEGORY) {}

void TreeNavigation::Awake() {
    StartNavigator();
}
void TreeNavigation::Start() {
    InstallBackKeyWatcher();
}
void TreeNavigation::OnDestroy() {
    StopNavigator();
}

// --- look-ups ---

bool TreeNavigation::IsTopMostView(const std::string& viewName) const {
    ViewDescriptionPtr top = _tree.TopEntry();
    return top && top->Name == viewName;
}

std::string TreeNavigation::GetTopMostViewName() const {
    ViewDescriptionPtr top = _tree.TopEntry();
    return top ? top->Name : "";
}

ViewController* TreeNavigation::BackKeyTarget() const {
    ViewDescriptionPtr top = _tree.TopEntry();
    return top ? top->View : nullptr;
}

// --- checks and the working lock ---

void TreeNavigation::ThrowIfWorking() const {
    if (_lockWorking) throw NavigationException(WORKING);
}

// Looks at the history rather than at TopBranch; with no history there is nothing to compare and
// any name passes.
void TreeNavigation::ThrowIfSameBranch(const std::string& name) const {
    const std::string* top = _tree.TopOfHistory();
    if (top && *top == name) throw NavigationException(SAME_BRANCH);
}

// The flag in state tells Recover that this very operation holds the lock, so it frees no lock
// that it did not take.
void TreeNavigation::LockWorking(OperationState& state) {
    _lockWorking = true;
    state.busy = true;
}

void TreeNavigation::UnlockWorking(OperationState& state) {
    _lockWorking = false;
    state.busy = false;
}

// For the catch blocks of the operations. The transition is closed before the lock is freed, so no
// other operation can start while the overlay is still being cleared. A destroyed navigator is
// left alone.
void TreeNavigation::Recover(OperationState& state) {
    if (IsDestroyed()) return;
    CloseTransitionAfterFailure(state);
    if (state.busy) UnlockWorking(state);
}

// Must run before the operation changes the tree; later the top view would no longer be the one
// the user came from.
void TreeNavigation::NoteFromView(const Configuration& configuration) const {
    configuration.GetParameters()->Set<std::string>(FROM_VIEW, _tree.GetTopViewName());
}

// The root's page, and the last page open anywhere, stay: popping them would leave a blank screen
// and a root that no longer holds a page to return to.
bool TreeNavigation::PopWouldLeaveNothing() const {
    const BranchPtr& top = _tree.TopBranch;
    // With leaves open, a pop takes a leaf and the page stays, so only a branch of a single entry
    // needs the tests below.
    if (!top || top->Count() > 1) return false;
    if (top == _tree.Root) return true;
    const auto& history = _tree.BranchHistory;
    // History A, B with B on top: A is at index 0 and takes over, so B may go if A is still
    // registered. With B alone in the history there is nothing to fall back on.
    return history.size() < 2 || !_tree.FindBranch(history[history.size() - 2]);
}

// The named view, when popping from the top branch down through the history reaches it before it
// would take the root's page.
ViewDescriptionPtr TreeNavigation::FindReachable(const std::string& viewName) const {
    std::vector<BranchPtr> order;
    // The top branch comes first and is skipped in the history, so it is searched once.
    if (_tree.TopBranch) order.push_back(_tree.TopBranch);
    for (const BranchPtr& branch : _tree.BranchesInHistoryOrder())
        if (branch != _tree.TopBranch) order.push_back(branch);
    for (const BranchPtr& branch : order) {
        if (ViewDescriptionPtr found = branch->Find(viewName)) return found;
        if (branch == _tree.Root) break;  // the root's page is the floor
    }
    return nullptr;
}

// --- steps ---

Task<std::pair<BranchPtr, ViewDescriptionPtr>> TreeNavigation::CreateSmartViewDescAsync(
    Configuration configuration) {
    BranchPtr branch;
    if (configuration.Layer() == ContentLayer::Page) {
        // One place in the history per branch: a page opened again moves its branch to the top.
        _tree.TryRemoveBranchHistory(configuration.Name());
        // With history A, B, opening A again gives B, A.
        _tree.BranchHistory.push_back(configuration.Name());
        branch = _tree.GetBranch(configuration.Name());
        // A reused branch comes back with its old page and still with its leaves; the caller has
        // to run ResetReusedPage before it shows the page.
        if (!branch->IsEmpty()) co_return std::make_pair(branch, branch->Page());
    } else {
        branch = _tree.TopBranch;
        if (!branch)
            throw NavigationException("Push Leaf failed: no branch is open for " + configuration.Name());
    }
    ViewDescriptionPtr entry;
    try {
        entry = co_await SpawnViewDescAsync(configuration);
    } catch (...) {
        // A page that could not be made leaves no empty branch behind to refuse the next attempt.
        if (configuration.Layer() == ContentLayer::Page && branch->IsEmpty()) {
            _tree.TryRemoveBranchHistory(configuration.Name());
            _tree.Unregister(configuration.Name());
        }
        throw;
    }
    branch->PushEntry(entry);
    co_return std::make_pair(branch, entry);
}

void TreeNavigation::ResetReusedPage(NavigationBranch& branch) {
    ReleaseLeaves(branch);
    ViewDescriptionPtr page = branch.Page();
    page->node->SetAsLastSibling();
    page->View->Pop();  // pushed again by the push-and-show that follows
}

Task<void> TreeNavigation::RestoreToForegroundAsync(std::string fromViewName, BranchPtr branch,
                                                    bool changedBranch) {
    ViewDescriptionPtr top = branch->Top();
    ViewDescriptionPtr page = branch->Page();
    if (!top || !page) co_return;
    // HideBranch deactivated every entry when this branch went to the background, so its leaves
    // have to be woken too. After a pop within one branch they were not hidden that way.
    if (changedBranch) {
        const auto entries = branch->Entries();
        // Entry 0 is the page, which is shown further down, once ForegroundingAsync has ended.
        for (size_t i = 1; i < entries.size(); ++i) {
            entries[i]->node->SetActive(true);
            entries[i]->View->ForceShow();
        }
    }
    co_await page->View->ForegroundingAsync(fromViewName);
    page->node->SetActive(true);
    page->View->ForceShow();
    page->View->Foregrounded(fromViewName);
    Foreground.Invoke(page->Name, page->View);
    // The popup may have been moved to the pages' group while it was covered. It returns as the
    // last child, because KeepNewestPopupOnly keeps the last child and moves the others out.
    if (top->Layer == ContentLayer::Popup) {
        top->node->SetParent(&GetLayerTransform(ContentLayer::Popup));
        top->node->SetAsLastSibling();
        KeepNewestPopupOnly();
    }
    top->node->SetActive(true);
    top->View->ForceShow();
}

void TreeNavigation::ReleaseLeaves(NavigationBranch& branch) {
    while (branch.Count() > 1) ReleaseViewDesc(branch.PopEntry());
}

void TreeNavigation::HideBranch(NavigationBranch& branch) {
    const auto entries = branch.Entries();
    for (const auto& entry : entries) {
        entry->View->ForceHide();
        entry->node->SetActive(false);
    }
}

// The root branch stays registered: it loses what lies above its own page, found by the branch's
// name, and is hidden so that it can be resumed. Another branch is emptied and unregistered.
void TreeNavigation::PopBranch(const BranchPtr& branch) {
    if (!branch) return;
    if (branch != _tree.Root) {
        while (!branch->IsEmpty()) ReleaseViewDesc(branch->PopEntry());
        _tree.Unregister(branch->Name());
        return;
    }
    while (!branch->IsEmpty() && branch->Top()->Name != branch->Name()) ReleaseViewDesc(branch->PopEntry());
    HideBranch(*branch);
}

// The loop passes over the top branch, so its views can stay up until the operation replaces them;
// the caller disposes of it. When the root is itself on top, the ReleaseLeaves at the end strips
// it.
void TreeNavigation::StripToRoot() {
    _tree.BranchHistory.clear();
    if (_tree.Root) _tree.BranchHistory.push_back(_tree.Root->Name());
    for (const BranchPtr& branch : _tree.GetBranches())
        if (branch != _tree.TopBranch) PopBranch(branch);
    _tree.ClearBranch();
    if (_tree.Root) ReleaseLeaves(*_tree.Root);
}

void TreeNavigation::ReleaseEverything() {
    // Branches in the history come first, then registered ones the history does not name, then the
    // root if neither held it. The searches keep a branch from being listed twice.
    std::vector<BranchPtr> branches = _tree.BranchesInHistoryOrder();
    for (const BranchPtr& branch : _tree.GetBranches())
        if (std::find(branches.begin(), branches.end(), branch) == branches.end()) branches.push_back(branch);
    if (_tree.Root && std::find(branches.begin(), branches.end(), _tree.Root) == branches.end())
        branches.push_back(_tree.Root);
    // The tree is emptied before the views go; the local list keeps the branches alive until their
    // entries are released.
    _tree.Deinit();
    for (const BranchPtr& branch : branches) {
        while (!branch->IsEmpty()) {
            ViewDescriptionPtr entry = branch->PopEntry();
            entry->View->ForceHide();
            ReleaseViewDesc(entry);
        }
    }
}

// The popup group draws above the pages, so a popup left there would cover the page about to open.
void TreeNavigation::MoveTopPopupToContent() {
    ViewDescriptionPtr top = _tree.TopEntry();
    if (top && top->Layer == ContentLayer::Popup)
        top->node->SetParent(&GetLayerTransform(ContentLayer::Page));
}

// Only the newest popup draws in the popup group; older ones move under the pages' group, where
// they stay above the pages but below it.
void TreeNavigation::KeepNewestPopupOnly() {
    platform::Node& popups = GetLayerTransform(ContentLayer::Popup);
    platform::Node& content = GetLayerTransform(ContentLayer::Page);
    const auto children = popups.Children();
    // Three children: 0 and 1 move, 2 stays. Writing i + 1 on the left also keeps an empty group
    // from wrapping round in size() - 1.
    for (size_t i = 0; i + 1 < children.size(); ++i)
        if (!children[i]->IsDestroyed()) children[i]->SetParent(&content);
}

}  // namespace VorbelGames::Navigation
