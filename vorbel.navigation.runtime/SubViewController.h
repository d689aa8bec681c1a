#pragma once
// A view inside another view: found by its parent at creation and driven by it, or shown and
// hidden on its own by the parent's code.
#include "vorbel.navigation.runtime/ViewController.h"

namespace VorbelGames::Navigation {

class SubViewController : public ViewController {
public:
    // Push, then show.
    platform::Task<void> PushAndShowAsync(ParametersPtr parameters);
    // Hide, then pop (no pop complete).
    platform::Task<void> PopAndHideAsync();
};

}  // namespace VorbelGames::Navigation
