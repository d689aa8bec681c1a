#pragma once
// The retained node tree. A node has a name, an active flag, one RectTransform and any number of
// components; a parent owns its children. Nodes and components live in std::shared_ptr, so
// tweens, timers and pools can hold them weakly: a destroyed node is flagged and drops out of the
// tree, and every weak holder sees it gone (or flagged) at once.
//
// Components get engine-style hooks: Awake when added, OnEnable/OnDisable whenever "enabled and
// active in the hierarchy" changes, OnDestroy once. Hooks may change the tree; every walk here works
// on a snapshot, so a hook never invalidates the walk that called it.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ui/RectTransform.h"

namespace platform {

class Node;
using NodePtr = std::shared_ptr<Node>;
using WeakNode = std::weak_ptr<Node>;

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *_node; }
    RectTransform& Transform() const;
    // A shared handle on the owning node (not while the node is being torn down by its destructor).
    NodePtr GetNodePtr() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, not destroyed, and on a node that is active in the hierarchy.
    bool isActiveAndEnabled() const { return _enableNotified; }
    bool IsDestroyed() const { return _destroyed; }

    template <typename T>
    T* GetComponent() const;

    // Cheap type tags for the per-frame tree walks (drawing, hit testing), which would otherwise
    // ask every component for its type.
    enum KindFlag : uint8_t {
        kGraphic = 1,
        kCanvasGroup = 2,
        kCanvas = 4,
        kLayoutElement = 8,
        kCanvasScaler = 16,
        kRectMask = 32,
        kParentListener = 64  // overrides OnTransformParentChanged (see ListenForParentChanges)
    };
    bool IsKind(KindFlag kind) const { return (_kinds & kind) != 0; }

    // Whether this component is a T, for interfaces that the per-event walks ask about again and
    // again (the event handlers): each `bit` is cast once per component, as a component's type
    // never changes.
    template <typename T>
    bool IsA(uint16_t bit) const {
        if ((_castsKnown & bit) == 0) {
            _castsKnown = static_cast<uint16_t>(_castsKnown | bit);
            if (dynamic_cast<const T*>(this) != nullptr) _castsTrue = static_cast<uint16_t>(_castsTrue | bit);
        }
        return (_castsTrue & bit) != 0;
    }

    // Runs Start on every component enabled since the last call (the layout pass calls it).
    static void RunPendingStarts();

protected:
    Component() = default;
    void MarkKind(KindFlag kind) { _kinds = static_cast<uint8_t>(_kinds | kind); }
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Once, at the first layout pass after the component was first enabled (so code that builds a
    // tree can finish wiring it before Start looks at it).
    virtual void Start() {}
    // This node or one of its ancestors moved to another parent. Called only on components that
    // asked for it with ListenForParentChanges() (in their constructor): a move of a whole page
    // then walks its nodes without asking each of its components.
    virtual void OnTransformParentChanged() {}
    void ListenForParentChanges() { MarkKind(kParentListener); }

private:
    friend class Node;
    void RefreshEnabled();
    void RunDestroy();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _enableNotified = false;  // OnEnable ran and OnDisable has not run since
    bool _destroyed = false;
    bool _startQueued = false;
    bool _started = false;
    uint8_t _kinds = 0;
    mutable uint16_t _castsKnown = 0;
    mutable uint16_t _castsTrue = 0;
};

// A weak handle on a component, e.g. a button's target graphic.
template <typename T>
std::weak_ptr<T> WeakOf(T* component) {
    if (!component) return {};
    return std::shared_ptr<T>(component->shared_from_this(), component);
}

