#pragma once
// The house button: scales up while pressed and ignores repeated presses for a cooldown.
#include "vorbel.ui.runtime/Button/CooldownButtonBase.h"

namespace VorbelGames::UI {

class VXButton : public CooldownButtonBase {
public:
    enum class CooldownPoint { Click = 0, Down = 1, Up = 2 };

    bool scaleEnable = true;
    platform::Vector3 scaleToValue{1.2f, 1.2f, 1};
    float scaleDuration = 0.1f;
    bool cooldownEnable = true;
    float cooldownDuration = 0.5f;
    CooldownPoint cooldownPoint = CooldownPoint::Click;

protected:
    Settings CurrentSettings() const override {
        return {scaleEnable,
                scaleToValue,
                scaleDuration,
                cooldownEnable,
                cooldownDuration,
                static_cast<ClickPoint>(cooldownPoint),
                true};
    }
};

}  // namespace VorbelGames::UI
