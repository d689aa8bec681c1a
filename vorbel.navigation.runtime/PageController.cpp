/*
 * Keeps a weak reference to the page's "Background" child, hides it when the page wakes, then
 * switches it with each show and hide; a page whose child is absent or destroyed skips the switch.
 */
#include "vorbel.navigation.runtime/PageController.h"

namespace VorbelGames::Navigation {

void PageController::Awake() {
    ViewController::Awake();
    if (auto* background = GetNode().FindChild("Background")) _pageBackground = background->weak_from_this();
    ShowBackground(false);
}

platform::Task<void> PageController::OnShowAsync() {
    ShowBackground(true);
    return platform::CompletedTask();
}

platform::Task<void> PageController::OnHideAsync() {
    ShowBackground(false);
    return platform::CompletedTask();
}

void PageController::ShowBackground(bool show) {
    if (auto background = _pageBackground.lock(); background && !background->IsDestroyed())
        background->SetActive(show);
}

}  // namespace VorbelGames::Navigation
