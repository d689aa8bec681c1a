#pragma once
// Put on a scene's root object so the scene also works when opened directly (development runs):
// it loads the scene "Bootstrap" on top once, then initialises the scene controller on the same
// object and finishes its transition, as a navigator's scene change would.
#include "platform/core/Task.h"
#include "platform/ui/Node.h"

namespace VorbelGames::Navigation {

class InitSceneController : public platform::Component {
protected:
    void OnEnable() override;

private:
    platform::Task<void> RunAsync();
    bool _started = false;
};

}  // namespace VorbelGames::Navigation
