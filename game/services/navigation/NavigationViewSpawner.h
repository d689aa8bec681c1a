#pragma once
// The navigator's spawn and despawn handlers over a view set: a spawn waits one frame, builds the
// view set's template for the view name under the layer group, lets the injector wire the new tree
// (the dependency-injection container of the installer), and returns its view controller; a
// despawn destroys the view at the end of the frame.
#include <functional>
#include <memory>
#include <string>

#include "game/services/navigation/NavigationViewSet.h"
#include "platform/core/Task.h"
#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/SingleNavigation.h"

namespace Helper {

class NavigationViewSpawner {
public:
    using Injector = std::function<void(platform::Node& view)>;

    static void Install(VorbelGames::Navigation::SingleNavigation& navigation,
                        std::shared_ptr<const NavigationViewSet> viewSet, Injector injector = {});

    // Fails (std::out_of_range) for a name without a template and for a template without a view
    // controller on its root.
    static platform::Task<VorbelGames::Navigation::ViewController*> SpawnView(
        std::shared_ptr<const NavigationViewSet> viewSet, Injector injector, std::string viewName,
        platform::Node* parent);
    static void DespawnView(platform::Node& view);
};

}  // namespace Helper
