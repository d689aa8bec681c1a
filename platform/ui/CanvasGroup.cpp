#include "platform/ui/CanvasGroup.h"

#include <vector>

namespace platform {

GroupState GroupState::Combine(const CanvasGroup& group) const {
    if (group.ignoreParentGroups) return {group.alpha, group.interactable, group.blocksRaycasts};
    return {alpha * group.alpha, interactable && group.interactable, blocksRaycasts && group.blocksRaycasts};
}

GroupState GroupState::Resolve(const Node& node) {
    // Collect upwards until a group that ignores its parents, then combine top down.
    std::vector<const CanvasGroup*> groups;
    for (const Node* n = &node; n; n = n->Parent()) {
        bool stop = false;
        for (auto* g : n->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            groups.push_back(g);
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    GroupState state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = state.Combine(**it);
    return state;
}

}  // namespace platform
