#pragma once
// The game's views as the navigator finds them: the game scene, the game page, and the pause and
// tutorial popups it opens (placeholders until the shell's own popups exist). Registers their
// templates and gives the view set entries that name them.
#include <memory>

#include "game/services/navigation/NavigationViewSet.h"

class GameViews {
public:
    // Registers the scene and the templates on this thread (idempotent).
    static void Register();
    // Adds the game page, pause and tutorial entries to `viewSet`, leaving entries it has.
    static void AddTo(Helper::NavigationViewSet& viewSet);
};
