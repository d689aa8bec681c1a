/*
 * Ties the close button to the navigator's pop and the end code to the popup's life: OnPush clears
 * the code for a new showing, OnPopComplete settles it for waiters, and OnDestroy abandons it.
 */
#include "vorbel.navigation.runtime/PopupController.h"

#include <stdexcept>

namespace VorbelGames::Navigation {

void PopupController::SetCloseButton(platform::UiEvent<>& onClick) {
    _closeClick = onClick.Subscribe([this] { OnClickClose(); });
}

void PopupController::OnClickClose() {
    if (!Navigation)
        throw std::logic_error("PopupController: " + GetNode().Name() + " has no navigator to pop it");
    // The click handler cannot await, so the pop runs on by itself.
    Navigation->PopAsync(true, TransitionType::None).Forget();
}

void PopupController::OnDestroy() {
    ViewController::OnDestroy();
    _closeClick.Dispose();
    _endCode.Abandon();
}

void PopupController::OnPush(const ParametersPtr& parameters) {
    ViewController::OnPush(parameters);
    _endCode.Clear();
}

void PopupController::OnPopComplete() {
    _endCode.Settle();
}

}  // namespace VorbelGames::Navigation
