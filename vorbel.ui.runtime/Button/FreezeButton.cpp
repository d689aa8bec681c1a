#include "vorbel.ui.runtime/Button/FreezeButton.h"

#include "vorbel.ui.runtime/Button/MultiGraphicTint.h"

namespace VorbelGames::UI {

void FreezeButton::DoStateTransition(platform::SelectionState state, bool instant) {
    if (!isActiveAndEnabled() || transition != Transition::ColorTint) {
        CooldownButtonBase::DoStateTransition(state, instant);
        return;
    }
    // Found on first use once there is a target (a builder may set it after adding the button).
    if (!_graphicsFound) {
        if (platform::Graphic* target = targetGraphic()) {
            _graphicsFound = true;
            m_graphics = MultiGraphicTint::GraphicsUnder(target->GetNode());
        }
    }
    MultiGraphicTint::CrossFade(m_graphics, MultiGraphicTint::StateColor(colors, state), colors, instant);
}

}  // namespace VorbelGames::UI
