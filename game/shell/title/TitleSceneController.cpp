/*
 * Takes the title scene's root view from the navigation routes and, after the base class start,
 * begins the music that TitlePageController::OnPop stops.
 */
#include "game/shell/title/TitleSceneController.h"

#include "game/services/feedback/AudioHelper.h"
#include "game/services/navigation/NavigationRoutes.h"

std::optional<VorbelGames::Navigation::Configuration> TitleSceneController::GetRootViewConfiguration() {
    return Helper::NavigationRoutes::RootViewConfiguration(Helper::Scene::Title);
}

void TitleSceneController::Start() {
    SceneController::Start();
    Helper::AudioHelper::Play(Helper::Bgm::bgm_title);
}
