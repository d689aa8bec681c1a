#pragma once
// The three scene changes of the match flow. The game's routing facade provides them; tests and
// drivers without a navigator provide their own. Each task ends when the change has completed.
#include "platform/core/Task.h"

class SkillzSceneRouter {
public:
    virtual ~SkillzSceneRouter() = default;
    // The blank scene, without transition: the platform's lobby shows above it.
    virtual platform::Task<void> ChangeToBlankScene() = 0;
    // The game scene, with a fade and a fresh parameter set.
    virtual platform::Task<void> ChangeToGameScene() = 0;
    // The title scene, with a fade and no parameters.
    virtual platform::Task<void> ChangeToTitleScene() = 0;
};
