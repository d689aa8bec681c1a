#pragma once
// Canvas groups fade and gate whole subtrees: alpha multiplies down the tree, interactable and
// blocksRaycasts are and-ed, and a group with ignoreParentGroups starts afresh.
#include "platform/ui/Node.h"

namespace platform {

class CanvasGroup : public Component {
public:
    // A flag that behaves as a plain bool and notes every change, so what depends on it (the
    // selectables' states) hears of it without polling every group every frame.
    class InteractionFlag {
    public:
        InteractionFlag(bool value) : _value(value) {}  // NOLINT: stands in for a bool
        InteractionFlag(const InteractionFlag&) = default;
        InteractionFlag& operator=(bool value) {
            if (value != _value) {
                _value = value;
                NoteInteractionChange();
            }
            return *this;
        }
        InteractionFlag& operator=(const InteractionFlag& other) { return *this = other._value; }
        operator bool() const { return _value; }  // NOLINT: reads as a bool
        friend bool operator==(const InteractionFlag& a, bool b) { return a._value == b; }
        friend bool operator==(const InteractionFlag& a, const InteractionFlag& b) {
            return a._value == b._value;
        }

    private:
        bool _value;
    };

    CanvasGroup() { MarkKind(kCanvasGroup); }

    float alpha = 1;
    InteractionFlag interactable = true;
    bool blocksRaycasts = true;
    InteractionFlag ignoreParentGroups = false;

    // Whether what the groups on this thread say about interaction (which groups count, their
    // interactable and ignoreParentGroups) may have changed since the last call; true on the
    // first call. The selectables' per-frame check asks it instead of resolving every selectable.
    static bool TakeInteractionChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void NoteInteractionChange();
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
