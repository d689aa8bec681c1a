/*
 * Left clicks and submits both go through Press, which checks the button's state before raising
 * onClick.
 */
#include "platform/ui/Button.h"

namespace platform {

bool Button::Press() {
    if (!IsActive() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

void Button::OnSubmit() { Press(); }

}  // namespace platform
