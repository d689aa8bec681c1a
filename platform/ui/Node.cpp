#include "platform/ui/Node.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>

#include "platform/core/ThreadServices.h"

namespace platform {

namespace {

// Not a thread service: identities of live nodes; they need only be unique on the thread.
thread_local uint64_t t_nextNodeId = 1;
thread_local std::vector<WeakNode> t_pendingDestroys;
// Not a thread service: drained every frame; a reset must not skip the Start of a live node.
thread_local std::vector<std::weak_ptr<Component>> t_pendingStarts;
// Not a thread service: a change counter; only its changes are read.
thread_local uint64_t t_treeVersion = 1;

// The last changes of the drawn trees, a ring; a reader compares versions, and `floor` says how
// far back the ring still reaches.
constexpr size_t CHANGE_LOG_SIZE = 64;
struct ChangeLog {
    std::array<Node::TreeChange, CHANGE_LOG_SIZE> ring{};
    uint64_t count = 0;
    uint64_t floor = 0;  // changes up to this version may be lost
};
// Not a thread service: a log that only grows; readers keep their own place in it.
thread_local ChangeLog t_changes;

void LogChange(const Node* node, bool gone) {
    Node::TreeChange& slot = t_changes.ring[t_changes.count++ % CHANGE_LOG_SIZE];
    if (t_changes.count > CHANGE_LOG_SIZE) t_changes.floor = slot.version;
    slot = {t_treeVersion, node, gone};
}

// A change that no cache of the drawn trees' shape needs to hear of (a rename).
void TreeChanged() {
    ++t_treeVersion;
}
void TreeChanged(const Node* node, bool gone = false) {
    ++t_treeVersion;
    LogChange(node, gone);
}
// A change made by a walk that the node at its top has logged already; only a node with a canvas
// logs itself (a canvas below a tree that is not drawn starts a drawn tree of its own).
void CascadeChanged(const Node* node, bool gone) {
    ++t_treeVersion;
    if (node->HasCanvas()) LogChange(node, gone);
}

// Whether a canvas is on the node or above it: a tree without one is never drawn (templates being
// built, nodes parked in pools).
bool UnderCanvas(const Node* node) {
    for (; node; node = node->Parent())
        if (node->HasCanvas()) return true;
    return false;
}

// A change at a node inactive in the hierarchy, or out of every canvas, is one no walk of the
// drawn trees can see.
void TreeChangedAt(const Node* node) {
    if (node && node->activeInHierarchy() && UnderCanvas(node)) TreeChanged(node);
}
void CascadeChangedAt(const Node* node, bool gone) {
    if (node && node->activeInHierarchy() && UnderCanvas(node)) CascadeChanged(node, gone);
}

// A copy of a node's components or children that the walks iterate while hooks change the tree.
// It owns its elements as a vector copy would (and lets go of them in the same order, first to
// last), but short lists, the usual case, stay on the stack instead of the heap.
template <typename T>
class Snapshot {
public:
    explicit Snapshot(const std::vector<std::shared_ptr<T>>& list) : _size(list.size()) {
        if (_size <= SMALL)
            std::uninitialized_copy(list.begin(), list.end(), Small());
        else
            _large = list;
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot() {
        if (_size <= SMALL) std::destroy(Small(), Small() + _size);
    }
    std::shared_ptr<T>* begin() { return _size <= SMALL ? Small() : _large.data(); }
    std::shared_ptr<T>* end() { return begin() + _size; }

private:
    static constexpr size_t SMALL = 8;
    std::shared_ptr<T>* Small() { return std::launder(reinterpret_cast<std::shared_ptr<T>*>(_storage)); }

    size_t _size;
    alignas(std::shared_ptr<T>) unsigned char _storage[SMALL * sizeof(std::shared_ptr<T>)];
    std::vector<std::shared_ptr<T>> _large;
};

}  // namespace

// --- Component ---

RectTransform& Component::Transform() const {
    return _node->Transform();
}

NodePtr Component::GetNodePtr() const {
    return _node->shared_from_this();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    TreeChangedAt(_node);
    RefreshEnabled();
}

void Component::RefreshEnabled() {
    const bool should =
        _enabled && !_destroyed && _node && _node->activeInHierarchy() && !_node->IsDestroyed();
    if (should == _enableNotified) return;
    _enableNotified = should;
    CascadeChangedAt(_node, false);  // its callers log the change
    if (should && !_startQueued) {
        _startQueued = true;
        t_pendingStarts.push_back(weak_from_this());
    }
    if (should)
        OnEnable();
    else
        OnDisable();
}

void Component::RunPendingStarts() {
    // Asked every frame and nearly always empty: the runs are out of line, so that the test alone
    // pays no frame set-up.
    if (t_pendingStarts.empty()) return;
    []() __attribute__((noinline)) {
        while (!t_pendingStarts.empty()) {
            auto batch = std::move(t_pendingStarts);
            t_pendingStarts.clear();
            for (auto& weak : batch) {
                auto c = weak.lock();
                if (!c || c->_started) continue;
                if (!c->isActiveAndEnabled()) {
                    c->_startQueued = false;  // queued again when it is next enabled
                    continue;
                }
                c->_started = true;
                c->Start();
            }
        }
    }
    ();
}

void Component::RunDestroy() {
    if (_destroyed) return;
    CascadeChangedAt(_node, true);  // its callers log the change
    if (_enableNotified) {
        _enableNotified = false;
        OnDisable();
    }
    _destroyed = true;
    OnDestroy();
}

// --- Node ---

Node::Node(PrivateTag, std::string name) : _name(std::move(name)), _id(t_nextNodeId++), _rect(*this) {}

Node::~Node() {
    // The last owner let go without a Destroy: the hooks still run (registries must hear of it),
    // but shared_from_this is gone, so hooks must not ask for the node's shared handle.
    // Logged whether drawn or not: a reader must never read a node that has gone.
    if (activeInHierarchy() && UnderCanvas(this))
        TreeChanged(this, true);
    else
        LogChange(this, true);
    if (!_destroyed) {
        RunDisableHooks();
        _destroyed = true;
        Snapshot<Component> components(_components);
        for (auto& c : components) c->RunDestroy();
    }
    for (auto& child : _children) child->_parent = nullptr;
}

void Node::SetName(std::string name) {
    _name = std::move(name);
    if (activeInHierarchy() && UnderCanvas(this)) TreeChanged();  // not a change of what is drawn
}

NodePtr Node::Create(std::string name) {
    return std::make_shared<Node>(PrivateTag{}, std::move(name));
}

NodePtr Node::CreateChild(std::string name) {
    auto child = Create(std::move(name));
    child->SetParent(this);
    return child;
}

Node* Node::GetChild(size_t index) const {
    if (index >= _children.size())
        throw std::out_of_range("Node::GetChild: index out of range on " + GetPath());
    return _children[index].get();
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (_destroyed) throw std::logic_error("SetParent on destroyed node " + _name);
    if (parent == _parent) return;
    if (parent) {
        if (parent->_destroyed) throw std::logic_error("SetParent under destroyed node " + parent->_name);
        if (parent->IsChildOf(*this))
            throw std::invalid_argument("SetParent would make a cycle: " + parent->GetPath() + " is under " +
                                        GetPath());
    }
    const Vector2 worldPos = worldPositionStays ? _rect.position() : Vector2{};
    NodePtr self = shared_from_this();  // keeps this node alive while it changes hands
    // Seen where it was or where it goes: a change of the drawn trees.
    const bool wasSeen = _activeInHierarchy && UnderCanvas(this);
    if (_parent) _parent->DetachChild(this);
    _parent = parent;
    if (parent) {
        // Room for a few at the first child: trees are built a child at a time, and growing
        // the list by doubling from one cost a reallocation at every other child.
        if (parent->_children.capacity() == 0) parent->_children.reserve(4);
        parent->_children.push_back(self);
    }
    if (wasSeen || (_activeSelf && (!parent || parent->_activeInHierarchy) && UnderCanvas(this)))
        TreeChanged(this);
    if (worldPositionStays) _rect.SetPosition(worldPos);
    NotifyParentChanged();
    RefreshActive(true);
}

void Node::DetachChild(Node* child) {
    auto it = std::find_if(_children.begin(), _children.end(),
                           [child](const NodePtr& c) { return c.get() == child; });
    if (it != _children.end()) _children.erase(it);
}

int Node::GetSiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const int current = GetSiblingIndex();
    NodePtr self = siblings[static_cast<size_t>(current)];
    TreeChangedAt(this);
    siblings.erase(siblings.begin() + current);
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, std::move(self));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = this; n; n = n->_parent)
        if (n == &ancestor) return true;
    return false;
}

