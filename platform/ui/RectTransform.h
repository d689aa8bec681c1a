#pragma once
// The placement of a node inside its parent's rectangle: anchors, pivot, anchored position, size
// delta, scale and a rotation about z. Nothing is cached: every query computes from the fields, so
// a tween or a layout group can write the public fields directly and the next query sees them.
//
// World space is screen pixels with the origin at the bottom-left corner and y pointing up (the
// front ends convert from their window's coordinates). A root node that carries a Canvas fills the
// screen; a root node without one is placed in an empty rectangle at the origin.
#include <array>
#include <optional>

#include "platform/core/Math.h"
#include "platform/ui/Affine2D.h"

namespace platform {

class Node;

class RectTransform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    explicit RectTransform(Node& node) : _node(&node) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector3 localScale{1, 1, 1};
    Vector3 localEulerAngles{0, 0, 0};  // only z turns a node; x and y are kept for tweens

    Node& GetNode() const { return *_node; }

    // The node's own rectangle in its local space, relative to its pivot.
    Rect rect() const;
    Vector2 size() const {
        const Rect r = rect();
        return {r.width, r.height};
    }
    Affine2D LocalToParentMatrix() const;
    Affine2D LocalToWorldMatrix() const;
    // None when some scale on the way is zero.
    std::optional<Affine2D> WorldToLocalMatrix() const;

    // Bottom-left, top-left, top-right, bottom-right, as engines order them.
    std::array<Vector2, 4> GetLocalCorners() const;
    std::array<Vector2, 4> GetWorldCorners() const;

    // The pivot in world space.
    Vector2 position() const;
    void SetPosition(Vector2 world);
    // The pivot in the parent's local space (relative to the parent's pivot).
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 local);

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors (0,0)-(1,1), zero size delta and position: the node fills its parent.
    void Stretch();

    bool ContainsScreenPoint(Vector2 screenPoint) const;
    std::optional<Vector2> ScreenPointToLocal(Vector2 screenPoint) const;

    // Placement inside a parent rectangle: the node's rect and its local-to-parent matrix. Whole-tree
    // passes (hit test, rendering, layout) use it top down instead of the walking queries above.
    struct Placement {
        Rect rect;
        Affine2D localToParent;
    };
    Placement PlaceIn(const Rect& parentRect) const;
    // Only the rect of PlaceIn.
    Rect RectIn(const Rect& parentRect) const;
    // The placement of this node given its actual parent (or the screen for a root canvas).
    Placement ComputePlacement() const;
    // The anchor reference point in the parent's rectangle (where a zero anchored position puts the pivot).
    Vector2 AnchorReference(const Rect& parentRect) const;

private:
    Rect ParentRect() const;
    // LocalToWorldMatrix, and the node's rect found on the way (the same as rect()).
    Affine2D LocalToWorldMatrix(Rect& ownRect) const;
    Node* _node;
};

}  // namespace platform
