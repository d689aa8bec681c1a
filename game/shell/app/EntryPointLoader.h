#pragma once
// Placed in the first scene: on its first frame it opens the entry-point scene with a fade.
#include "game/services/navigation/NavigationNames.h"
#include "platform/ui/Node.h"

namespace VorbelGames::Navigation {

class EntryPointLoader : public platform::Component {
public:
    Helper::Scene entryPointScene = Helper::Scene::EntryPoint;

protected:
    void Start() override;
};

}  // namespace VorbelGames::Navigation
