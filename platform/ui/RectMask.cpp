/*
 * Counts the active masks per thread and turns them into screen clips. A walk going down the tree
 * hands its current clip to WithNodeMask at a node, and PassesClip tests a point against the
 * result. While the count is zero, WithNodeMask returns the clip unchanged without looking through
 * the node's components.
 */
#include "platform/ui/RectMask.h"

#include <algorithm>

namespace platform {

namespace {
// Not a thread service: it follows the masks' own OnEnable and OnDisable, which always pair up.
thread_local int t_activeMasks = 0;
}  // namespace

bool RectMask::AnyActive() {
    return t_activeMasks > 0;
}

void RectMask::OnEnable() {
    ++t_activeMasks;
}

void RectMask::OnDisable() {
    --t_activeMasks;
}

}  // namespace platform

namespace platform::draw_order {

namespace {

bool HasEnabledMask(const Node& node) {
    for (const auto& c : node.Components())
        if (c->IsKind(Component::kRectMask) && c->enabled()) return true;
    return false;
}

// Takes the extremes over all four corners, as rotation can make any of them outermost: a 2x2
// square turned 45 degrees gets a box about 2.83 wide.
Rect BoundsOf(const Affine2D& world, const Rect& rect) {
    const Vector2 corners[4] = {world.Apply({rect.x, rect.y}), world.Apply({rect.x + rect.width, rect.y}),
                                world.Apply({rect.x, rect.y + rect.height}),
                                world.Apply({rect.x + rect.width, rect.y + rect.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Disjoint spans 0..10 and 20..30 give x0 = 20 and x1 = 10, so the width of -10 becomes 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

ScreenClip WithNodeMask(const ScreenClip& clip, const Node& node, const Affine2D& world, const Rect& rect) {
    if (!RectMask::AnyActive() || !HasEnabledMask(node)) return clip;
    const Rect own = BoundsOf(world, rect);
    return clip ? Intersect(*clip, own) : own;
}

bool PassesClip(const ScreenClip& clip, Vector2 p) {
    if (!clip) return true;
    const Rect& r = *clip;
    // Edges are inclusive, so without the size checks an empty clip would still accept a point
    // exactly at its corner.
    return r.width > 0 && r.height > 0 && p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y &&
           p.y <= r.y + r.height;
}

}  // namespace platform::draw_order
