/*
 * Routes each toggle through its own watch, which colours that side's label and then publishes the
 * value; SetState drives both toggles and leaves publishing to the watches.
 */
#include "vorbel.ui.runtime/Toggle/ToggleTwoButtonType.h"

namespace VorbelGames::UI {

void ToggleTwoButtonType::Start() {
    if (platform::Toggle* left = Live(_leftToggle))
        _leftWatch.Bind(*left, [this](bool isOn) {
            Recolour(_leftToggleLabel, isOn);
            _left.OnNext(isOn);
        });
    if (platform::Toggle* right = Live(_rightToggle))
        _rightWatch.Bind(*right, [this](bool isOn) {
            Recolour(_rightToggleLabel, isOn);
            _right.OnNext(isOn);
        });
}

void ToggleTwoButtonType::OnDestroy() {
    _leftWatch.Unbind();
    _rightWatch.Unbind();
    _left.OnCompleted();
    _right.OnCompleted();
}

void ToggleTwoButtonType::Recolour(const std::weak_ptr<platform::Text>& label, bool isOn) const {
    auto l = label.lock();
    if (l && !l->IsDestroyed()) l->color = isOn ? _selectTextColor : _deselectTextColor;
}

void ToggleTwoButtonType::SetState(ToggleSide side) {
    const bool left = side == ToggleSide::left;
    if (platform::Toggle* t = Live(_leftToggle)) t->SetIsOn(left);
    if (platform::Toggle* t = Live(_rightToggle)) t->SetIsOn(!left);
    // A watch reports only changes once bound, so the labels are also painted here, for a call
    // before Start or a toggle already at its value. For the right side, left is false and the
    // left label gets the deselect colour.
    Recolour(_leftToggleLabel, left);
    Recolour(_rightToggleLabel, !left);
}

}  // namespace VorbelGames::UI
