/*
 * Derives a widget's visual state from its flags and tints the target graphic to match. Pointer,
 * selection and parent events update a flag where they carry one and then call
 * EvaluateAndTransition(), which records the state in _shown and hands it to DoStateTransition().
 * Enabled widgets are kept in a per-thread list, so RefreshAllStates() can find those whose state
 * no longer matches _shown. OnEnable() and OnDisable() keep that list and the flags in step with
 * activation.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/ThreadList.h"

#include <algorithm>
#include <cstdint>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {
using Selectables = ThreadList<Selectable>;
// Bumped whenever a selectable leaves the list, so a walk over a copy knows when to check membership.
// Not a thread service: a change counter, only compared with itself.
thread_local uint64_t t_selectablesRemovals = 0;
}  // namespace

Color ColorBlock::ColorFor(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return highlightedColor;
        case SelectionState::Pressed:
            return pressedColor;
        case SelectionState::Selected:
            return selectedColor;
        case SelectionState::Disabled:
            return disabledColor;
        case SelectionState::Normal:
        default:
            return normalColor;
    }
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept; otherwise one on the same node is used.
    if (!_targetGraphic.lock()) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    if (!value) {
        // A disabled widget lets go of the selection it had.
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == &GetNode())
            es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition(false);
}

Graphic* Selectable::targetGraphic() const {
    // Locking alone is not enough: an object marked destroyed may still be held elsewhere, so it
    // is filtered out too.
    auto g = _targetGraphic.lock();
    return g && !g->IsDestroyed() ? g.get() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = WeakOf(graphic);
    // The new graphic takes the current tint at once instead of fading in from its own colour.
    if (isActiveAndEnabled()) EvaluateAndTransition(true);
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic());
}

bool Selectable::IsInteractable() const {
    return _interactable && GroupState::Resolve(GetNode()).interactable;
}

SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority. A selected widget under the pointer shows Selected,
    // not Highlighted, and one that is not interactable shows Disabled whatever the pointer does.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const {
    // Both flags are needed: dragging off a held widget ends the pressed look, and coming back
    // before release restores it, because _pointerDown survives the exit.
    return IsActive() && _pointerInside && _pointerDown;
}
bool Selectable::IsHighlighted() const {
    return IsActive() && _pointerInside && !_pointerDown;
}

void Selectable::Select() {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(&GetNode());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when the widget is not interactable, so one that becomes interactable while
    // held shows Pressed.
    _pointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    _pointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect() {
    _hasSelection = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect() {
    _hasSelection = false;
    EvaluateAndTransition(false);
}

void Selectable::OnEnable() {
    Selectables::Add(this);
    // OnDisable() cleared the flag, so a node that is already the current selection has to pick it
    // up again here.
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == &GetNode())
        _hasSelection = true;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    Selectables::Remove(this);
    // Has to go with each removal: RefreshAllStates() relies on the count to notice that pointers
    // in its copy may be stale.
    ++t_selectablesRemovals;
    _pointerInside = _pointerDown = _hasSelection = false;
    // White with no duration takes the tint off at once. It is done directly because
    // EvaluateAndTransition() returns early for an inactive widget.
    if (Graphic* g = targetGraphic(); g && transition == Transition::ColorTint)
        g->CrossFadeColor(Color::white(), 0, true, true);
    _shown = SelectionState::Normal;
}

void Selectable::OnTransformParentChanged() {
    // A new parent can bring other canvas groups, and with them a different answer from
    // IsInteractable().
    if (isActiveAndEnabled()) EvaluateAndTransition(false);
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActive()) return;
    const SelectionState state = currentSelectionState();
    // Recorded for every transition kind, even those the base draws nothing for, so
    // RefreshAllStates() does not run them again for the same state.
    _shown = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    // The multiplier fills all four channels, so it scales alpha along with the colour.
    const Color tint = colors.ColorFor(state) * Color(colors.colorMultiplier, colors.colorMultiplier,
                                                      colors.colorMultiplier, colors.colorMultiplier);
    g->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration, true, true);
}

const std::vector<Selectable*>& Selectable::allSelectables() {
    return Selectables::Items();
}

void Selectable::RefreshAllStates() {
    // A transition may enable, disable or destroy selectables: walk a copy, and once any has left
    // the list, skip those no longer in it.
    const auto all = Selectables::Items();
    const uint64_t removals = t_selectablesRemovals;
    for (Selectable* s : all) {
        // The counter is compared first, which spares the list search while nothing has left. The
        // test must come before s is dereferenced, as s may be gone by then.
        if (t_selectablesRemovals != removals && !Selectables::Contains(s)) continue;
        if (s->currentSelectionState() != s->_shown) s->EvaluateAndTransition(false);
    }
}

void Selectable::RefreshStatesIfGroupsChanged() {
    if (CanvasGroup::TakeInteractionChanged()) RefreshAllStates();
}

}  // namespace platform
