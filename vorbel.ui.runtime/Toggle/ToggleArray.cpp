/*
 * Turns a row of toggles into one boolean stream per index and colours the matching labels. Start
 * binds the live toggles; a change then recolours its label and goes into _states, which feeds the
 * subscribed actions and StateObservable. Methods that need the streams create them on demand, so
 * subscribing before Start works.
 */
#include "vorbel.ui.runtime/Toggle/ToggleArray.h"

#include <stdexcept>

namespace VorbelGames::UI {

void ToggleArray::EnsureStreams() {
    while (_states.size() < _toggleArr.size()) _states.push_back(std::make_unique<platform::Subject<bool>>());
}

void ToggleArray::Start() {
    EnsureStreams();
    // Clearing first drops the old bindings, so a repeated Start does not keep them beside the new
    // ones.
    _watches.clear();
    _watches.resize(_toggleArr.size());
    for (size_t i = 0; i < _toggleArr.size(); ++i) {
        platform::Toggle* toggle = Live(_toggleArr[i]);
        // A missing toggle leaves an empty watch, so later indices still match.
        if (!toggle) continue;
        _watches[i].Bind(*toggle, [this, i](bool isOn) {
            // Recoloured first, so subscribers find the label already updated.
            Recolour(i, isOn);
            _states[i]->OnNext(isOn);
        });
    }
}

void ToggleArray::OnDestroy() {
    // Toggles and actions are detached before the streams complete; the completion is left for
    // StateObservable's subscribers.
    _watches.clear();
    _actions.Dispose();
    for (auto& s : _states) s->OnCompleted();
}

void ToggleArray::Recolour(size_t index, bool isOn) {
    // There may be fewer labels than toggles.
    if (index >= _toggleTextArr.size()) return;
    auto label = _toggleTextArr[index].lock();
    if (label && !label->IsDestroyed()) label->color = isOn ? _selectTextColor : _deselectTextColor;
}

// SetState(1) on three toggles gives off, on, off; an index outside the range, such as −1, turns
// them all off.
void ToggleArray::SetState(int index) {
    for (size_t i = 0; i < _toggleArr.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        if (platform::Toggle* toggle = Live(_toggleArr[i])) toggle->SetIsOn(selected);
        // Called directly as well, so the label is right even when its toggle is gone or raises no
        // change.
        Recolour(i, selected);
    }
}

void ToggleArray::SetSubscribeEvent(std::function<void(bool)> action) {
    SetSubscribeEventAsIndex([action = std::move(action)](bool isOn, int) { action(isOn); });
}

void ToggleArray::SetSubscribeEventAsIndex(std::function<void(bool, int)> action) {
    EnsureStreams();
    // A new action replaces the previous one; subscriptions made through StateObservable stay.
    _actions.Dispose();
    // All streams share one copy of the action, so any state it holds is common to the toggles.
    auto shared = std::make_shared<std::function<void(bool, int)>>(std::move(action));
    for (size_t i = 0; i < _states.size(); ++i) {
        const int index = static_cast<int>(i);
        _actions.Add(_states[i]->Subscribe([shared, index](const bool& isOn) { (*shared)(isOn, index); }));
    }
}

void ToggleArray::SetContentText(const std::vector<std::string>& texts) {
    // Surplus texts are ignored, and labels without a text keep theirs.
    for (size_t i = 0; i < texts.size() && i < _toggleTextArr.size(); ++i) {
        auto label = _toggleTextArr[i].lock();
        if (label && !label->IsDestroyed()) label->SetText(texts[i]);
    }
}

platform::Observable<bool> ToggleArray::StateObservable(int index) {
    EnsureStreams();
    if (index < 0 || static_cast<size_t>(index) >= _states.size())
        throw std::out_of_range("ToggleArray::StateObservable: no toggle " + std::to_string(index));
    return _states[static_cast<size_t>(index)]->AsObservable();
}

}  // namespace VorbelGames::UI
