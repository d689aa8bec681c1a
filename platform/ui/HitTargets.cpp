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

// A mask on the node, enabled or not (a change of its components patches the node again).
bool HasMask(const Node& node) {
    return std::any_of(node.Components().begin(), node.Components().end(),
                       [](const auto& c) { return c->IsKind(Component::kRectMask); });
}

// The draw list's group and mask steps, without the calls for the many nodes that have neither.
GroupState GroupsBelow(const GroupState& above, const Node& node) {
    return node.HasCanvasGroup() ? draw_order::WithNodeGroups(above, node) : above;
}

}  // namespace

// Walks the trees as the draw list's collector does, noting nodes and graphics instead of placing them.
// The items of a sort root go to its bucket; the buckets keep their storage from one build to the
// next, and the draw order is the buckets' in _bucketOrder, each back to front.
class HitTargets::Builder {
public:
    explicit Builder(HitTargets& targets) : _targets(targets) {}

    void VisitRoot(Canvas& root) { Visit(root.GetNode(), -1, NewBucket(root)); }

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
    uint32_t NewBucket(Canvas& sortRoot) {
        auto& buckets = _targets._buckets;
        if (_used == buckets.size()) buckets.emplace_back();
        buckets[_used].order = sortRoot.sortingOrder;
        buckets[_used].canvas = &sortRoot;
        buckets[_used].items.clear();
        return static_cast<uint32_t>(_used++);
    }

    void Visit(Node& node, int32_t parent, uint32_t bucket) {
        std::vector<TreeNode>& nodes = _targets._nodes;
        const auto index = static_cast<uint32_t>(nodes.size());
        nodes.push_back({&node, parent, bucket, node.HasCanvas(), HasMask(node)});
        _targets.Note(&node);
        Bucket& into = _targets._buckets[bucket];
        for (const auto& c : node.Components()) {
            Component& component = *c;
            if (component.IsKind(Component::kGraphic) && component.isActiveAndEnabled())
                into.items.push_back({static_cast<Graphic*>(&component), index, into.canvas});
        }
        for (const auto& childPtr : node.Children()) {
            Node& child = *childPtr;
            if (!child.activeInHierarchy()) continue;
            Canvas* nested = child.HasCanvas() ? draw_order::SortRootCanvasOn(child) : nullptr;
            Visit(child, static_cast<int32_t>(index), nested != nullptr ? NewBucket(*nested) : bucket);
        }
    }

    HitTargets& _targets;
    size_t _used = 0;
};

bool HitTargets::SortingUnchanged() const {
    // The set of enabled canvases is part of the tree's shape; their sorting fields are not.
    return std::all_of(_sorting.begin(), _sorting.end(), [](const Sorting& s) {
        return s.canvas->overrideSorting == s.overrideSorting && s.canvas->sortingOrder == s.sortingOrder;
    });
}

void HitTargets::Update() {
    if (_built && _treeVersion == Node::TreeVersion() && SortingUnchanged()) return;
    // A patch reads no canvas (a change that touches one fails it), so the sorting fields are
    // compared after it.
    if (_built && _treeVersion != Node::TreeVersion() && Patch() && SortingUnchanged()) return;
    Build();
}

