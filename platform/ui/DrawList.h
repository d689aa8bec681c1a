#pragma once
// The graphics on screen in draw order, back to front: sort roots (root canvases and canvases that
// override sorting) by sorting order, ties in tree order; inside a sort root, depth first with a
// parent before its children. Inactive nodes, disabled components and destroyed nodes are left out.
// The renderer draws the list in order; the hit test walks it backwards.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"

namespace platform {

class Canvas;
class Graphic;
class Node;

struct DrawItem {
    Graphic* graphic = nullptr;
    Node* node = nullptr;
    Canvas* sortRoot = nullptr;  // the canvas whose order this item draws at
    int sortingOrder = 0;
    Affine2D localToWorld;  // node local space to screen pixels (y up)
    Rect rect;              // the node's rect in its local space
    GroupState group;       // canvas groups above and on the node
    ScreenClip clip;        // masks above and on the node (RectMask)
};

class DrawList {
public:
    // Everything drawn this frame, back to front.
    static std::vector<DrawItem> Collect();
    static void Collect(std::vector<DrawItem>& out);
    // The sort roots in draw order.
    static std::vector<Canvas*> SortRoots();
};

}  // namespace platform
