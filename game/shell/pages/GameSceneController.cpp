/*
 * Sets up the game scene for the navigator. The registered builder makes a single root object
 * carrying the controller; InstallBindings then offers that controller to the scene's container,
 * and InitializeAsync applies the stored settings.
 */
#include "game/shell/pages/GameSceneController.h"

#include "game/services/feedback/AudioHelper.h"
#include "game/services/feedback/ConfigHelper.h"
#include "game/services/feedback/MMVibrationHelper.h"
#include "game/services/navigation/NavigationRoutes.h"
#include "platform/scene/Scene.h"

void GameSceneController::RegisterScene() {
    platform::SceneManager::RegisterScene(Helper::ToString(Helper::Scene::Game), [](platform::Scene& scene) {
        auto root = platform::Node::Create("GameSceneController");
        root->AddComponent<GameSceneController>();
        scene.AddRootNode(root);
    });
}

void GameSceneController::InstallBindings(platform::DiContainer& container) {
    container.BindInstance<GameSceneController>(*this);
    // The helper is optional: when the container has none, the pointer stays as it was and
    // InitializeAsync skips vibration. It is kept as a plain pointer, so this class does not own
    // it.
    if (auto helper = container.TryResolve<Helper::MMVibrationHelper>()) _vibrationHelper = helper.get();
}

platform::Task<void> GameSceneController::InitializeAsync(
    VorbelGames::Navigation::ParametersPtr /*parameters*/) {
    Helper::AudioHelper::SetBgmVolume(Helper::ConfigHelper::MusicVolume());
    Helper::AudioHelper::SetFxVolume(Helper::ConfigHelper::SfxVolume());
    if (_vibrationHelper != nullptr) _vibrationHelper->SetActive(Helper::ConfigHelper::Vibration());
    // The settings are applied synchronously, so there is nothing to wait for.
    return platform::CompletedTask();
}

std::optional<VorbelGames::Navigation::Configuration> GameSceneController::GetRootViewConfiguration() {
    return Helper::NavigationRoutes::RootViewConfiguration(Helper::Scene::Game);
}
