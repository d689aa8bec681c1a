#pragma once
// Buttons whose colour tint covers several graphics:
// - ButtonMultiGraphicTarget tints every graphic under the parent of its target graphic (the
//   target's siblings too); other transition kinds behave as on any button.
// - TQ_MultiImageButton tints every graphic under its target graphic and supports colour tint only.
// Both find their graphics on first use.
#include <stdexcept>

#include "platform/ui/Button.h"
#include "vorbel.ui.runtime/Button/MultiGraphicTint.h"

namespace VorbelGames::UI {

class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ButtonMultiGraphicTarget : public platform::Button {
public:
    const MultiGraphicTint::Graphics& Graphics() const { return m_graphics; }

protected:
    void DoStateTransition(platform::SelectionState state, bool instant) override;

private:
    MultiGraphicTint::Graphics m_graphics;
    bool _found = false;
};

class TQ_MultiImageButton : public platform::Button {
protected:
    // Throws NotSupportedException for any transition but colour tint.
    void DoStateTransition(platform::SelectionState state, bool instant) override;

private:
    MultiGraphicTint::Graphics _graphics;
    bool _found = false;
};

}  // namespace VorbelGames::UI
