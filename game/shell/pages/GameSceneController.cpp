#include "game/shell/pages/GameSceneController.h"

#include "game/shell/feedback/AudioHelper.h"
#include "game/shell/feedback/ConfigHelper.h"
#include "game/shell/feedback/MMVibrationHelper.h"
#include "game/shell/pages/GamePageController.h"

void GameSceneController::InstallBindings(platform::DiContainer& container) {
    container.BindInstance<GameSceneController>(*this);
    if (_vibrationHelper == nullptr)
        if (auto helper = container.TryResolve<Helper::MMVibrationHelper>()) _vibrationHelper = helper.get();
}

void GameSceneController::InitializeAsync() {
    Helper::AudioHelper::SetBgmVolume(Helper::ConfigHelper::MusicVolume());
    Helper::AudioHelper::SetFxVolume(Helper::ConfigHelper::SfxVolume());
    if (_vibrationHelper != nullptr) _vibrationHelper->SetActive(Helper::ConfigHelper::Vibration());
}

GameSceneController::RootViewConfiguration GameSceneController::GetRootViewConfiguration() const {
    return {GamePageController::TEMPLATE_NAME, GamePageController::TEMPLATE_NAME, 0, 0};
}
