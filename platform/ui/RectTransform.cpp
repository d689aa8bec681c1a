/*
 * Works out where a UI node sits from its anchor fields, on demand, and converts points between
 * screen and local space. RectIn, PlaceIn and AnchorReference do the arithmetic for one node and
 * need only the parent's rect. rect() and LocalToWorldMatrix() collect the ancestors into a Chain,
 * then derive rects from its top down to the node; corners, pivot positions and point conversions
 * build on those two. The setters work backwards from the wanted result to anchoredPosition or
 * sizeDelta, using the parent's rect as it is at the call.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Node.h"

namespace platform {

namespace {

// A root canvas covers the screen wherever it sits in the tree, as screen-space canvases do.
const Canvas* RootCanvasOf(const Node& node) {
    if (!node.HasCanvas()) return nullptr;
    // A disabled canvas, or one that is not a root, yields null, so its node is laid out by its
    // anchors like a plain one.
    const Canvas* canvas = Canvas::FirstOn(node);
    return canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas() ? canvas : nullptr;
}

Rect RootRect(const Canvas& canvas) {
    // The rect is centred on the local origin: a root size of 1080 × 1920 gives x -540 and y -960.
    // The node's own pivot and anchors play no part.
    const Vector2 sz = canvas.RootSize();
    return Rect{-sz.x / 2, -sz.y / 2, sz.x, sz.y};
}

// The nodes from `node` up to the first root canvas (inclusive) or the tree's root, bottom first:
// the chain a world query walks. Short chains stay on the stack.
class Chain {
public:
    explicit Chain(const Node& node) {
        for (const Node* n = &node; n; n = n->Parent()) {
            // The 33rd node moves the whole chain into the vector, so operator[] can pick one
            // container by size alone and the indices stay the same.
            if (_size == SMALL && _large.empty()) _large.assign(_small.begin(), _small.end());
            if (_size < SMALL)
                _small[_size] = n;
            else
                _large.push_back(n);
            ++_size;
            // Tested after the node is stored, so the root canvas itself is in the chain. The
            // starting node is stored in any case, so size() is at least 1 and callers may
            // subtract 1.
            if (RootCanvasOf(*n)) break;
        }
    }
    size_t size() const { return _size; }
    const Node& operator[](size_t i) const { return *(_size <= SMALL ? _small[i] : _large[i]); }

private:
    static constexpr size_t SMALL = 32;
    std::array<const Node*, SMALL> _small{};
    std::vector<const Node*> _large;
    size_t _size = 0;
};

}  // namespace

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // The same arithmetic as PlaceIn, without the matrix.
    const Vector2 aMin{parentRect.x + parentRect.width * anchorMin.x,
                       parentRect.y + parentRect.height * anchorMin.y};
    const Vector2 aMax{parentRect.x + parentRect.width * anchorMax.x,
                       parentRect.y + parentRect.height * anchorMax.y};
    // sizeDelta adds to the span between the anchors. In a parent 400 wide, anchors 0 to 1 and a
    // delta of -20 give 380; with both anchors at 0.5 the span is 0 and the delta is the size
    // itself.
    const Vector2 sz = aMax - aMin + sizeDelta;
    // The local origin is the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
    return Rect{-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 aMin{parentRect.x + parentRect.width * anchorMin.x,
                       parentRect.y + parentRect.height * anchorMin.y};
    const Vector2 aMax{parentRect.x + parentRect.width * anchorMax.x,
                       parentRect.y + parentRect.height * anchorMax.y};
    // The pivot picks a point between the two anchors: in a parent with x -200 and width 400,
    // anchors 0 to 1 with pivot 0.25 give -200 + 400 * 0.25 = -100.
    return aMin + (aMax - aMin).Scale(pivot);
}

RectTransform::Placement RectTransform::PlaceIn(const Rect& parentRect) const {
    const Vector2 aMin{parentRect.x + parentRect.width * anchorMin.x,
                       parentRect.y + parentRect.height * anchorMin.y};
    const Vector2 aMax{parentRect.x + parentRect.width * anchorMax.x,
                       parentRect.y + parentRect.height * anchorMax.y};
    const Vector2 sz = aMax - aMin + sizeDelta;
    // The pivot in the parent's space. It is also the local origin, so it serves as the
    // translation, and rotation and scale act about it; p.rect stays unscaled.
    const Vector2 pivotPos = aMin + (aMax - aMin).Scale(pivot) + anchoredPosition;
    Placement p;
    p.rect = Rect{-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
    p.localToParent = Affine2D::TRS(pivotPos, localEulerAngles.z, localScale.xy());
    return p;
}

RectTransform::Placement RectTransform::ComputePlacement() const {
    // For a root canvas the matrix leads straight to screen pixels, so LocalToParentMatrix()
    // returns that too, whatever parent the node has.
    if (const Canvas* canvas = RootCanvasOf(*_node)) return {RootRect(*canvas), canvas->RootLocalToWorld()};
    return PlaceIn(ParentRect());
}

Rect RectTransform::ParentRect() const {
    const Node* parent = _node->Parent();
    return parent ? parent->Transform().rect() : Rect{};
}

Rect RectTransform::rect() const {
    // Top down along the chain to the root canvas (or the root, placed in an empty rectangle).
    const Chain chain(*_node);
    const size_t top = chain.size() - 1;
    const Canvas* canvas = RootCanvasOf(chain[top]);
    Rect r = canvas ? RootRect(*canvas) : chain[top].Transform().RectIn(Rect{});
    // Visits top - 1 down to 0 and does nothing when the node is itself the top, without wrapping
    // the unsigned index.
    for (size_t i = top; i-- > 0;) r = chain[i].Transform().RectIn(r);
    return r;
}

Affine2D RectTransform::LocalToParentMatrix() const {
    return ComputePlacement().localToParent;
}

Affine2D RectTransform::LocalToWorldMatrix() const {
    Rect ownRect;
    return LocalToWorldMatrix(ownRect);
}

Affine2D RectTransform::LocalToWorldMatrix(Rect& ownRect) const {
    // Each node's local-to-parent matrix, multiplied in from the bottom up (its placement is in its
    // parent's rect, so the rects are found top down first). A root canvas's placement is already
    // in screen pixels.
    const Chain chain(*_node);
    const size_t top = chain.size() - 1;
    std::array<Rect, 32> smallRects;
    std::vector<Rect> largeRects;
    Rect* parentRects = smallRects.data();  // [i]: the rect of chain[i]'s parent
    // parentRects must point at an array that holds the whole chain, since the loops below index
    // it up to top.
    if (chain.size() > smallRects.size()) {
        largeRects.resize(chain.size());
        parentRects = largeRects.data();
    }
    const Canvas* canvas = RootCanvasOf(chain[top]);
    const Node* above = chain[top].Parent();
    parentRects[top] = canvas || !above ? Rect{} : above->Transform().rect();
    Rect r = canvas ? RootRect(*canvas) : chain[top].Transform().RectIn(parentRects[top]);
    for (size_t i = top; i-- > 0;) {
        // Stored before r is replaced: here r is still the rect of chain[i + 1], the parent of
        // chain[i].
        parentRects[i] = r;
        r = chain[i].Transform().RectIn(r);
    }
    Affine2D m;
    for (size_t i = 0; i <= top; ++i) {
        const Affine2D local = i == top && canvas
                                   ? canvas->RootLocalToWorld()
                                   : chain[i].Transform().PlaceIn(parentRects[i]).localToParent;
        // Multiplying on the left applies the parent's matrix after the child's: for A under B
        // under C the result is C * B * A.
        m = local * m;
    }
    ownRect = r;
    return m;
}

std::optional<Affine2D> RectTransform::WorldToLocalMatrix() const {
    return LocalToWorldMatrix().Inverse();
}

std::array<Vector2, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector2{r.x, r.y}, Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y + r.height},
            Vector2{r.x + r.width, r.y}};
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Rect r;
    const Affine2D m = LocalToWorldMatrix(r);  // one walk for both
    std::array<Vector2, 4> corners{Vector2{r.x, r.y}, Vector2{r.x, r.y + r.height},
                                   Vector2{r.x + r.width, r.y + r.height}, Vector2{r.x + r.width, r.y}};
    // Each corner is mapped by itself, so a rotated node gives a tilted shape, not its bounding
    // box.
    for (auto& c : corners) c = m.Apply(c);
    return corners;
}

Vector2 RectTransform::position() const {
    return LocalToWorldMatrix().Apply({0, 0});
}

void RectTransform::SetPosition(Vector2 world) {
    const Node* parent = _node->Parent();
    Vector2 local = world;
    // A node without a parent takes the world point as its local one.
    if (parent) {
        auto inv = parent->Transform().WorldToLocalMatrix();
        if (!inv) return;  // a collapsed parent has no local point for it
        local = inv->Apply(world);
    }
    SetLocalPosition(Vector3(local));
}

Vector3 RectTransform::localPosition() const {
    const Vector2 p = AnchorReference(ParentRect()) + anchoredPosition;
    return {p.x, p.y, 0};
}

void RectTransform::SetLocalPosition(Vector3 local) {
    // Undoes localPosition(): with the reference at (-100, 0), a wanted point of (30, 0) gives an
    // anchoredPosition of (130, 0). z is dropped.
    anchoredPosition = local.xy() - AnchorReference(ParentRect());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float newSize) {
    const Rect parent = ParentRect();
    const int i = static_cast<int>(axis);
    const float parentSize = i == 0 ? parent.width : parent.height;
    const float anchorSpan = i == 0 ? (anchorMax.x - anchorMin.x) : (anchorMax.y - anchorMin.y);
    // RectIn solved for sizeDelta: in a parent 400 wide, anchors 0.25 to 0.75 span 200, so a new
    // size of 150 needs a delta of -50. If the parent is resized later, the node's size follows it
    // again.
    const float delta = newSize - parentSize * anchorSpan;
    if (i == 0)
        sizeDelta.x = delta;
    else
        sizeDelta.y = delta;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // Zero fits any pivot, because AnchorReference() already weights the span by it. Scale and
    // rotation are left as they are.
    anchoredPosition = {0, 0};
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screenPoint) const {
    auto inv = WorldToLocalMatrix();
    if (!inv) return std::nullopt;
    return inv->Apply(screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    auto local = ScreenPointToLocal(screenPoint);
    if (!local) return false;
    const Rect r = rect();
    // Compared in local space, so rotation and scale are already accounted for. All four edges
    // count as inside, so two nodes that share an edge both contain a point on it.
    return local->x >= r.x && local->x <= r.x + r.width && local->y >= r.y && local->y <= r.y + r.height;
}

}  // namespace platform
