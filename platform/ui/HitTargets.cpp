#include "platform/ui/HitTargets.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Node.h"

namespace platform {

namespace {

bool Inside(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace

// Walks the trees as the draw list's collector does, noting nodes and graphics instead of placing them.
// The items of a sort root go to its bucket; the buckets keep their storage from one build to the
// next, and the draw order is the buckets' in _bucketOrder, each back to front.
class HitTargets::Builder {
public:
    explicit Builder(HitTargets& targets) : _targets(targets) {}

    void VisitRoot(Canvas& root) { Visit(root.GetNode(), -1, NewBucket(root.sortingOrder), root); }

    void Finish() {
        auto& buckets = _targets._buckets;
        std::vector<size_t>& order = _targets._bucketOrder;
        order.resize(_used);
        // A stable insertion sort: a handful of buckets, and no buffer to allocate per build.
        for (size_t k = 0; k < _used; ++k) {
            size_t at = k;
            for (; at > 0 && buckets[order[at - 1]].order > buckets[k].order; --at) order[at] = order[at - 1];
            order[at] = k;
        }
    }

private:
    // The deque keeps every bucket where it is while more are added.
    std::vector<Item>& NewBucket(int order) {
        auto& buckets = _targets._buckets;
        if (_used == buckets.size()) buckets.emplace_back();
        buckets[_used].order = order;
        buckets[_used].items.clear();
        return buckets[_used++].items;
    }

    void Visit(Node& node, int32_t parent, std::vector<Item>& items, Canvas& sortRoot) {
        std::vector<TreeNode>& nodes = _targets._nodes;
        const auto index = static_cast<uint32_t>(nodes.size());
        nodes.push_back({&node, parent});
        for (const auto& c : node.Components()) {
            Component& component = *c;
            if (component.IsKind(Component::kGraphic) && component.isActiveAndEnabled())
                items.push_back({static_cast<Graphic*>(&component), index, &sortRoot});
        }
        for (const auto& childPtr : node.Children()) {
            Node& child = *childPtr;
            if (!child.activeInHierarchy()) continue;
            Canvas* nested = child.HasCanvas() ? draw_order::SortRootCanvasOn(child) : nullptr;
            if (nested != nullptr)
                Visit(child, static_cast<int32_t>(index), NewBucket(nested->sortingOrder), *nested);
            else
                Visit(child, static_cast<int32_t>(index), items, sortRoot);
        }
    }

    HitTargets& _targets;
    size_t _used = 0;
};

bool HitTargets::IsCurrent() const {
    if (!_built || _treeVersion != Node::TreeVersion()) return false;
    // The set of enabled canvases is part of the tree's shape; their sorting fields are not.
    return std::all_of(_sorting.begin(), _sorting.end(), [](const Sorting& s) {
        return s.canvas->overrideSorting == s.overrideSorting && s.canvas->sortingOrder == s.sortingOrder;
    });
}

void HitTargets::Build() {
    _nodes.clear();
    _sorting.clear();
    for (Canvas* canvas : Canvas::EnabledCanvases())
        _sorting.push_back({canvas, canvas->overrideSorting, canvas->sortingOrder});
    Builder builder(*this);
    for (Canvas* root : draw_order::RootCanvases()) builder.VisitRoot(*root);
    builder.Finish();
    // Placements of the last table are older than the next query, whatever node they were.
    if (_placed.size() < _nodes.size()) _placed.resize(_nodes.size());
    _treeVersion = Node::TreeVersion();
    _built = true;
    ++_builds;
}

const HitTargets::Placed& HitTargets::Place(uint32_t index) {
    Placed& placed = _placed[index];
    if (placed.query == _query) return placed;
    const TreeNode& tree = _nodes[index];
    if (tree.parent < 0) {
        const auto placement = tree.node->Transform().ComputePlacement();
        placed.world = placement.localToParent;
        placed.rect = placement.rect;
        placed.group = draw_order::WithNodeGroups({}, *tree.node);
        placed.clip = draw_order::WithNodeMask({}, *tree.node, placed.world, placed.rect);
    } else {
        const Placed& parent = Place(static_cast<uint32_t>(tree.parent));
        const auto placement = tree.node->Transform().PlaceIn(parent.rect);
        placed.world = parent.world * placement.localToParent;
        placed.rect = placement.rect;
        placed.group = draw_order::WithNodeGroups(parent.group, *tree.node);
        placed.clip = draw_order::WithNodeMask(parent.clip, *tree.node, placed.world, placed.rect);
    }
    placed.query = _query;
    return placed;
}

std::optional<HitTargets::Hit> HitTargets::FirstHit(Vector2 screenPoint) {
    if (!IsCurrent()) Build();
    if (++_query == 0) {  // the counter wrapped: forget every placement
        for (Placed& p : _placed) p.query = 0;
        _query = 1;
    }
    for (auto bucket = _bucketOrder.rbegin(); bucket != _bucketOrder.rend(); ++bucket) {
        const std::vector<Item>& items = _buckets[*bucket].items;
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const Item& item = *it;
            if (!item.graphic->raycastTarget) continue;
            const Placed& placed = Place(item.node);
            if (!placed.group.blocksRaycasts || !draw_order::PassesClip(placed.clip, screenPoint)) continue;
            const auto inverse = placed.world.Inverse();
            if (!inverse) continue;  // collapsed to nothing (a zero scale)
            const Vector2 local = inverse->Apply(screenPoint);
            if (!Inside(placed.rect, local) || !item.graphic->Raycast(local)) continue;
            return Hit{item.graphic, _nodes[item.node].node, item.sortRoot->sortingOrder};
        }
    }
    return std::nullopt;
}

}  // namespace platform
