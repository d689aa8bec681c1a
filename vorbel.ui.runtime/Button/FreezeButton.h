#pragma once
// The game's button: like VXButton (scaling off by default, "freeze" for the cooldown), and its
// colour tint goes to every graphic under the target graphic, so an icon and a caption inside the
// button darken with it.
#include <memory>
#include <vector>

#include "vorbel.ui.runtime/Button/CooldownButtonBase.h"

namespace VorbelGames::UI {

class FreezeButton : public CooldownButtonBase {
public:
    enum class PointOfCall { Click = 0, Down = 1, Up = 2 };

    bool scaleEnable = false;
    platform::Vector3 scaleToValue{1.2f, 1.2f, 1};
    float scaleDuration = 0.1f;
    bool freezeEnable = true;
    float freezeDuration = 0.5f;
    PointOfCall pointOfCall = PointOfCall::Click;

    bool IsFrozen() const { return IsCoolingDown(); }

protected:
    Settings CurrentSettings() const override {
        return {scaleEnable,  scaleToValue,   scaleDuration,
                freezeEnable, freezeDuration, static_cast<ClickPoint>(pointOfCall),
                false};
    }
    void DoStateTransition(platform::SelectionState state, bool instant) override;

private:
    std::vector<std::weak_ptr<platform::Graphic>> m_graphics;
    bool _graphicsFound = false;
};

}  // namespace VorbelGames::UI
