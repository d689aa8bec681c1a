/*
 * Emits the node's rect as one quad in a single color, pairing each corner with the same corner of
 * uvRect.
 */
#include "platform/ui/RawImage.h"

namespace platform {

void RawImage::OnPopulateMesh(VertexHelper& vh) const {
    const Rect r = Transform().rect();
    const Rect& uv = uvRect;
    vh.AddQuad({{r.x, r.y}, color, {uv.x, uv.y}}, {{r.x, r.y + r.height}, color, {uv.x, uv.y + uv.height}},
               {{r.x + r.width, r.y + r.height}, color, {uv.x + uv.width, uv.y + uv.height}},
               {{r.x + r.width, r.y}, color, {uv.x + uv.width, uv.y}});
}

}  // namespace platform
