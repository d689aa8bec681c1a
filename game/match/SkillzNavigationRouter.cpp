#include "game/match/SkillzNavigationRouter.h"

#include "game/services/navigation/NavigationRoutes.h"

using Helper::NavigationRoutes;
using Helper::Scene;

platform::Task<void> SkillzNavigationRouter::ChangeToBlankScene() {
    return NavigationRoutes::OpenSceneAsync(Scene::Blank);
}

platform::Task<void> SkillzNavigationRouter::ChangeToGameScene() {
    return NavigationRoutes::OpenSceneAsync(Scene::Game);
}

platform::Task<void> SkillzNavigationRouter::ChangeToTitleScene() {
    return NavigationRoutes::OpenSceneAsync(Scene::Title);
}
