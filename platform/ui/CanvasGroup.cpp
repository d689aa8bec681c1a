#include "platform/ui/CanvasGroup.h"

#include <utility>

#include "platform/core/ThreadServices.h"

namespace platform {

namespace {

thread_local bool t_interactionChanged = true;

// The groups of one node combined onto `state`, last component first (the order a walk that
// collects upwards and combines downwards gives).
GroupState CombineNode(GroupState state, const Node& node) {
    const auto& components = node.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        const Component& c = **it;
        if (c.IsKind(Component::kCanvasGroup) && c.enabled())
            state = state.Combine(static_cast<const CanvasGroup&>(c));
    }
    return state;
}

bool IgnoresParents(const Node& node) {
    for (const auto& c : node.Components())
        if (c->IsKind(Component::kCanvasGroup) && c->enabled() &&
            static_cast<const CanvasGroup&>(*c).ignoreParentGroups)
            return true;
    return false;
}

GroupState ResolveFrom(const Node& node) {
    if (!node.HasCanvasGroup()) return node.Parent() ? ResolveFrom(*node.Parent()) : GroupState{};
    const GroupState above =
        !IgnoresParents(node) && node.Parent() ? ResolveFrom(*node.Parent()) : GroupState{};
    return CombineNode(above, node);
}

}  // namespace

// A group that starts or stops counting changes the groups above its subtree. (Enabling or
// disabling a group on an inactive node reports a change nobody needed: harmless.)
void CanvasGroup::OnEnable() {
    t_interactionChanged = true;
}

void CanvasGroup::OnDisable() {
    t_interactionChanged = true;
}

void CanvasGroup::NoteInteractionChange() {
    t_interactionChanged = true;
}

bool CanvasGroup::TakeInteractionChanged() {
    return std::exchange(t_interactionChanged, false);
}

GroupState GroupState::Combine(const CanvasGroup& group) const {
    if (group.ignoreParentGroups) return {group.alpha, group.interactable, group.blocksRaycasts};
    return {alpha * group.alpha, interactable && group.interactable, blocksRaycasts && group.blocksRaycasts};
}

GroupState GroupState::Resolve(const Node& node) {
    // Top down from the nearest group that ignores its parents (or the root), as the groups stack.
    return ResolveFrom(node);
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Nodes, "platform.CanvasGroup",
                                              [] { t_interactionChanged = true; }};
}  // namespace

}  // namespace platform
