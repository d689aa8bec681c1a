/*
 * Sends the colour tint of two buttons to a list of graphics that each button gathers once and
 * then reuses for its later transitions.
 */
#include "vorbel.ui.runtime/Button/MultiGraphicButtons.h"

namespace VorbelGames::UI {

void ButtonMultiGraphicTarget::DoStateTransition(platform::SelectionState state, bool instant) {
    if (transition != Transition::ColorTint) {
        Button::DoStateTransition(state, instant);
        return;
    }
    // The flag is set only once a target exists, so a button without one searches again at its
    // next transition; until then the list is empty and the cross-fade does nothing.
    if (!_found) {
        if (platform::Graphic* target = targetGraphic()) {
            _found = true;
            platform::Node& node = target->GetNode();
            // A target without a parent falls back to its own subtree.
            m_graphics = MultiGraphicTint::GraphicsUnder(node.Parent() ? *node.Parent() : node);
        }
    }
    MultiGraphicTint::CrossFade(m_graphics, MultiGraphicTint::StateColor(colors, state), colors, instant);
}

void TQ_MultiImageButton::DoStateTransition(platform::SelectionState state, bool instant) {
    if (transition != Transition::ColorTint)
        throw NotSupportedException("TQ_MultiImageButton on " + GetNode().GetPath() +
                                    ": only the colour tint transition is supported");
    if (!_found) {
        if (platform::Graphic* target = targetGraphic()) {
            _found = true;
            _graphics = MultiGraphicTint::GraphicsUnder(target->GetNode());
        }
    }
    MultiGraphicTint::CrossFade(_graphics, MultiGraphicTint::StateColor(colors, state), colors, instant);
}

}  // namespace VorbelGames::UI
