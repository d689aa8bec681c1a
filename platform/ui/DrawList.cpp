/*
 * Flattens the node trees into one list of graphics, back to front. Each root canvas opens a
 * bucket, and a depth-first visit hands the transform, rect, group state and clip down the tree
 * while it adds items to the current bucket. A canvas that overrides sorting opens a bucket of its
 * own. The buckets are then sorted by order and joined. Items hold raw pointers, so a list is good
 * only while its nodes and graphics live.
 */
#include "platform/ui/DrawList.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Node.h"

namespace platform {

namespace draw_order {

GroupState WithNodeGroups(GroupState state, const Node& node) {
    if (!node.HasCanvasGroup()) return state;
    for (const auto& c : node.Components())
        if (c->IsKind(Component::kCanvasGroup) && c->enabled())
            state = state.Combine(static_cast<const CanvasGroup&>(*c));
    return state;
}

Canvas* SortRootCanvasOn(const Node& node) {
    if (!node.HasCanvas()) return nullptr;
    for (const auto& c : node.Components()) {
        if (!c->IsKind(Component::kCanvas) || !c->isActiveAndEnabled()) continue;
        auto* canvas = static_cast<Canvas*>(c.get());
        // The first active canvas on the node decides: if it does not override sorting, a later
        // one on the same node is not asked.
        return canvas->overrideSorting ? canvas : nullptr;
    }
    return nullptr;
}

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::EnabledCanvases())
        if (c->isRootCanvas() && !c->GetNode().IsDestroyed()) roots.push_back(c);
    // The enabled list changes order when a canvas is switched off and on; the serial is fixed at
    // construction, so equal roots keep their places.
    std::sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->Serial() < b->Serial(); });
    return roots;
}

}  // namespace draw_order

namespace {

using draw_order::RootCanvases;
using draw_order::SortRootCanvasOn;
using draw_order::WithNodeGroups;

struct Bucket {
    Canvas* canvas;
    int order;
    std::vector<DrawItem> items;
};

class Collector {
public:
    std::vector<Bucket> buckets;

    void VisitRoot(Canvas& root) {
        Node& node = root.GetNode();
        const auto placement = node.Transform().ComputePlacement();
        buckets.push_back({&root, root.sortingOrder, {}});
        Visit(node, placement.localToParent, placement.rect, WithNodeGroups({}, node),
              draw_order::WithNodeMask({}, node, placement.localToParent, placement.rect), buckets.size() - 1,
              root);
    }

private:
    // `bucket` is an index because a nested sort root may grow `buckets` during the visit, which
    // would leave a reference dangling.
    void Visit(Node& node, const Affine2D& world, const Rect& rect, const GroupState& group,
               const ScreenClip& clip, size_t bucket, Canvas& sortRoot) {
        for (const auto& c : node.Components()) {
            if (!c->IsKind(Component::kGraphic) || !c->isActiveAndEnabled()) continue;
            auto* graphic = static_cast<Graphic*>(c.get());
            buckets[bucket].items.push_back(
                {graphic, &node, &sortRoot, sortRoot.sortingOrder, world, rect, group, clip});
        }
        for (const auto& childPtr : node.Children()) {
            Node& child = *childPtr;
            if (!child.activeInHierarchy()) continue;
            const auto placement = child.Transform().PlaceIn(rect);
            const Affine2D childWorld = world * placement.localToParent;
            const GroupState childGroup = WithNodeGroups(group, child);
            const ScreenClip childClip = draw_order::WithNodeMask(clip, child, childWorld, placement.rect);
            if (Canvas* nested = SortRootCanvasOn(child)) {
                // Only the draw order is separate here: the transform, groups and clip still come
                // from the nodes above.
                buckets.push_back({nested, nested->sortingOrder, {}});
                Visit(child, childWorld, placement.rect, childGroup, childClip, buckets.size() - 1, *nested);
            } else {
                Visit(child, childWorld, placement.rect, childGroup, childClip, bucket, sortRoot);
            }
        }
    }
};

std::vector<Bucket> CollectBuckets() {
    Collector collector;
    for (Canvas* root : RootCanvases()) collector.VisitRoot(*root);
    // Buckets are created in tree order, and the stable sort keeps that for ties: orders 0, 5, 0
    // come out as the first, the third, then the second.
    std::stable_sort(collector.buckets.begin(), collector.buckets.end(),
                     [](const Bucket& a, const Bucket& b) { return a.order < b.order; });
    return std::move(collector.buckets);
}

}  // namespace

void DrawList::Collect(std::vector<DrawItem>& out) {
    out.clear();
    for (auto& bucket : CollectBuckets()) out.insert(out.end(), bucket.items.begin(), bucket.items.end());
}

std::vector<DrawItem> DrawList::Collect() {
    std::vector<DrawItem> out;
    Collect(out);
    return out;
}

std::vector<Canvas*> DrawList::SortRoots() {
    std::vector<Canvas*> out;
    for (auto& bucket : CollectBuckets()) out.push_back(bucket.canvas);
    return out;
}

}  // namespace platform
