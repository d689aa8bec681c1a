#pragma once
// Canvas groups fade and gate whole subtrees: alpha multiplies down the tree, interactable and
// blocksRaycasts are and-ed, and a group with ignoreParentGroups starts afresh.
#include <cstdint>
#include <vector>

#include "platform/ui/Node.h"

namespace platform {

class CanvasGroup : public Component {
public:
    CanvasGroup() { MarkKind(kCanvasGroup); }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether what the groups on this thread say about interaction (which groups are live, their
    // interactable and ignoreParentGroups) may have changed since the last call; true on the first
    // call. The selectables' per-frame check asks it instead of resolving every selectable.
    static bool TakeInteractionChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The fields are public and written directly, so a change shows only by comparison.
    bool _seenInteractable = true;
    bool _seenIgnoreParentGroups = false;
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
