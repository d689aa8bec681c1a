#pragma once
// Pointer events over the node tree. The hit test at a screen point returns every element hit,
// front to back; the first one receives the pointer. Handlers are component interfaces; an event
// goes to the first node upwards from the hit element that has a handler for it (as engines do),
// so a label inside a button still presses the button. A touch-up over the element that took the
// press is a click; once a drag starts on another handler than the pressed one, no click follows.
//
// Screen points are pixels with the origin at the bottom-left corner, y up. Pointer ids below 0
// are the mouse (it keeps hovering after release); 0 and above are touches.
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/HitTargets.h"
#include "platform/ui/Node.h"

namespace platform {

class Graphic;

enum class PointerButton { Left, Right, Middle };

struct RaycastResult {
    NodePtr node;
    Graphic* graphic = nullptr;
    Vector2 screenPosition;
    int sortingOrder = 0;
    int index = 0;  // position in the list, 0 = frontmost
    bool isValid() const { return node != nullptr; }
};

class PointerEventData {
public:
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 scrollDelta;  // wheel notches of the last scroll event: y > 0 away from the user
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    NodePtr pointerEnter;
    NodePtr pointerPress;     // the handler that took the press (down or click handler)
    NodePtr rawPointerPress;  // the element hit at the press
    NodePtr lastPress;
    NodePtr pointerDrag;
    std::vector<NodePtr> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;

    void Use() { used = true; }
};

// Handler interfaces; each has a bit of its own for Component::IsA.
class IPointerDownHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 0;
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 1;
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 2;
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 3;
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 4;
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 5;
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 6;
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 7;
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 8;
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class ISelectHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 9;
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 10;
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
class ISubmitHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 11;
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

class IScrollHandler {
public:
    static constexpr uint16_t HANDLER_BIT = 1u << 12;
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

class ExecuteEvents {
public:
    // Calls `fn` on every enabled handler H on `node`; true when there was one.
    template <typename H, typename F>
    static bool Execute(Node* node, F&& fn) {
        if (!node || node->IsDestroyed()) return false;
        // Most nodes on the way up have no such handler: nothing to copy or call.
        const auto& list = node->Components();
        if (std::none_of(list.begin(), list.end(), [](const std::shared_ptr<Component>& c) {
                return c->isActiveAndEnabled() && c->template IsA<H>(H::HANDLER_BIT);
            }))
            return false;
        NodePtr keep = node->shared_from_this();
        // Handlers may add or remove components: a copy, on the stack when short.
        constexpr size_t SMALL = 8;
        std::array<std::shared_ptr<Component>, SMALL> small;
        std::vector<std::shared_ptr<Component>> large;
        if (list.size() <= SMALL)
            std::copy(list.begin(), list.end(), small.begin());
        else
            large = list;
        const std::shared_ptr<Component>* first = list.size() <= SMALL ? small.data() : large.data();
        const std::shared_ptr<Component>* last = first + list.size();
        bool any = false;
        for (auto c = first; c != last; ++c) {
            if (!(*c)->isActiveAndEnabled() || !(*c)->template IsA<H>(H::HANDLER_BIT)) continue;
            fn(HandlerOf<H>(**c));
            any = true;
        }
        return any;
    }
    // dynamic_cast<H&>(component) for a component that is an H: the cast's offset is the same for
    // every object of one type, so it is found once per type (a handful of handler types).
    template <typename H>
    static H& HandlerOf(Component& component) {
        // Not a thread service: a memo of casts, true for the program's whole life.
        thread_local std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> offsets;
        const std::type_info* type = &typeid(component);
        auto* base = reinterpret_cast<char*>(&component);
        for (const auto& [known, offset] : offsets)
            if (known == type) return *reinterpret_cast<H*>(base + offset);
        H& handler = dynamic_cast<H&>(component);
        offsets.emplace_back(type, reinterpret_cast<char*>(&handler) - base);
        return handler;
    }
    // The first node from `node` upwards with an enabled handler H.
    template <typename H>
    static Node* GetEventHandler(Node* node) {
        for (Node* n = node; n; n = n->Parent())
            if (CanHandle<H>(*n)) return n;
        return nullptr;
    }
    // Execute on the first node upwards that can handle H; returns that node.
    template <typename H, typename F>
    static Node* ExecuteHierarchy(Node* node, F&& fn) {
        Node* target = GetEventHandler<H>(node);
        if (target) Execute<H>(target, fn);
        return target;
    }
    template <typename H>
    static bool CanHandle(const Node& node) {
        if (node.IsDestroyed() || !node.activeInHierarchy()) return false;
        for (const auto& c : node.Components())
            if (c->isActiveAndEnabled() && c->template IsA<H>(H::HANDLER_BIT)) return true;
        return false;
    }
};

class EventSystem {
public:
    // The new system becomes this thread's current one until it is destroyed.
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    float pixelDragThreshold = 10;
    double doubleClickTime = 0.3;

    // Every element under `screenPoint`, front to back: raycast targets on active nodes whose canvas
    // groups block raycasts, tested in their own (rotated, scaled) rect.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const;
    // As RaycastAll over a draw list collected once (many hit tests in one frame).
    static void RaycastAll(const std::vector<DrawItem>& drawList, Vector2 screenPoint,
                           std::vector<RaycastResult>& out);

    // Pointer input; the input module calls these in the input phase.
    void PointerDown(int pointerId, Vector2 position, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // Ends a press without a click (the pointer left the window, the app lost focus).
    void CancelPointer(int pointerId);
    // A mouse wheel at `position`: the first node upwards from the element there with a scroll
    // handler gets it.
    void Scroll(int pointerId, Vector2 position, Vector2 delta);

    Node* currentSelectedGameObject() const;
    void SetSelectedGameObject(Node* node);
    // A submit (keyboard or pad confirm) on the selected element.
    void Submit();

    bool IsPointerOverGameObject(int pointerId) const;
    const PointerEventData* GetPointerData(int pointerId) const;
    // Forgets every pointer's press, drag and hover with no events, so that the nodes they name
    // can go while the services their components need still live (a scene torn down at exit).
    void ReleasePointers();

private:
    PointerEventData& DataFor(int pointerId);
    RaycastResult FirstHit(Vector2 position) const;
    void UpdatePosition(PointerEventData& data, Vector2 position);
    void HandlePointerExitAndEnter(PointerEventData& data, Node* newEnter);
    void ProcessDrag(PointerEventData& data);
    void ReleasePress(PointerEventData& data, bool allowClick);

    std::unordered_map<int, std::unique_ptr<PointerEventData>> _pointers;
    WeakNode _selected;
    EventSystem* _previous = nullptr;
    // What the pointer events hit; kept between events while the tree keeps its shape.
    mutable HitTargets _hitTargets;
};

}  // namespace platform
