#pragma once
// A rectangular mask: every graphic on its node and below is drawn only inside the node's rect,
// and a point outside that rect hits nothing under it. Masks inside masks intersect. The clip is
// the screen-aligned box around the node's rect (a rotated mask clips to its bounds), so the
// renderers can cut with a scissor rectangle.
#include <optional>

#include "platform/core/Math.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/Node.h"

namespace platform {

class RectMask : public Component {
public:
    RectMask() { MarkKind(kRectMask); }

    // Whether any mask on this thread is enabled on an active node: the tree walks skip the masks'
    // arithmetic while none is.
    static bool AnyActive();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A clip in screen pixels (origin bottom-left, y up); none: nothing clips.
using ScreenClip = std::optional<Rect>;

namespace draw_order {

// The clip below `node` given the clip above it: an enabled mask on the node intersects its rect,
// placed by `world`, with `clip`. An empty intersection stays a (zero-sized) clip.
ScreenClip WithNodeMask(const ScreenClip& clip, const Node& node, const Affine2D& world, const Rect& rect);
// Whether a screen point passes the clip (edges count, as in the hit test's rects).
bool PassesClip(const ScreenClip& clip, Vector2 point);

}  // namespace draw_order
}  // namespace platform
