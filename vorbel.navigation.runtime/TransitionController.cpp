/*
 * Drives one canvas group as a cover over the screen. Showing blocks input before alpha rises, and
 * hiding lets input through after alpha is back to 0, so nothing underneath is clicked during a
 * fade. Awake must run first, since it fills the SelfCanvasGroup that the other steps use.
 */
#include "vorbel.navigation.runtime/TransitionController.h"

#include "vorbel.navigation.runtime/NavigationTweens.h"

namespace VorbelGames::Navigation {

void TransitionController::Awake() {
    SelfCanvasGroup = GetNode().GetOrAddComponent<platform::CanvasGroup>();
    SelfCanvasGroup->alpha = 0;
    SelfCanvasGroup->blocksRaycasts = false;
}

void TransitionController::OnDestroy() {
    _destroyCts.Cancel();
}

platform::Task<void> TransitionController::ShowAsync() {
    SelfCanvasGroup->blocksRaycasts = true;
    if (!IsFadeAnimation) {
        SelfCanvasGroup->alpha = 1;
        return platform::CompletedTask();
    }
    return NavigationTweens::Fade(*SelfCanvasGroup, 1, FADE_DURATION, _destroyCts.Token());
}

platform::Task<void> TransitionController::HideAsync() {
    auto keep = GetNodePtr();
    if (IsFadeAnimation) {
        co_await NavigationTweens::Fade(*SelfCanvasGroup, 0, FADE_DURATION, _destroyCts.Token());
    } else {
        co_await platform::CompletedTask();
        SelfCanvasGroup->alpha = 0;
    }
    SelfCanvasGroup->blocksRaycasts = false;
}

void TransitionController::ForceHide() {
    // Stopped first, because a fade still running could write alpha again after the reset below.
    NavigationTweens::KillFades(*SelfCanvasGroup);
    SelfCanvasGroup->alpha = 0;
    SelfCanvasGroup->blocksRaycasts = false;
}

}  // namespace VorbelGames::Navigation
