/*
 * Keeps a toggle's value, its check mark and its group in step. Every value change goes through
 * Toggle::Set, which stores the value, lets the group switch the other members off or refuse the
 * change, then fades the graphic and tells listeners. Groups hold raw pointers to registered
 * toggles, which enter on enabling and leave on disabling, while toggles hold weak handles to
 * their group.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

// --- Toggle ---

Graphic* Toggle::graphic() const {
    auto g = _graphic.lock();
    // A destroyed graphic counts as none even while something else still owns it.
    return g && !g->IsDestroyed() ? g.get() : nullptr;
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = WeakOf(g);
    PlayEffect(true);
}

ToggleGroup* Toggle::group() const {
    auto g = _group.lock();
    return g && !g->IsDestroyed() ? g.get() : nullptr;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    JoinGroup(newGroup, true);
    PlayEffect(true);
}

void Toggle::JoinGroup(ToggleGroup* newGroup, bool setMember) {
    // The old group has to be left first, because group() reads the handle that the next line
    // overwrites.
    if (ToggleGroup* old = group()) old->UnregisterToggle(*this);
    if (setMember) _group = WeakOf(newGroup);
    if (newGroup && IsActive()) newGroup->RegisterToggle(*this);
    // Must follow registration, since NotifyToggleOn throws for a toggle that is not in the list.
    if (newGroup && _isOn && IsActive()) newGroup->NotifyToggleOn(*this);
}

void Toggle::Set(bool value, bool sendCallback) {
    // Setting the current value again does nothing, which also ends the recursion when a group
    // switches off members that are already off.
    if (_isOn == value) return;
    // Stored before the group is told. If A is on and B is switched on, B already counts as on
    // when the group switches A off, so A is not turned straight back on; A's listeners run before
    // B's.
    _isOn = value;
    ToggleGroup* g = group();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // Switching on turns the others off; switching off the last one of a group that forbids
        // it turns it straight back on.
        if (_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            _isOn = true;
            g->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    // Sends the final value: a refused switch-off still notifies, with true.
    if (sendCallback) onValueChanged.Invoke(_isOn);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit() { InternalToggle(); }

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic();
    if (!g) return;
    g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // Only the list entry goes; the weak handle stays, so OnEnable can rejoin the same group.
    if (ToggleGroup* g = group()) g->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group()) g->EnsureValidState();
}

// --- ToggleGroup ---

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
        throw std::invalid_argument("Toggle " + toggle.GetNode().Name() + " is not part of ToggleGroup " + GetNode().Name());
    auto toggles = _toggles;  // switching off may unregister
    for (Toggle* t : toggles) {
        if (t == &toggle) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Registering twice keeps one entry and the original position, which decides which toggle
    // counts as first.
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(_toggles, &toggle); }

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : _toggles)
        if (t->isOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : _toggles)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Without this, switching off the last toggle that is on would turn it back on inside Set.
    allowSwitchOff = true;
    auto toggles = _toggles;
    for (Toggle* t : toggles) {
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
        Toggle* first = _toggles.front();
        first->SetIsOn(true);
        // Set skips the group while the toggle or the group is inactive, so the others are told
        // here as well.
        NotifyToggleOn(*first);
    }
    auto on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* keep = GetFirstActiveToggle();
        for (Toggle* t : on)
            if (t != keep) t->SetIsOn(false);
    }
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() { EnsureValidState(); }

void ToggleGroup::OnDestroy() {
    // Members keep no dangling pointer: their weak handle on the group sees it destroyed.
    _toggles.clear();
}

}  // namespace platform
