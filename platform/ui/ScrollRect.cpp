/*
 * Turns drags and wheel notches into a scroll position and stores it as the content's
 * anchoredPosition along one axis. Both kinds of input end in SetPosition(), which clamps, moves
 * the content and reports. A drag is measured from the values OnBeginDrag() records, so OnDrag()
 * does nothing until that has accepted the press.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace platform {

Node* ScrollRect::content() const {
    auto node = _content.lock();
    // The link is weak, so callers get null once the content is gone or destroyed and treat that
    // as nothing to scroll.
    return node && !node->IsDestroyed() ? node.get() : nullptr;
}

void ScrollRect::SetContent(Node* node) {
    _content = node ? node->shared_from_this() : WeakNode{};
}

float ScrollRect::position() const {
    const Node* node = content();
    if (!node) return 0;
    const Vector2 at = node->Transform().anchoredPosition;
    return axis == Axis::Vertical ? at.y : -at.x;
}

float ScrollRect::MaxPosition() const {
    const Node* node = content();
    if (!node) return 0;
    const Rect view = Transform().rect(), list = node->Transform().rect();
    const float length = axis == Axis::Vertical ? list.height - view.height : list.width - view.width;
    return std::max(0.0f, length);
}

void ScrollRect::SetPosition(float requested) {
    Node* node = content();
    if (!node) return;
    const float clamped = std::clamp(requested, 0.0f, MaxPosition());
    // Read before the write below, since position() is derived from the same field.
    const float before = position();
    Vector2& at = node->Transform().anchoredPosition;
    if (axis == Axis::Vertical)
        at.y = clamped;
    else
        at.x = -clamped;
    // With a range of 0 to 300 and the content at 0, a request for -20 moves nothing but still
    // reports -20; a request for 0 reports nothing.
    if (clamped != before || requested != clamped) onValueChanged.Invoke(requested);
}

std::optional<float> ScrollRect::AlongAxis(Vector2 screenPoint) const {
    const auto local = Transform().ScreenPointToLocal(screenPoint);
    if (!local) return std::nullopt;
    // Content moves with the pointer: up a vertical list (y up), left a horizontal one.
    return axis == Axis::Vertical ? local->y : -local->x;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = true;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    const auto along = AlongAxis(e.pressPosition);
    if (!along || e.button != PointerButton::Left || !content()) return;
    _dragging = true;
    // Taken from the press point, not the current one, so movement before the drag began counts
    // too.
    _pressAlong = *along;
    _startPosition = position();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging) return;
    // Always relative to the start, so clamping at an end adds no drift: start 100, press at 10
    // and pointer at 45 ask for 135.
    if (const auto along = AlongAxis(e.position)) SetPosition(_startPosition + (*along - _pressAlong));
}

void ScrollRect::OnEndDrag(PointerEventData& /*e*/) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    // A notch away from the user goes back towards the start, as lists scroll under a wheel.
    const float notches = axis == Axis::Vertical ? e.scrollDelta.y : -e.scrollDelta.x;
    if (notches != 0) SetPosition(position() - notches * scrollSensitivity);
}

}  // namespace platform
