/*
 * Ties a system dialog's close button to the navigator's system stack and its end code: a push
 * clears the code and the pop's completion settles it.
 */
#include "vorbel.navigation.runtime/SystemDialogController.h"

#include <stdexcept>

namespace VorbelGames::Navigation {

void SystemDialogController::SetCloseButton(platform::UiEvent<>& onClick) {
    _closeClick = onClick.Subscribe([this] { OnClickClose(); });
}

void SystemDialogController::OnClickClose() {
    if (!Navigation)
        throw std::logic_error("SystemDialogController: " + GetNode().Name() + " has no navigator to pop it");
    // Not awaited: the click handler returns while the pop may still be waiting its turn.
    Navigation->PopSystemAsync().Forget();
}

void SystemDialogController::OnDestroy() {
    ViewController::OnDestroy();
    _closeClick.Dispose();
    _endCode.Abandon();
}

void SystemDialogController::OnPush(const ParametersPtr& parameters) {
    ViewController::OnPush(parameters);
    _endCode.Clear();
}

void SystemDialogController::OnPopComplete() {
    _endCode.Settle();
}

}  // namespace VorbelGames::Navigation
