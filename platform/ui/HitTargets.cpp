#include "platform/ui/HitTargets.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Node.h"

namespace platform {

namespace {

bool Inside(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Only raycast targets can be hit; a change of the flag builds the table again.
bool IsTarget(const Component& component) {
    return component.IsKind(Component::kGraphic) && component.isActiveAndEnabled() &&
           static_cast<const Graphic&>(component).raycastTarget;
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

    void VisitRoot(Canvas& root) { Visit(root.GetNode(), NO_SLOT, 0, NewBucket(root)); }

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

    void Visit(Node& node, uint32_t parentSlot, uint32_t depth, uint32_t bucket) {
        const uint32_t slot = _targets.NewSlot(node, parentSlot);
        _targets._nodes.push_back({&node, slot, depth, bucket, node.HasCanvas()});
        Bucket& into = _targets._buckets[bucket];
        for (const auto& c : node.Components()) {
            Component& component = *c;
            if (IsTarget(component)) {
                into.items.push_back({static_cast<Graphic*>(&component), slot, into.canvas});
                ++_targets._placed[slot].items;
            }
            if (component.IsKind(Component::kRectMask)) _targets._placed[slot].mask = true;
        }
        for (const auto& childPtr : node.Children()) {
            Node& child = *childPtr;
            if (!child.activeInHierarchy()) continue;
            Canvas* nested = child.HasCanvas() ? draw_order::SortRootCanvasOn(child) : nullptr;
            Visit(child, slot, depth + 1, nested != nullptr ? NewBucket(*nested) : bucket);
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
    if (_raycastTargetChanges != Graphic::RaycastTargetChanges()) _built = false;
    if (_built && _treeVersion == Node::TreeVersion() && SortingUnchanged()) return;
    // A patch reads no canvas (a change that touches one fails it), so the sorting fields are
    // compared after it.
    if (_built && _treeVersion != Node::TreeVersion() && Patch() && SortingUnchanged()) return;
    Build();
}

void HitTargets::Build() {
    _nodes.clear();
    _slotsUsed = 0;
    _freeSlots.clear();
    _filter.reset();
    _sorting.clear();
    for (Canvas* canvas : Canvas::EnabledCanvases())
        _sorting.push_back({canvas, canvas->overrideSorting, canvas->sortingOrder});
    Builder builder(*this);
    for (Canvas* root : draw_order::RootCanvases()) builder.VisitRoot(*root);
    builder.Finish();
    _treeVersion = Node::TreeVersion();
    _raycastTargetChanges = Graphic::RaycastTargetChanges();
    _built = true;
    ++_builds;
}

bool HitTargets::Patch() {
    // Beyond a dozen changes, a build costs less than the searches and walks of a patch.
    if (!Node::TreeChangesSince(_treeVersion, _changes) || _changes.size() > MAX_PATCHED_CHANGES)
        return false;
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

uint32_t HitTargets::NewSlot(Node& node, uint32_t parentSlot) {
    Note(&node);
    // Slots of earlier tables are taken over in turn: nothing to allocate or clear.
    uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = _slotsUsed++;
        if (slot == _placed.size()) _placed.emplace_back();
    }
    // What a query reads before it places the node; the placement itself is worked out then.
    Placed& placed = _placed[slot];
    placed.node = &node;
    placed.parent = parentSlot;
    placed.items = 0;
    placed.mask = false;  // the caller notes a mask among the components
    placed.known = false;
    placed.inverseStamp = 0;
    placed.query = 0;
    return slot;
}

int32_t HitTargets::IndexOf(const Node* node) const {
    for (size_t k = 0; k < _nodes.size(); ++k)
        if (_nodes[k].node == node) return static_cast<int32_t>(k);
    return -1;
}

uint32_t HitTargets::SubtreeEnd(uint32_t index) const {
    const uint32_t depth = _nodes[index].depth;
    uint32_t end = index + 1;
    while (end < _nodes.size() && _nodes[end].depth > depth) ++end;
    return end;
}

void HitTargets::Remove(uint32_t first, uint32_t end) {
    for (uint32_t k = first; k < end; ++k) {
        _placed[_nodes[k].slot].node = nullptr;
        _freeSlots.push_back(_nodes[k].slot);
    }
    std::vector<Item>& items = _buckets[_nodes[first].bucket].items;
    std::erase_if(items, [&](const Item& item) { return _placed[item.slot].node == nullptr; });
    _nodes.erase(_nodes.begin() + first, _nodes.begin() + end);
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
        while (k < parentEnd && _nodes[k].node != sibling) k = SubtreeEnd(k);
        if (k < parentEnd) {
            at = SubtreeEnd(k);
            break;
        }
    }
    const uint32_t bucket = _nodes[parent].bucket;
    // The graphics go after those of the nearest node before it in the bucket that has any.
    std::vector<Item>& items = _buckets[bucket].items;
    size_t itemsAt = 0;
    for (uint32_t k = at; k-- > 0;) {
        const TreeNode& before = _nodes[k];
        if (before.bucket != bucket || _placed[before.slot].items == 0) continue;
        const auto last = std::find_if(items.rbegin(), items.rend(),
                                       [&](const Item& item) { return item.slot == before.slot; });
        itemsAt = static_cast<size_t>(items.rend() - last);
        break;
    }
    // The subtree, walked as a build would.
    Canvas* sortRoot = _buckets[bucket].canvas;
    _newNodes.clear();
    _newItems.clear();
    std::vector<Frame>& stack = _stack;
    stack.assign(1, {&node, _nodes[parent].slot, _nodes[parent].depth + 1});
    while (!stack.empty()) {
        const Frame frame = stack.back();
        stack.pop_back();
        if (frame.node->HasCanvas()) {
            for (const TreeNode& n : _newNodes) _freeSlots.push_back(n.slot);  // a build follows
            return false;
        }
        const uint32_t slot = NewSlot(*frame.node, frame.parentSlot);
        _newNodes.push_back({frame.node, slot, frame.depth, bucket, false});
        for (const auto& c : frame.node->Components()) {
            if (IsTarget(*c)) {
                _newItems.push_back({static_cast<Graphic*>(c.get()), slot, sortRoot});
                ++_placed[slot].items;
            }
            if (c->IsKind(Component::kRectMask)) _placed[slot].mask = true;
        }
        const auto& children = frame.node->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->activeInHierarchy()) stack.push_back({it->get(), slot, frame.depth + 1});
    }
    _nodes.insert(_nodes.begin() + at, _newNodes.begin(), _newNodes.end());
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(itemsAt), _newItems.begin(), _newItems.end());
    return true;
}

bool HitTargets::Inputs::operator==(const Inputs& other) const {
    uint32_t differ = 0;
    for (size_t k = 0; k < std::size(bits); ++k) differ |= bits[k] ^ other.bits[k];
    return differ == 0;
}

HitTargets::Inputs HitTargets::InputsOf(const RectTransform& t) {
    // The fields PlaceIn reads, as bits (a NaN equals itself, 0 and -0 differ).
    const auto b = [](float f) { return std::bit_cast<uint32_t>(f); };
    return {{b(t.anchorMin.x), b(t.anchorMin.y), b(t.anchorMax.x), b(t.anchorMax.y), b(t.pivot.x),
             b(t.pivot.y), b(t.anchoredPosition.x), b(t.anchoredPosition.y), b(t.sizeDelta.x),
             b(t.sizeDelta.y), b(t.localScale.x), b(t.localScale.y), b(t.localEulerAngles.z)}};
}

namespace {

template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
bool SameGroup(const GroupState& a, const GroupState& b) {
    return SameBits(a.alpha, b.alpha) && a.interactable == b.interactable &&
           a.blocksRaycasts == b.blocksRaycasts;
}
bool SameClip(const ScreenClip& a, const ScreenClip& b) {
    return a.has_value() == b.has_value() && (!a || SameBits(*a, *b));
}

}  // namespace

HitTargets::Placed& HitTargets::Place(uint32_t slot) {
    Placed& placed = _placed[slot];
    if (placed.query == _query) return placed;
    if (placed.parent == NO_SLOT)
        PlaceRoot(placed);
    else
        PlaceChild(placed, Place(placed.parent));
    placed.query = _query;
    return placed;
}

void HitTargets::PlaceRoot(Placed& placed) {
    // A root's placement is the screen's: worked out every query (a handful of roots), and
    // compared so that its subtree keeps its placements while it stays.
    const Node& node = *placed.node;
    const auto placement = node.Transform().ComputePlacement();
    const GroupState group = GroupsBelow({}, node);
    const ScreenClip clip = placed.mask
                                ? draw_order::WithNodeMask({}, node, placement.localToParent, placement.rect)
                                : ScreenClip{};
    if (placed.known && SameBits(placement.localToParent, placed.world) &&
        SameBits(placement.rect, placed.rect) && SameGroup(group, placed.group) &&
        SameClip(clip, placed.clip))
        return;
    placed.world = placement.localToParent;
    placed.rect = placement.rect;
    placed.group = group;
    placed.clip = clip;
    placed.known = true;
    placed.stamp = ++_stamps;
}

void HitTargets::PlaceChild(Placed& placed, const Placed& parent) {
    const Node& node = *placed.node;
    const Inputs inputs = InputsOf(node.Transform());
    if (placed.known && placed.parentStamp == parent.stamp && inputs == placed.inputs) {
        // The same matrix and rect; a group or a mask of the node's own may still have changed.
        if (!node.HasCanvasGroup() && !placed.mask) return;
        const GroupState group = GroupsBelow(parent.group, node);
        const ScreenClip clip = placed.mask
                                    ? draw_order::WithNodeMask(parent.clip, node, placed.world, placed.rect)
                                    : parent.clip;
        if (SameGroup(group, placed.group) && SameClip(clip, placed.clip)) return;
        placed.group = group;
        placed.clip = clip;
        placed.stamp = ++_stamps;
        return;
    }
    // The draw list's expressions, so the same bits.
    const auto placement = node.Transform().PlaceIn(parent.rect);
    placed.world = parent.world * placement.localToParent;
    placed.rect = placement.rect;
    placed.group = GroupsBelow(parent.group, node);
    placed.clip =
        placed.mask ? draw_order::WithNodeMask(parent.clip, node, placed.world, placed.rect) : parent.clip;
    placed.inputs = inputs;
    placed.parentStamp = parent.stamp;
    placed.known = true;
    placed.stamp = ++_stamps;
}

std::optional<HitTargets::Hit> HitTargets::FirstHit(Vector2 screenPoint) {
    Update();
    if (++_query == 0 || _stamps > UINT32_MAX - (1u << 20)) {  // a counter about to wrap: place afresh
        for (Placed& p : _placed) {
            p.query = 0;
            p.known = false;
            p.inverseStamp = 0;
        }
        _query = 1;
        _stamps = 0;
    }
    for (auto bucket = _bucketOrder.rbegin(); bucket != _bucketOrder.rend(); ++bucket) {
        const std::vector<Item>& items = _buckets[*bucket].items;
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const Item& item = *it;
            Placed& placed = Place(item.slot);
            if (!placed.group.blocksRaycasts || !draw_order::PassesClip(placed.clip, screenPoint)) continue;
            if (placed.inverseStamp != placed.stamp) {
                placed.inverse = placed.world.Inverse();
                placed.inverseStamp = placed.stamp;
            }
            if (!placed.inverse) continue;  // collapsed to nothing (a zero scale)
            const Vector2 local = placed.inverse->Apply(screenPoint);
            if (!Inside(placed.rect, local) || !item.graphic->Raycast(local)) continue;
            return Hit{item.graphic, placed.node, item.sortRoot->sortingOrder};
        }
    }
    return std::nullopt;
}

}  // namespace platform
