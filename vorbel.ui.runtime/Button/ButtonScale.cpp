/*
 * Scales a node up on press and back on release, with one tween at a time; _pressed links a
 * release to the press that was accepted.
 */
#include "vorbel.ui.runtime/Button/ButtonScale.h"

#include "platform/ui/Selectable.h"
#include "platform/uitween/NodeTweens.h"

namespace VorbelGames::UI {

void ButtonScale::Awake() {
    _originalScale = Transform().localScale;
}

void ButtonScale::OnDisable() {
    _pressed = false;
}

void ButtonScale::OnPointerDown(platform::PointerEventData&) {
    auto* selectable = GetComponent<platform::Selectable>();
    if (!selectable || !selectable->IsInteractable()) return;
    _pressed = true;
    TweenTo(_scale);
}

void ButtonScale::OnPointerUp(platform::PointerEventData&) {
    // Only a press this component took springs back: a disabled button stays as it is.
    if (!_pressed) return;
    _pressed = false;
    // Jumps to the full pressed scale first, so a tap shorter than _duration still springs back
    // from the same size.
    Transform().localScale = _scale;
    TweenTo(_originalScale);
}

void ButtonScale::TweenTo(platform::Vector3 scale) {
    if (_tween && _tween->IsActive()) _tween->Kill();
    _tween = platform::DOScale(GetNode(), scale, _duration);
}

}  // namespace VorbelGames::UI
