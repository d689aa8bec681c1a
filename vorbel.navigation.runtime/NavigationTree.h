#pragma once
// The tree navigator's data: branches (a page with the leaves opened on it), the registry of
// branches by name with the root and the branch on screen, and the history of branches.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vorbel.navigation.runtime/ViewDescription.h"

namespace VorbelGames::Navigation {

// A stack of entries: the bottom one is the branch's page, the ones above it its leaves.
class NavigationBranch {
public:
    explicit NavigationBranch(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsEmpty() const { return _entries.empty(); }
    size_t Count() const { return _entries.size(); }
    void PushEntry(ViewDescriptionPtr entry) { _entries.push_back(std::move(entry)); }
    ViewDescriptionPtr PopEntry();
    // None when empty.
    ViewDescriptionPtr Top() const { return _entries.empty() ? nullptr : _entries.back(); }
    ViewDescriptionPtr Page() const { return _entries.empty() ? nullptr : _entries.front(); }
    // Bottom (the page) first.
    const std::vector<ViewDescriptionPtr>& Entries() const { return _entries; }
    // The topmost entry of that name, or none.
    ViewDescriptionPtr Find(const std::string& viewName) const;
    std::vector<std::string> Names() const;

private:
    std::string _name;
    std::vector<ViewDescriptionPtr> _entries;  // back = top
};

using BranchPtr = std::shared_ptr<NavigationBranch>;

class NavigationTree {
public:
    BranchPtr Root;                          // the scene's first branch
    BranchPtr TopBranch;                     // the branch on screen
    std::vector<std::string> BranchHistory;  // back = most recent

    // The branch of that name, made and registered when missing.
    BranchPtr GetBranch(const std::string& name);
    // The registered branch of that name, or none (nothing is made).
    BranchPtr FindBranch(const std::string& name) const;
    bool HasBranch(const std::string& name) const { return _branches.count(name) > 0; }
    // Every registered branch except the root.
    std::vector<BranchPtr> GetBranches() const;
    // Leaves only the root registered.
    void ClearBranch();
    void Unregister(const std::string& name) { _branches.erase(name); }
    // No branches, no history, no root, no top branch.
    void Deinit();

    bool IsEmptyOpenedView() const { return !TopBranch || TopBranch->IsEmpty(); }
    ViewDescriptionPtr TopEntry() const { return TopBranch ? TopBranch->Top() : nullptr; }
    // The top view's name, or "None".
    std::string GetTopViewName() const;
    const std::string* TopOfHistory() const {
        return BranchHistory.empty() ? nullptr : &BranchHistory.back();
    }
    void TryRemoveBranchHistory(const std::string& name);

    // Pops the top entry of the top branch. A branch left empty leaves the history and the registry,
    // and the branch named next in the history comes on top. Returns (popped, new top entry or none).
    std::pair<ViewDescriptionPtr, ViewDescriptionPtr> PopFromTopBranch();

    // The branches of the history from the most recent down that are still registered, each once.
    std::vector<BranchPtr> BranchesInHistoryOrder() const;
    // Registered branch names, alphabetical.
    std::vector<std::string> BranchNames() const;

private:
    std::map<std::string, BranchPtr> _branches;
};

}  // namespace VorbelGames::Navigation
