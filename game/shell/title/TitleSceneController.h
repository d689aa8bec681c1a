#pragma once
// The title scene: the title music plays from the scene's start, and its root view is the title
// page.
#include "vorbel.navigation.runtime/SceneController.h"

class TitleSceneController : public VorbelGames::Navigation::SceneController {
public:
    std::optional<VorbelGames::Navigation::Configuration> GetRootViewConfiguration() override;

protected:
    // The scene installer's start.
    void Start() override;
};
