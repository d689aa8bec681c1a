#pragma once
// The rules of the draw order that the draw list and the hit test's target table share: which
// canvases start a tree, which nodes start a sort root of their own, and the canvas groups a node
// adds. See DrawList.h for the order itself.
#include <vector>

#include "platform/ui/CanvasGroup.h"

namespace platform {

class Canvas;
class Node;

namespace draw_order {

// The group state below `node`, given the state above it; disabled groups count for nothing.
GroupState WithNodeGroups(GroupState state, const Node& node);
// The canvas on `node` that sorts its subtree on its own, or null.
Canvas* SortRootCanvasOn(const Node& node);
// The enabled root canvases, oldest first: each starts a tree of the draw list.
std::vector<Canvas*> RootCanvases();

}  // namespace draw_order
}  // namespace platform
