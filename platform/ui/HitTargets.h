#pragma once
// The hit test's view of the screen: the front-most graphic at a screen point, the same answer as
// the first result of EventSystem::RaycastAll over a fresh draw list, without collecting one for
// every pointer event.
//
// The table keeps the shape of the drawn trees (the nodes in draw order with their depths, the
// raycast targets of each) while Node::TreeVersion(), Graphic::RaycastTargetChanges() and every
// enabled canvas's sorting fields stay as they were. When the tree's version moves, the table is
// patched from Node::TreeChangesSince: each changed node's subtree is taken out where the table
// had it and walked again where it is now (a pooled effect spawned or parked, a node shown or
// hidden); it is built again whole when a change touches a canvas or the log no longer reaches
// back. Everything else is read at the query: transforms (placed top down along each candidate's
// ancestors, with the draw list's arithmetic, so the matrices are the same to the bit), canvas
// groups, masks and the graphic's own test.
#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"
#include "platform/ui/RectMask.h"

namespace platform {

class Canvas;
class Graphic;

class HitTargets {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        Node* node = nullptr;
        int sortingOrder = 0;  // of the canvas the graphic draws at
    };

    std::optional<Hit> FirstHit(Vector2 screenPoint);
    // Times the table was built again, and patched instead (a changed tree); for tests and benchmarks.
    uint64_t Builds() const { return _builds; }
    uint64_t Patches() const { return _patches; }

private:
    class Builder;
    static constexpr uint32_t NO_SLOT = UINT32_MAX;
    static constexpr size_t MAX_PATCHED_CHANGES = 12;
    // The nodes in draw order. A node's subtree is the nodes after it that are deeper; its
    // graphics and placement are under its slot, which stays while the node is in the table, so a
    // patch moves nothing but the nodes after the place it changes.
    struct TreeNode {
        Node* node;
        uint32_t slot;
        uint32_t depth;
        uint32_t bucket;  // where the node's graphics are, in _buckets
        bool canvas;      // a canvas is on the node (enabled or not): a patch here builds again
    };
    struct Item {
        Graphic* graphic;
        uint32_t slot;
        Canvas* sortRoot;
    };
    struct Sorting {
        Canvas* canvas;
        bool overrideSorting;
        int sortingOrder;
    };
    // The fields of a node's transform that its placement is worked out from, besides its
    // parent's placement; compared bit for bit.
    struct Inputs {
        uint32_t bits[13];
        bool operator==(const Inputs& other) const;
    };
    // A node's placement, kept from one query to the next: worked out again only when its inputs
    // or its parent's placement changed (`stamp` moves whenever the placement does), so the
    // answer's matrices are still the draw list's.
    struct Placed {
        // What a build or a patch sets, together at the front.
        Node* node = nullptr;  // null while the slot is free
        uint32_t parent = NO_SLOT;
        uint32_t items = 0;         // graphics of the node in its bucket
        uint32_t query = 0;         // the query that last checked it
        uint32_t inverseStamp = 0;  // the stamp `inverse` was worked out at
        bool mask = false;          // a mask is on the node (enabled or not)
        bool known = false;         // placed at least once
        uint32_t parentStamp = 0;
        uint32_t stamp = 0;
        Affine2D world;
        Rect rect;
        GroupState group;
        ScreenClip clip;
        Inputs inputs;  // read only once known
        std::optional<Affine2D> inverse;
    };

    bool SortingUnchanged() const;
    void Update();
    void Build();
    // The table after the changes since it was last current; false when only a build will do.
    bool Patch();
    bool RemoveSubtree(const Node* node);
    bool InsertSubtree(Node& node);
    void Remove(uint32_t first, uint32_t end);
    bool Insert(Node& node, uint32_t parent);
    uint32_t NewSlot(Node& node, uint32_t parentSlot);
    int32_t IndexOf(const Node* node) const;
    // A filter of the nodes the table may hold, so that most nodes it does not hold are not searched for.
    static size_t FilterBit(const Node* node);
    bool MayHold(const Node* node) const { return _filter[FilterBit(node)]; }
    void Note(const Node* node) { _filter[FilterBit(node)] = true; }
    uint32_t SubtreeEnd(uint32_t index) const;
    Placed& Place(uint32_t slot);
    static Inputs InputsOf(const RectTransform& transform);
    void PlaceRoot(Placed& placed);
    void PlaceChild(Placed& placed, const Placed& parent);

    std::vector<TreeNode> _nodes;
    std::vector<Sorting> _sorting;
    uint64_t _treeVersion = 0;
    uint64_t _raycastTargetChanges = 0;
    bool _built = false;
    uint64_t _builds = 0;
    uint64_t _patches = 0;
    std::bitset<4096> _filter;               // set for every node added since the last build
    std::vector<Node::TreeChange> _changes;  // scratch for Patch
    std::vector<const Node*> _inserted;      // the subtrees the patch under way put in
    std::vector<TreeNode> _newNodes;         // scratch for Insert
    std::vector<Item> _newItems;
    struct Frame {
        Node* node;
        uint32_t parentSlot;
        uint32_t depth;
    };
    std::vector<Frame> _stack;
    struct Bucket {
        int order = 0;
        Canvas* canvas = nullptr;  // its sort root
        std::vector<Item> items;
    };
    std::deque<Bucket> _buckets;       // a sort root's items each, back to front; only the used ones
    std::vector<size_t> _bucketOrder;  // the used buckets in draw order, back to front
    std::vector<Placed> _placed;       // by slot
    std::vector<uint32_t> _freeSlots;  // below _slotsUsed
    uint32_t _slotsUsed = 0;           // slots of _placed the table has handed out since its build
    uint32_t _query = 0;
    uint32_t _stamps = 0;
};

}  // namespace platform
