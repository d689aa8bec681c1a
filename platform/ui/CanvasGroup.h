#pragma once
// Canvas groups fade and gate whole subtrees: alpha multiplies down the tree, interactable and
// blocksRaycasts are and-ed, and a group with ignoreParentGroups starts afresh.
#include "platform/ui/Node.h"

namespace platform {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// What the groups above (and on) a node add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The state below `group`, given the state above it.
    GroupState Combine(const CanvasGroup& group) const;
    // Walks up from `node` (inclusive); disabled groups count for nothing.
    static GroupState Resolve(const Node& node);
};

}  // namespace platform
