/*
 * Maps a value between two bounds to a 0 to 1 fraction and shows it through the anchors of a fill
 * node and a handle node. Changes to the value go through Set(), which clamps, stores, redraws and
 * then notifies. Pointer input runs the other way: UpdateDrag() turns a screen point into a
 * fraction of the ClickRect() node and passes it to SetNormalizedValue(). OnPointerDown() sets the
 * _offset that later drags subtract.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Node* Live(const WeakNode& weak) {
    auto n = weak.lock();
    return n && !n->IsDestroyed() ? n.get() : nullptr;
}

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

Node* Slider::fillRect() const { return Live(_fill); }
void Slider::SetFillRect(Node* node) {
    _fill = node ? node->weak_from_this() : WeakNode{};
    UpdateVisuals();
}
Node* Slider::handleRect() const { return Live(_handle); }
void Slider::SetHandleRect(Node* node) {
    _handle = node ? node->weak_from_this() : WeakNode{};
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    _min = v;
    // Clamping to the new bound may change the value and notify listeners. Set() returns early if
    // it does not, yet the fraction has still moved, hence the separate redraw.
    Set(_value, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    _max = v;
    Set(_value, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The bounds may be given in either order, while std::clamp needs the lower one first.
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    float c = std::clamp(v, lo, hi);
    if (_wholeNumbers) c = std::round(c);
    return c;
}

void Slider::Set(float v, bool sendCallback) {
    const float c = ClampValue(v);
    if (_value == c) return;
    _value = c;
    // The visuals are updated before the callback, so a listener sees the slider already at the
    // new value.
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. Reversed bounds work: with min 10 and max 0, a value of
    // 2.5 gives -7.5 / -10 = 0.75.
    if (_max == _min) return 0;
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(_min + (_max - _min) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = normalizedValue();
    if (Node* fill = fillRect()) {
        auto& rt = fill->Transform();
        // Copies of the current anchors, so the axis across the slider keeps its values.
        Vector2 aMin = rt.anchorMin, aMax = rt.anchorMax;
        if (ReverseValue()) {
            // The fill grows from the far end: a fraction of 0.25 spans 0.75 to 1, against 0 to
            // 0.25 when not reversed.
            Put(aMin, axis, 1 - n);
            Put(aMax, axis, 1);
        } else {
            Put(aMin, axis, 0);
            Put(aMax, axis, n);
        }
        rt.anchorMin = aMin;
        rt.anchorMax = aMax;
    }
    if (Node* handle = handleRect()) {
        auto& rt = handle->Transform();
        Vector2 aMin = rt.anchorMin, aMax = rt.anchorMax;
        const float at = ReverseValue() ? 1 - n : n;
        // Both anchors meet at one point, so the handle keeps its own size along the axis and only
        // moves.
        Put(aMin, axis, at);
        Put(aMax, axis, at);
        rt.anchorMin = aMin;
        rt.anchorMax = aMax;
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly, so bringing the value into range on enable sends no callback.
    _value = ClampValue(_value);
    UpdateVisuals();
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button == PointerButton::Left;
}

Node* Slider::ClickRect() const {
    // The handle's anchors are fractions of its parent's rect, so measuring the pointer in that
    // same rect makes the two agree. The fill's parent is the fallback.
    if (Node* h = handleRect(); h && h->Parent()) return h->Parent();
    if (Node* f = fillRect(); f && f->Parent()) return f->Parent();
    return nullptr;
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    // Cleared on each press, so an earlier grab does not shift this one.
    _offset = {0, 0};
    Node* handle = handleRect();
    if (handle && handle->Transform().ContainsScreenPoint(e.position)) {
        // Grabbing the handle keeps it where it was grabbed instead of jumping to the pointer.
        if (auto local = handle->Transform().ScreenPointToLocal(e.position)) {
            const Rect r = handle->Transform().rect();
            // Measured from the centre of the handle's rect, whatever its pivot.
            _offset = *local - Vector2{r.x + r.width / 2, r.y + r.height / 2};
        }
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (!MayDrag(e)) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::UpdateDrag(const PointerEventData& e) {
    Node* click = ClickRect();
    if (!click) return;
    const int axis = Axis();
    const Rect r = click->Transform().rect();
    const float size = axis == 0 ? r.width : r.height;
    // An empty track has no fraction to offer, and the division below needs a positive size.
    if (size <= 0) return;
    auto local = click->Transform().ScreenPointToLocal(e.position);
    if (!local) return;
    // Distance from the track's start: with r.x -100, width 200, a pointer at 20 and an offset of
    // 5, this is 115, a fraction of 0.575.
    const float along = Get(*local, axis) - (axis == 0 ? r.x : r.y) - Get(_offset, axis);
    const float v = std::clamp(along / size, 0.0f, 1.0f);
    SetNormalizedValue(ReverseValue() ? 1 - v : v);
}

}  // namespace platform
