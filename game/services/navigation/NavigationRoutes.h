#pragma once
// The route table: how each scene is opened and which page is its root view, and the parameter
// keys the game passes to its popups.
#include <optional>

#include "game/services/navigation/NavigationNames.h"
#include "platform/core/Task.h"
#include "vorbel.navigation.runtime/Configuration.h"

namespace Helper {

struct ParameterKey {
    static constexpr const char* IS_FROM_TITLE = "is_from_title";        // bool
    static constexpr const char* INGAME_UI = "ingame_ui";                // the in-game controller
    static constexpr const char* TITLE = "title";                        // string
    static constexpr const char* EXPLAIN = "explain";                    // string
    static constexpr const char* CANCEL = "cancel";                      // bool: button shown
    static constexpr const char* OK = "ok";                              // bool: button shown
    static constexpr const char* ACTIVE_LAST_VIEW = "active_last_view";  // bool
};

struct SceneRoute {
    Scene scene;
    std::optional<Page> rootPage;  // none: the scene has no root view
    VorbelGames::Navigation::TransitionType openWith;
    bool passesEmptyParameters;  // the scene gets an empty pooled bag rather than none
};

class NavigationRoutes {
public:
    static const SceneRoute& ForScene(Scene scene);
    // What a scene's controller returns as its root view: the route's root page by name, layer
    // Page, transition None, a pooled bag. None for a scene without a root page.
    static std::optional<VorbelGames::Navigation::Configuration> RootViewConfiguration(Scene scene);
    // Changes to the scene the way the route table opens it.
    static platform::Task<void> OpenSceneAsync(Scene scene);
};

}  // namespace Helper
