/*
 * Keeps the open views as named branches, each a stack whose last entry is the top view. Besides
 * the registered branches there is BranchHistory, where the current branch's name is expected
 * last, and TopBranch, the branch in use. PopFromTopBranch keeps the three in step when a branch
 * runs empty.
 */
#include "vorbel.navigation.runtime/NavigationTree.h"

#include <algorithm>

namespace VorbelGames::Navigation {

// --- branch ---

ViewDescriptionPtr NavigationBranch::PopEntry() {
    if (_entries.empty()) return nullptr;
    ViewDescriptionPtr top = _entries.back();
    _entries.pop_back();
    return top;
}

ViewDescriptionPtr NavigationBranch::Find(const std::string& viewName) const {
    // Searches from the top down, so of several entries with the same name the newest is found.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
        if ((*it)->Name == viewName) return *it;
    return nullptr;
}

std::vector<std::string> NavigationBranch::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : _entries) names.push_back(entry->Name);
    return names;
}

// --- tree ---

BranchPtr NavigationTree::GetBranch(const std::string& name) {
    // Looking up a missing name inserts an empty slot, which the next line fills. Use FindBranch
    // to look without creating.
    auto& slot = _branches[name];
    if (!slot) slot = std::make_shared<NavigationBranch>(name);
    return slot;
}

BranchPtr NavigationTree::FindBranch(const std::string& name) const {
    auto it = _branches.find(name);
    return it == _branches.end() ? nullptr : it->second;
}

std::vector<BranchPtr> NavigationTree::GetBranches() const {
    std::vector<BranchPtr> out;
    for (const auto& [name, branch] : _branches)
        if (branch != Root) out.push_back(branch);
    return out;
}

void NavigationTree::ClearBranch() {
    _branches.clear();
    // Root is registered again, so that GetBranch with its name returns it instead of making a
    // second branch.
    if (Root) _branches[Root->Name()] = Root;
}

void NavigationTree::Deinit() {
    _branches.clear();
    BranchHistory.clear();
    Root.reset();
    TopBranch.reset();
}

std::string NavigationTree::GetTopViewName() const {
    ViewDescriptionPtr top = TopEntry();
    return top ? top->Name : "None";
}

void NavigationTree::TryRemoveBranchHistory(const std::string& name) {
    // Removes only the oldest occurrence; a name may be in the history more than once.
    auto it = std::find(BranchHistory.begin(), BranchHistory.end(), name);
    if (it != BranchHistory.end()) BranchHistory.erase(it);
}

std::pair<ViewDescriptionPtr, ViewDescriptionPtr> NavigationTree::PopFromTopBranch() {
    if (!TopBranch) return {nullptr, nullptr};
    ViewDescriptionPtr popped = TopBranch->PopEntry();
    if (!TopBranch->IsEmpty()) return {popped, TopBranch->Top()};
    // The top branch is now empty. With history {Main, Shop} and Shop's only view popped, the
    // history becomes {Main}, Shop is unregistered and Main is the top branch again; the result is
    // Shop's view and Main's top entry.
    if (!BranchHistory.empty()) BranchHistory.pop_back();
    Unregister(TopBranch->Name());
    TopBranch = BranchHistory.empty() ? nullptr : FindBranch(BranchHistory.back());
    return {popped, TopBranch ? TopBranch->Top() : nullptr};
}

std::vector<BranchPtr> NavigationTree::BranchesInHistoryOrder() const {
    std::vector<BranchPtr> out;
    // Newest first, each branch once, skipping names no longer registered: {A, B, A} gives A, B.
    for (auto it = BranchHistory.rbegin(); it != BranchHistory.rend(); ++it) {
        BranchPtr branch = FindBranch(*it);
        if (branch && std::find(out.begin(), out.end(), branch) == out.end()) out.push_back(branch);
    }
    return out;
}

std::vector<std::string> NavigationTree::BranchNames() const {
    std::vector<std::string> names;
    for (const auto& [name, branch] : _branches) names.push_back(name);
    return names;
}

}  // namespace VorbelGames::Navigation
