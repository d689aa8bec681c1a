/*
 * Connects the navigator to the view set by filling its spawn and despawn handlers. The navigator
 * then passes a view name and a parent node, and gets back the controller of a freshly built view,
 * or a failed task.
 */
#include "game/services/navigation/NavigationViewSpawner.h"

#include <stdexcept>

#include "platform/core/Awaitables.h"
#include "platform/ui/TemplateCatalog.h"

namespace Helper {

using VorbelGames::Navigation::ViewController;

void NavigationViewSpawner::Install(VorbelGames::Navigation::SingleNavigation& navigation,
                                    std::shared_ptr<const NavigationViewSet> viewSet, Injector injector) {
    if (!viewSet) throw std::invalid_argument("NavigationViewSpawner::Install: no view set");
    // The handler holds its own shared pointer, so the view set lives at least as long as the
    // handler.
    navigation.SpawnAsync = [viewSet, injector](std::string viewName, platform::Node* parent) {
        return SpawnView(viewSet, injector, std::move(viewName), parent);
    };
    navigation.Despawn = [](platform::Node& view) { DespawnView(view); };
}

// The arguments are taken by value because the coroutine uses them after a suspension, when a
// caller's references could already be gone.
platform::Task<ViewController*> NavigationViewSpawner::SpawnView(
    std::shared_ptr<const NavigationViewSet> viewSet, Injector injector, std::string viewName,
    platform::Node* parent) {
    co_await platform::NextFrame();
    auto templateName = viewSet->GetTemplate(viewName);
    if (!templateName) throw std::out_of_range("NavigationViewSet: no template for " + viewName);
    platform::NodePtr view = platform::TemplateCatalog::Instantiate(*templateName, parent);
    // Injection comes before the controller is handed out, so the navigator never receives a view
    // that has not been through the injector.
    if (injector) injector(*view);
    auto* controller = view->GetComponent<ViewController>();
    if (!controller) {
        // The tree already hangs under the parent at this point, so it is removed before the
        // throw; otherwise a failed spawn would leave it there.
        view->DestroyImmediate();
        throw std::out_of_range("NavigationViewSet: the template " + *templateName + " of " + viewName +
                                " has no view controller");
    }
    co_return controller;
}

void NavigationViewSpawner::DespawnView(platform::Node& view) {
    view.Destroy();
}

}  // namespace Helper
