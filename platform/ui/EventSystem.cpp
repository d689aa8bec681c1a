/*
 * Turns pointer positions and buttons into handler calls on nodes. Each pointer id has a
 * PointerEventData that carries press, drag and hover state from one call to the next: PointerDown
 * records the targets, PointerMove starts and feeds a drag, and PointerUp or CancelPointer ends
 * the press through ReleasePress. Handlers run in the middle of these steps and may destroy nodes,
 * so stored nodes are read back through Raw, which treats a destroyed one as absent. Pointer
 * events find their target through _hitTargets, while RaycastAll walks a draw list. The selection
 * is kept apart from the pointers.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// Not a thread service: the live event system, set and cleared by itself.
thread_local EventSystem* t_current = nullptr;

// Keeps a destroyed node from being stored; Raw repeats the check on reading, since a node can be
// destroyed while a pointer still holds it.
NodePtr Share(Node* node) {
    return node && !node->IsDestroyed() ? node->shared_from_this() : nullptr;
}
Node* Raw(const NodePtr& node) {
    return node && !node->IsDestroyed() ? node.get() : nullptr;
}

// Gives the nearest shared ancestor, because `x` climbs from `a` and stops at the first node also
// on the chain of `b`. A node counts as its own ancestor; separate trees or a null argument give
// null.
Node* FindCommonRoot(Node* a, Node* b) {
    for (Node* x = a; x; x = x->Parent())
        for (Node* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

// Both edges count: in a rect from 0 to 100, x = 0 and x = 100 are inside, so a point on a shared
// border hits both neighbours.
bool Inside(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace

// The newest event system becomes current, and destroying it brings back the one that was current
// before.
EventSystem::EventSystem() : _previous(t_current) {
    t_current = this;
}

EventSystem::~EventSystem() {
    if (t_current == this) t_current = _previous;
}

EventSystem* EventSystem::current() {
    return t_current;
}

void EventSystem::RaycastAll(const std::vector<DrawItem>& drawList, Vector2 screenPoint,
                             std::vector<RaycastResult>& out) {
    out.clear();
    // The draw list runs back to front, so walking it in reverse puts the topmost hit at index 0.
    for (auto it = drawList.rbegin(); it != drawList.rend(); ++it) {
        const DrawItem& item = *it;
        if (!item.graphic->raycastTarget || !item.group.blocksRaycasts) continue;
        if (!draw_order::PassesClip(item.clip, screenPoint)) continue;
        auto inverse = item.localToWorld.Inverse();
        if (!inverse) continue;  // collapsed to nothing (a zero scale)
        // The rect is in the node's local space, so the screen point is taken back through the
        // inverse; this also handles rotated and scaled nodes.
        const Vector2 local = inverse->Apply(screenPoint);
        if (!Inside(item.rect, local) || !item.graphic->Raycast(local)) continue;
        RaycastResult r;
        r.node = item.node->shared_from_this();
        r.graphic = item.graphic;
        r.screenPosition = screenPoint;
        r.sortingOrder = item.sortingOrder;
        r.index = static_cast<int>(out.size());
        out.push_back(std::move(r));
    }
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const {
    // Not a thread service: scratch space, refilled by every call (the tests hit nothing else).
    thread_local std::vector<DrawItem> drawList;
    DrawList::Collect(drawList);
    RaycastAll(drawList, screenPoint, out);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> out;
    RaycastAll(screenPoint, out);
    return out;
}

RaycastResult EventSystem::FirstHit(Vector2 position) const {
    const auto hit = _hitTargets.FirstHit(position);
    // A miss is an empty result whose node reads as null through Raw, so callers need no separate
    // check.
    if (!hit) return {};
    RaycastResult r;
    r.node = hit->node->shared_from_this();
    r.graphic = hit->graphic;
    r.screenPosition = position;
    r.sortingOrder = hit->sortingOrder;
    return r;
}

void EventSystem::Scroll(int pointerId, Vector2 position, Vector2 delta) {
    PointerEventData& data = DataFor(pointerId);
    UpdatePosition(data, position);
    data.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(Raw(data.pointerCurrentRaycast.node),
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
    // The scroll amount holds only for this call; left in place, it would show up in the pointer's
    // later events.
    data.scrollDelta = {0, 0};
}

PointerEventData& EventSystem::DataFor(int pointerId) {
    auto& slot = _pointers[pointerId];
    if (!slot) {
        // Each pointer's data has its own allocation, so the reference returned here stays good
        // when a handler adds another pointer.
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = pointerId;
    }
    return *slot;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.get();
}

void EventSystem::ReleasePointers() {
    _pointers.clear();
    _selected.reset();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto* data = GetPointerData(pointerId);
    return data && Raw(data->pointerEnter) != nullptr;
}

void EventSystem::UpdatePosition(PointerEventData& data, Vector2 position) {
    // Must come before the position is overwritten: going from (10, 10) to (15, 12) gives a delta
    // of (5, 2).
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = FirstHit(position);
}

void EventSystem::PointerDown(int pointerId, Vector2 position, PointerButton button) {
    PointerEventData& data = DataFor(pointerId);
    if (data.pressed) ReleasePress(data, false);  // a second down without an up: the first press ends
    data.button = button;
    data.used = false;
    UpdatePosition(data, position);
    // A press is not a move, so the jump from the pointer's last position, often large for a new
    // touch, is dropped.
    data.delta = {0, 0};
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressed = true;

    Node* over = Raw(data.pointerCurrentRaycast.node);
    HandlePointerExitAndEnter(data, over);
    // Pressing anything but the selected element clears the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != currentSelectedGameObject())
        SetSelectedGameObject(nullptr);

    Node* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler the click handler becomes the press target, so a node that handles only
    // clicks can still get one in ReleasePress.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const double now = Time::State().unscaledTime;
    if (pressed && Raw(data.lastPress) == pressed && now - data.clickTime < doubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    // Moves with each press, so a series keeps counting: with a doubleClickTime of 0.3, presses on
    // one node at 0, 0.2 and 0.4 seconds count 1, 2, 3.
    data.clickTime = now;

    data.pointerPress = Share(pressed);
    data.rawPointerPress = Share(over);
    data.pointerDrag = Share(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    if (Node* drag = Raw(data.pointerDrag))
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    PointerEventData& data = DataFor(pointerId);
    UpdatePosition(data, position);
    HandlePointerExitAndEnter(data, Raw(data.pointerCurrentRaycast.node));
    if (data.pressed) ProcessDrag(data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    Node* drag = Raw(data.pointerDrag);
    if (!drag) return;
    if (!data.dragging) {
        // Measured from the press position, so slow moves add up. With a threshold of 10, a move
        // of (6, 8) is exactly 10 and starts the drag.
        const float moved = (data.position - data.pressPosition).Length();
        if (data.useDragThreshold && moved < pixelDragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // When the drag belongs to another node than the press, such as a scrolling area around a
    // button, the pressed node gets its up now and loses its click. Clearing pointerPress keeps
    // ReleasePress from treating it as pressed again.
    if (Raw(data.pointerPress) != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(Raw(data.pointerPress),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again rather than using `drag`, since the handlers called above may have destroyed that
    // node.
    ExecuteEvents::Execute<IDragHandler>(Raw(data.pointerDrag), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    PointerEventData& data = DataFor(pointerId);
    if (data.position != position || !data.pressed) {
        UpdatePosition(data, position);
        HandlePointerExitAndEnter(data, Raw(data.pointerCurrentRaycast.node));
        if (data.pressed) ProcessDrag(data);
    } else {
        // Nothing moved, so hover and drag stay as they are, but the target is looked up afresh
        // because ReleasePress compares it with the press.
        data.pointerCurrentRaycast = FirstHit(position);
    }
    if (!data.pressed) return;
    ReleasePress(data, true);
    // A finger that lifts leaves whatever it was over; the mouse stays.
    if (pointerId >= 0) HandlePointerExitAndEnter(data, nullptr);
}

// Ends the press without a click and leaves everything hovered. An unknown id is ignored, where
// DataFor would create an entry for it.
void EventSystem::CancelPointer(int pointerId) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    PointerEventData& data = *it->second;
    if (data.pressed) ReleasePress(data, false);
    HandlePointerExitAndEnter(data, nullptr);
}

// Handlers hear up, then click, then end of drag, and the press state is cleared only afterwards
// so that they can still read it from `data`.
void EventSystem::ReleasePress(PointerEventData& data, bool allowClick) {
    Node* press = Raw(data.pointerPress);
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the release to resolve to the node that was pressed: sliding off a button
    // before letting go gives an up and no click.
    Node* upHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(Raw(data.pointerCurrentRaycast.node));
    if (allowClick && press && press == upHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (Node* drag = Raw(data.pointerDrag); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Kept for the next PointerDown, which compares it to count repeated clicks; it is null when a
    // drag took over the press.
    data.lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
    data.pressed = false;
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, Node* newEnter) {
    if (!newEnter || !Raw(data.pointerEnter)) {
        // With nothing to enter, or the old target gone, there is no chain to climb, so the
        // recorded nodes get the exits. The list is moved out first so that handlers changing
        // data.hovered cannot disturb the loop.
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(
                Raw(h), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (Raw(data.pointerEnter) == newEnter) return;
    // Only nodes below the shared ancestor hear of the change: moving from one child of a panel to
    // another exits the first and enters the second, and the panel hears nothing.
    Node* common = FindCommonRoot(Raw(data.pointerEnter), newEnter);
    for (Node* t = Raw(data.pointerEnter); t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t,
                                                    [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        std::erase_if(data.hovered, [t](const NodePtr& n) { return n.get() == t; });
    }
    data.pointerEnter = Share(newEnter);
    for (Node* t = newEnter; t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.push_back(Share(t));
    }
}

Node* EventSystem::currentSelectedGameObject() const {
    auto n = _selected.lock();
    return n && !n->IsDestroyed() ? n.get() : nullptr;
}

void EventSystem::SetSelectedGameObject(Node* node) {
    Node* old = currentSelectedGameObject();
    if (old == node) return;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // Switched between the two calls, so OnDeselect still sees the old selection and OnSelect
    // already sees the new one. The weak reference does not keep the node alive.
    _selected = node ? node->weak_from_this() : WeakNode{};
    ExecuteEvents::Execute<ISelectHandler>(node, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Submit() {
    ExecuteEvents::Execute<ISubmitHandler>(currentSelectedGameObject(),
                                           [](ISubmitHandler& h) { h.OnSubmit(); });
}

}  // namespace platform