void HitTargets::Build() {
    _nodes.clear();
    _dead = 0;
    _filter.reset();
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

bool HitTargets::Patch() {
    if (_dead > 512 && _dead > _nodes.size() / 2) return false;  // mostly left-overs: build afresh
    if (!Node::TreeChangesSince(_treeVersion, _changes)) return false;
    // Every changed node out of the table where it was, with its subtree: what is left is where it
    // was, unchanged. Then each one that is drawn now goes back in with its subtree as it is now,
    // unless an earlier one took it along.
    for (const Node::TreeChange& change : _changes)
        if (!RemoveSubtree(change.node)) return false;
    _inserted.clear();
    for (size_t k = 0; k < _changes.size(); ++k) {
        const Node::TreeChange& change = _changes[k];
        // A node destroyed later in the log may be freed memory by now: only its address counts.
        bool readable = !change.gone;
        for (size_t later = k + 1; readable && later < _changes.size(); ++later)
            readable = !(_changes[later].gone && _changes[later].node == change.node);
        if (readable && !InsertSubtree(const_cast<Node&>(*change.node))) return false;
    }
    if (_placed.size() < _nodes.size()) _placed.resize(_nodes.size());
    _treeVersion = Node::TreeVersion();
    ++_patches;
    return true;
}

bool HitTargets::RemoveSubtree(const Node* node) {
    const int32_t at = MayHold(node) ? IndexOf(node) : -1;
    if (at < 0) return true;
    const auto first = static_cast<uint32_t>(at);
    const uint32_t end = SubtreeEnd(first);
    // Canvases order whole trees: a change there takes a build.
    for (uint32_t k = first; k < end; ++k)
        if (_nodes[k].canvas) return false;
    Remove(first, end);
    return true;
}

bool HitTargets::InsertSubtree(Node& node) {
    if (node.HasCanvas()) return false;
    // Drawn when its parent is (a parent not drawn yet comes in with its own change, this node with it).
    if (!node.activeInHierarchy() || node.Parent() == nullptr) return true;
    // In already if a subtree put in before holds it (nothing else that changed is left in).
    for (const Node* n = &node; n != nullptr; n = n->Parent())
        if (std::find(_inserted.begin(), _inserted.end(), n) != _inserted.end()) return true;
    const int32_t parent = MayHold(node.Parent()) ? IndexOf(node.Parent()) : -1;
    if (parent < 0) return true;
    _inserted.push_back(&node);
    return Insert(node, static_cast<uint32_t>(parent));
}

size_t HitTargets::FilterBit(const Node* node) {
    const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(bits >> 52);
}

int32_t HitTargets::IndexOf(const Node* node) const {
    for (size_t k = 0; k < _nodes.size(); ++k)
        if (_nodes[k].node == node) return static_cast<int32_t>(k);
    return -1;
}

uint32_t HitTargets::SubtreeEnd(uint32_t index) const {
    // The nodes are in depth-first order: the subtree ends at the first node whose parent is
    // before it.
    uint32_t end = index + 1;
    while (end < _nodes.size() && _nodes[end].parent >= static_cast<int32_t>(index)) ++end;
    return end;
}

void HitTargets::Remove(uint32_t first, uint32_t end) {
    std::vector<Item>& items = _buckets[_nodes[first].bucket].items;
    std::erase_if(items, [&](const Item& item) { return item.node >= first && item.node < end; });
    // Left in place, named by nothing: their parents keep the subtrees around them contiguous,
    // and nothing else has to move. A build clears them out.
    for (uint32_t k = first; k < end; ++k) _nodes[k].node = nullptr;
    _dead += end - first;
}

bool HitTargets::Insert(Node& node, uint32_t parent) {
    // After the nearest earlier sibling that the table has, or first under the parent.
    uint32_t at = parent + 1;
    const auto& siblings = node.Parent()->Children();
    auto self =
        std::find_if(siblings.begin(), siblings.end(), [&](const NodePtr& n) { return n.get() == &node; });
    const uint32_t parentEnd = SubtreeEnd(parent);
    for (auto it = std::make_reverse_iterator(self); it != siblings.rend(); ++it) {
        if (!(*it)->activeInHierarchy()) continue;
        const Node* sibling = it->get();
        uint32_t k = parent + 1;
        const uint32_t end = parentEnd;
        while (k < end && _nodes[k].node != sibling) k = SubtreeEnd(k);
        if (k < end) {
            at = SubtreeEnd(k);
            break;
        }
    }
    // The subtree, walked as a build would, numbered from 0 (its top's parent is the parent's index).
    const uint32_t bucket = _nodes[parent].bucket;
    Canvas* sortRoot = _buckets[bucket].canvas;
    _newNodes.clear();
    _newItems.clear();
    std::vector<Frame>& stack = _stack;
    stack.assign(1, {&node, -1});
    while (!stack.empty()) {
        const Frame frame = stack.back();
        stack.pop_back();
        if (frame.node->HasCanvas()) return false;
        const auto index = static_cast<uint32_t>(_newNodes.size());
        _newNodes.push_back({frame.node, frame.parent, bucket, false, HasMask(*frame.node)});
        Note(frame.node);
        for (const auto& c : frame.node->Components())
            if (c->IsKind(Component::kGraphic) && c->isActiveAndEnabled())
                _newItems.push_back({static_cast<Graphic*>(c.get()), index, sortRoot});
        const auto& children = frame.node->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->activeInHierarchy()) stack.push_back({it->get(), static_cast<int32_t>(index)});
    }
    const auto count = static_cast<uint32_t>(_newNodes.size());
    // Any place between the earlier sibling and the next one that is in will do: a subtree taken
    // out there with as many nodes is taken over as it is (a pooled effect spawned again), and
    // nothing moves. Otherwise the nodes after it move up.
    uint32_t reuse = at;
    while (reuse < _nodes.size() && _nodes[reuse].node == nullptr &&
           _nodes[reuse].parent == static_cast<int32_t>(parent) && SubtreeEnd(reuse) - reuse != count)
        reuse = SubtreeEnd(reuse);
    const bool inPlace = reuse < _nodes.size() && _nodes[reuse].node == nullptr &&
                         _nodes[reuse].parent == static_cast<int32_t>(parent) &&
                         SubtreeEnd(reuse) - reuse == count;
    if (inPlace) {
        at = reuse;
        _dead -= count;
    }
    for (TreeNode& n : _newNodes)
        n.parent = n.parent < 0 ? static_cast<int32_t>(parent) : n.parent + static_cast<int32_t>(at);
    for (Item& item : _newItems) item.node += at;
    std::vector<Item>& items = _buckets[bucket].items;
    const auto itemsAt =
        std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.node >= at; }) -
        items.begin();
    if (inPlace) {
        std::copy(_newNodes.begin(), _newNodes.end(), _nodes.begin() + at);
    } else {
        for (size_t b : _bucketOrder)
            for (Item& item : _buckets[b].items)
                if (item.node >= at) item.node += count;
        for (TreeNode& n : _nodes)
            if (n.parent >= static_cast<int32_t>(at)) n.parent += static_cast<int32_t>(count);
        _nodes.insert(_nodes.begin() + at, _newNodes.begin(), _newNodes.end());
    }
    items.insert(items.begin() + itemsAt, _newItems.begin(), _newItems.end());
    return true;
}

const HitTargets::Placed& HitTargets::Place(uint32_t index) {
    Placed& placed = _placed[index];
    if (placed.query == _query) return placed;
    const TreeNode& tree = _nodes[index];
    if (tree.parent < 0) {
        const auto placement = tree.node->Transform().ComputePlacement();
        placed.world = placement.localToParent;
        placed.rect = placement.rect;
        placed.group = GroupsBelow({}, *tree.node);
        placed.clip =
            tree.mask ? draw_order::WithNodeMask({}, *tree.node, placed.world, placed.rect) : ScreenClip{};
    } else {
        const Placed& parent = Place(static_cast<uint32_t>(tree.parent));
        const auto placement = tree.node->Transform().PlaceIn(parent.rect);
        placed.world = parent.world * placement.localToParent;
        placed.rect = placement.rect;
        placed.group = GroupsBelow(parent.group, *tree.node);
        placed.clip = tree.mask ? draw_order::WithNodeMask(parent.clip, *tree.node, placed.world, placed.rect)
                                : parent.clip;
    }
    placed.query = _query;
    return placed;
}

std::optional<HitTargets::Hit> HitTargets::FirstHit(Vector2 screenPoint) {
    Update();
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
