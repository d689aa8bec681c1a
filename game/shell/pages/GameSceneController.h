#pragma once
// The game scene's controller: binds itself for the scene's views, applies the player's sound and
// vibration settings when the scene starts, and names its root view, the game page.
#include <optional>

#include "platform/core/DiContainer.h"
#include "vorbel.navigation.runtime/SceneController.h"

namespace Helper {
class MMVibrationHelper;
}

class GameSceneController final : public VorbelGames::Navigation::SceneController {
public:
    // Registers the scene "Game": one root object carrying this controller.
    static void RegisterScene();

    void InstallBindings(platform::DiContainer& container) override;
    platform::Task<void> InitializeAsync(VorbelGames::Navigation::ParametersPtr parameters) override;
    std::optional<VorbelGames::Navigation::Configuration> GetRootViewConfiguration() override;

    // The project's vibration helper (injected as _vibrationHelper).
    void SetVibrationHelper(Helper::MMVibrationHelper* helper) { _vibrationHelper = helper; }
    Helper::MMVibrationHelper* GetVibrationHelper() const { return _vibrationHelper; }

private:
    Helper::MMVibrationHelper* _vibrationHelper = nullptr;
};