Node& Node::Root() {
    Node* n = this;
    while (n->_parent) n = n->_parent;
    return *n;
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& c : _children)
        if (c->_name == name) return c.get();
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) {
            current = current->FindChild(part);
            if (!current) return nullptr;
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(current);
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& c : _children) {
        if (c->_name == name) return c.get();
        if (Node* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string Node::GetPath() const {
    return _parent ? _parent->GetPath() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive(false);
}

void Node::RefreshActive(bool parentsChanged) {
    const bool now = _activeSelf && !_destroyed && (_parent ? _parent->_activeInHierarchy : true);
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // SetActive logs its node; a walk below a moved or activated node is the mover's change.
    if (UnderCanvas(this)) {
        if (parentsChanged)
            CascadeChanged(this, false);
        else
            TreeChanged(this);
    }
    // Snapshots: hooks may add or remove components and children.
    Snapshot<Component> components(_components);
    for (auto& c : components)
        if (c->_node == this) c->RefreshEnabled();
    if (_children.empty()) return;
    Snapshot<Node> children(_children);
    for (auto& child : children)
        if (child->_parent == this) child->RefreshActive(true);
}

void Node::NotifyParentChanged() {
    // Only listeners hear it (OnTransformParentChanged); a node without one is walked through
    // without copying its components.
    const bool listens = std::any_of(_components.begin(), _components.end(),
                                     [](const auto& c) { return c->IsKind(Component::kParentListener); });
    if (listens) {
        Snapshot<Component> components(_components);
        for (auto& c : components)
            if (!c->_destroyed && c->IsKind(Component::kParentListener)) c->OnTransformParentChanged();
    }
    if (_children.empty()) return;
    Snapshot<Node> children(_children);
    for (auto& child : children)
        if (child->_parent == this) child->NotifyParentChanged();
}

void Node::Attach(std::shared_ptr<Component> component) {
    if (_destroyed) throw std::logic_error("AddComponent on destroyed node " + _name);
    component->_node = this;
    TreeChangedAt(this);
    if (component->IsKind(Component::kCanvasGroup)) ++_canvasGroupCount;
    if (component->IsKind(Component::kCanvas)) ++_canvasCount;
    if (_components.capacity() == 0) _components.reserve(4);  // as the children, above
    _components.push_back(component);
    component->Awake();
    component->RefreshEnabled();
}

void Node::DestroyComponent(Component& component) {
    if (component._node != this)
        throw std::invalid_argument("DestroyComponent: the component is not on " + GetPath());
    auto keep = component.shared_from_this();
    component.RunDestroy();
    const size_t removed = std::erase_if(
        _components, [&component](const std::shared_ptr<Component>& c) { return c.get() == &component; });
    TreeChangedAt(this);
    if (removed != 0 && component.IsKind(Component::kCanvasGroup)) --_canvasGroupCount;
    if (removed != 0 && component.IsKind(Component::kCanvas)) --_canvasCount;
}

void Node::Destroy() {
    if (_destroyed || _destroyPending) return;
    _destroyPending = true;
    t_pendingDestroys.push_back(weak_from_this());
}

void Node::RunDisableHooks() {
    // Copies only where a hook runs: an inactive node's components have nothing to hear.
    if (std::any_of(_components.begin(), _components.end(),
                    [](const auto& c) { return c->_enableNotified; })) {
        Snapshot<Component> components(_components);
        for (auto& c : components)
            if (c->_enableNotified) {
                c->_enableNotified = false;
                CascadeChangedAt(this, true);
                c->OnDisable();
            }
    }
    if (_children.empty()) return;
    Snapshot<Node> children(_children);
    for (auto& child : children) child->RunDisableHooks();
}

void Node::MarkDestroyed() {
    if (_destroyed) return;
    CascadeChangedAt(this, true);
    _destroyed = true;
    _activeInHierarchy = false;
    Snapshot<Component> components(_components);
    for (auto& c : components) c->RunDestroy();
    if (_children.empty()) return;
    Snapshot<Node> children(_children);
    for (auto& child : children) child->MarkDestroyed();
}

void Node::DestroyImmediate() {
    if (_destroyed) return;
    NodePtr self = shared_from_this();
    if (activeInHierarchy() && UnderCanvas(this)) TreeChanged(this, true);
    RunDisableHooks();
    MarkDestroyed();
    if (_parent) {
        _parent->DetachChild(this);
        _parent = nullptr;
    }
    auto children = std::move(_children);
    _children.clear();
    for (auto& child : children) child->_parent = nullptr;
}

void Node::FlushPendingDestroys() {
    // Asked every frame and nearly always empty: as RunPendingStarts.
    if (t_pendingDestroys.empty()) return;
    []() __attribute__((noinline)) {
        // Destroy hooks may ask for more destroys; those run in this flush too.
        while (!t_pendingDestroys.empty()) {
            auto batch = std::move(t_pendingDestroys);
            t_pendingDestroys.clear();
            for (auto& weak : batch)
                if (auto n = weak.lock()) n->DestroyImmediate();
        }
    }
    ();
}

size_t Node::PendingDestroyCount() {
    return t_pendingDestroys.size();
}

uint64_t Node::TreeVersion() {
    return t_treeVersion;
}

bool Node::TreeChangesSince(uint64_t version, std::vector<TreeChange>& out) {
    out.clear();
    if (version < t_changes.floor) return false;
    const uint64_t first = t_changes.count > CHANGE_LOG_SIZE ? t_changes.count - CHANGE_LOG_SIZE : 0;
    for (uint64_t k = first; k < t_changes.count; ++k) {
        const TreeChange& change = t_changes.ring[k % CHANGE_LOG_SIZE];
        if (change.version > version) out.push_back(change);
    }
    return true;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Nodes, "platform.Node",
                                              [] { Node::FlushPendingDestroys(); }};
}  // namespace

}  // namespace platform
