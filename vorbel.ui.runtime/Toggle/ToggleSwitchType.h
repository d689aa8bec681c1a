#pragma once
// An on/off switch drawn by two images and two labels: the on pair shows when the toggle is on,
// the off pair when off, and the toggle's target graphic follows the image shown. Every value is
// published on ToggleStateObservable, which completes when the switch is destroyed.
#include <memory>

#include "platform/core/Subject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "vorbel.ui.runtime/Toggle/ToggleWatch.h"

namespace VorbelGames::UI {

class ToggleSwitchType : public platform::Component {
public:
    std::weak_ptr<platform::Toggle> _toggle;
    // Authored with the switch; its behaviour does not touch them.
    std::weak_ptr<platform::Text> _titleLabel;
    std::weak_ptr<platform::Image> textImage;
    std::weak_ptr<platform::Image> _onImage;
    std::weak_ptr<platform::Text> _onLabel;
    platform::Color _onColor = platform::Color::white();
    std::weak_ptr<platform::Image> _offImage;
    std::weak_ptr<platform::Text> _offLabel;
    platform::Color _offColor = platform::Color::white();

    platform::Observable<bool> ToggleStateObservable() const { return _state.AsObservable(); }
    // Shows `value` and sets the toggle to it (published once).
    void SetState(bool value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void Apply(bool isOn);

    platform::Subject<bool> _state;
    ToggleWatch _watch;
};

}  // namespace VorbelGames::UI
