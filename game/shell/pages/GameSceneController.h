#pragma once
// The game scene: binds itself for the scene's views, applies the player's sound and vibration
// settings when the scene starts, and names its root view, the game page.
#include <string>

#include "platform/core/DiContainer.h"

namespace Helper {
class MMVibrationHelper;
}

class GameSceneController {
public:
    struct RootViewConfiguration {
        std::string name;
        std::string templateName;
        int32_t layer = 0;       // the page layer
        int32_t transition = 0;  // none
    };

    // Binds this controller in the scene's container; the vibration helper comes from the project.
    void InstallBindings(platform::DiContainer& container);
    // Music and effect volumes and the vibration switch from the player's settings.
    void InitializeAsync();
    RootViewConfiguration GetRootViewConfiguration() const;

    void SetVibrationHelper(Helper::MMVibrationHelper* helper) { _vibrationHelper = helper; }
    Helper::MMVibrationHelper* GetVibrationHelper() const { return _vibrationHelper; }

private:
    Helper::MMVibrationHelper* _vibrationHelper = nullptr;
};
