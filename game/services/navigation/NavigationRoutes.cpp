/*
 * Answers how a scene is opened and which page is its root view, from one constant table. ForScene
 * finds the row, and the other two methods build on it: one makes a view configuration from the
 * row, the other passes its transition and parameters to NavigationHelper.
 */
#include "game/services/navigation/NavigationRoutes.h"

#include <array>
#include <stdexcept>

#include "game/services/navigation/NavigationHelper.h"

namespace Helper {

using VorbelGames::Navigation::Configuration;
using VorbelGames::Navigation::ContentLayer;
using VorbelGames::Navigation::TransitionType;

namespace {
const std::array<SceneRoute, 4> ROUTES{{
    {Scene::EntryPoint, Page::EntryPointPage, TransitionType::Fade, false},
    {Scene::Title, Page::TitlePage, TransitionType::Fade, false},
    {Scene::Game, Page::GamePage, TransitionType::Fade, true},
    {Scene::Blank, std::nullopt, TransitionType::None, false},
}};
}  // namespace

// The reference points into the static table, so callers may keep it. A scene without a row throws
// instead of getting a default.
const SceneRoute& NavigationRoutes::ForScene(Scene scene) {
    for (const auto& route : ROUTES)
        if (route.scene == scene) return route;
    throw std::out_of_range("NavigationRoutes: no route for scene " + ToString(scene));
}

std::optional<Configuration> NavigationRoutes::RootViewConfiguration(Scene scene) {
    const SceneRoute& route = ForScene(scene);
    if (!route.rootPage) return std::nullopt;
    return Configuration::Builder()
        .SetName(ToString(*route.rootPage), true)
        .SetLayer(ContentLayer::Page)
        .SetTransitionType(TransitionType::None)
        .Build();
}

// This is a plain function that returns the helper's task, not a coroutine, so a missing route
// throws at the call itself rather than when the task is awaited.
platform::Task<void> NavigationRoutes::OpenSceneAsync(Scene scene) {
    const SceneRoute& route = ForScene(scene);
    return NavigationHelper::ChangeSceneAsync(
        scene, route.passesEmptyParameters ? NavigationHelper::SpawnParam() : nullptr, route.openWith);
}

}  // namespace Helper
