#pragma once
// Layout groups place their children in the layout pass (FramePhase::Layout), parents before
// children, so a child group sees its rect already placed. A LayoutElement can take a child out of
// its parent's layout or state preferred sizes.
#include <vector>

#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace platform {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutElement : public Component {
public:
    LayoutElement() { MarkKind(kLayoutElement); }

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void SetLayout() = 0;
    // The active children that take part in layout, in order.
    std::vector<Node*> RectChildren() const;

    // Lays out every enabled group on this thread, shallowest first.
    static void RebuildAll();
    // Lays out the groups in `root`'s subtree now (code that needs positions at once).
    static void ForceRebuildLayoutImmediate(Node& root);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Puts a child's rect along one axis, measured from the parent's top-left corner inward.
    void SetChildAlongAxis(Node& child, int axis, float pos, float size) const;
    // Where content of `requiredSpace` (padding excluded) starts along an axis for the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
};

}  // namespace platform