class Node final : public std::enable_shared_from_this<Node> {
    struct PrivateTag {};

public:
    Node(PrivateTag, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // A new root node (active). Whoever holds the result owns it.
    static NodePtr Create(std::string name = "Node");
    // A new node appended to this node's children.
    NodePtr CreateChild(std::string name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    // Unique per thread and increasing in creation order; good for logs and stable ordering.
    uint64_t InstanceId() const { return _id; }

    RectTransform& Transform() { return _rect; }
    const RectTransform& Transform() const { return _rect; }

    // --- hierarchy ---
    Node* Parent() const { return _parent; }
    // Moves this node under `parent` (nullptr: detach; the caller must then hold it). With
    // `worldPositionStays` the node keeps its world position. Throws on cycles and destroyed nodes.
    void SetParent(Node* parent, bool worldPositionStays = false);
    size_t ChildCount() const { return _children.size(); }
    Node* GetChild(size_t index) const;
    const std::vector<NodePtr>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Node& ancestor) const;  // true for the node itself, as engines do
    Node& Root();
    // A descendant by a path of child names ("Panel/Button_Ok"); nullptr when absent.
    Node* Find(std::string_view path) const;
    // The first direct child with this name.
    Node* FindChild(std::string_view name) const;
    // The first node with this name in a depth-first walk below this node (this node excluded).
    Node* FindDescendant(std::string_view name) const;
    // "Root/Panel/Button" for logs.
    std::string GetPath() const;

    // --- activation ---
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // --- components ---
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The first component of type T (a class or an interface), or nullptr.
    template <typename T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, RectTransform>) {
            return const_cast<RectTransform*>(&_rect);
        } else {
            for (const auto& c : _components)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
            return nullptr;
        }
    }
    template <typename T>
    std::shared_ptr<T> GetComponentShared() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return std::shared_ptr<T>(c, t);
        return nullptr;
    }
    template <typename T>
    T* GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This node first, then its descendants depth first; inactive subtrees only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This node first, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->_parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    // Whether a CanvasGroup (enabled or not) is among the components: the group walks skip the rest.
    bool HasCanvasGroup() const { return _canvasGroupCount != 0; }
    // Whether a Canvas (enabled or not) is among the components.
    bool HasCanvas() const { return _canvasCount != 0; }
    // Runs OnDisable/OnDestroy of the component at once and removes it.
    void DestroyComponent(Component& component);

    // --- destruction ---
    // Destroys the node at the end of this frame's work (the layout pass), as engines do; until then
    // it stays in the tree. Repeated calls are harmless.
    void Destroy();
    // Destroys the node and its subtree now: hooks run, the node leaves its parent, and every node
    // of the subtree reports IsDestroyed().
    void DestroyImmediate();
    bool IsDestroyed() const { return _destroyed; }
    bool IsDestroyPending() const { return _destroyPending; }
    // Carries out every Destroy() requested so far on this thread (the UI system calls it).
    static void FlushPendingDestroys();
    static size_t PendingDestroyCount();

    // --- change tracking ---
    // Changes whenever the shape of this thread's trees under a canvas may have changed, as far as
    // walks of the active nodes can see: a node added, removed, moved, reordered, renamed,
    // activated, deactivated or destroyed, or a component added, removed, enabled or disabled.
    // Transforms and the components' own fields are not covered. Caches of what such walks find
    // (the hit test's) compare it to know that the trees still have the same shape.
    static uint64_t TreeVersion();
    // What moved TreeVersion(), for caches that would rather patch what they found than walk the
    // trees again. Each change names a node whose subtree (where it was and where it is now) is
    // to be looked at again; a change of a node with a canvas may change whole trees.
    struct TreeChange {
        uint64_t version = 0;  // TreeVersion() after the change
        const Node* node = nullptr;
        bool gone = false;  // destroyed or being destroyed: compare its address, never read it
    };
    // The changes after `version`, oldest first; false when the log no longer reaches back that
    // far (it keeps the last few dozen). Renames are not listed; destructions always are, so
    // that a reader never reads a node that has gone.
    static bool TreeChangesSince(uint64_t version, std::vector<TreeChange>& out);

private:
    friend class Component;
    void Attach(std::shared_ptr<Component> component);
    void RefreshActive(bool parentsChanged);
    void NotifyParentChanged();
    void RunDisableHooks();
    void MarkDestroyed();
    void DetachChild(Node* child);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : _children) child->CollectInChildren(out, includeInactive);
    }

    std::string _name;
    uint64_t _id;
    RectTransform _rect;
    Node* _parent = nullptr;
    std::vector<NodePtr> _children;
    std::vector<std::shared_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    bool _destroyPending = false;
    uint16_t _canvasGroupCount = 0;
    uint16_t _canvasCount = 0;
};

// True while the weakly held node exists and has not been destroyed.
inline bool IsAlive(const WeakNode& node) {
    auto n = node.lock();
    return n && !n->IsDestroyed();
}

template <typename T>
T* Component::GetComponent() const {
    return _node->GetComponent<T>();
}

}  // namespace platform
