#pragma once
// Two toggles side by side (left / right) with labels: each side's value recolours its label and
// is published on that side's stream.
#include <memory>

#include "platform/core/Subject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "vorbel.ui.runtime/Toggle/ToggleWatch.h"

namespace VorbelGames::UI {

class ToggleTwoButtonType : public platform::Component {
public:
    enum class ToggleSide { left = 0, right = 1 };

    std::weak_ptr<platform::Toggle> _leftToggle;
    std::weak_ptr<platform::Text> _leftToggleLabel;
    std::weak_ptr<platform::Toggle> _rightToggle;
    std::weak_ptr<platform::Text> _rightToggleLabel;
    platform::Color _selectTextColor = platform::Color::white();
    platform::Color _deselectTextColor{0.5f, 0.5f, 0.5f, 1};

    platform::Observable<bool> LeftToggleStateObservable() const { return _left.AsObservable(); }
    platform::Observable<bool> RightToggleStateObservable() const { return _right.AsObservable(); }
    // The chosen side on with the select colour, the other off with the deselect colour.
    void SetState(ToggleSide side);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Recolour(const std::weak_ptr<platform::Text>& label, bool isOn) const;

    platform::Subject<bool> _left, _right;
    ToggleWatch _leftWatch, _rightWatch;
};

}  // namespace VorbelGames::UI
