#pragma once
// What a view may ask of the navigator that spawned it.
#include "platform/core/Task.h"
#include "vorbel.navigation.runtime/NavigationTypes.h"

namespace VorbelGames::Navigation {

class INavigation {
public:
    virtual ~INavigation() = default;
    virtual platform::Task<void> PopAsync(bool restoreLast, TransitionType transitionType) = 0;
    virtual platform::Task<void> PopSystemAsync() = 0;
};

}  // namespace VorbelGames::Navigation
