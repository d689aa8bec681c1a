/*
 * Pairs a sub-view's two steps: push then show at once, or hide to the end and only then pop.
 */
#include "vorbel.navigation.runtime/SubViewController.h"

namespace VorbelGames::Navigation {

platform::Task<void> SubViewController::PushAndShowAsync(ParametersPtr parameters) {
    Push(parameters);
    return ShowAsync();
}

platform::Task<void> SubViewController::PopAndHideAsync() {
    auto keep = GetNodePtr();
    auto hide = HideAsync();
    co_await hide;
    Pop();
}

}  // namespace VorbelGames::Navigation
