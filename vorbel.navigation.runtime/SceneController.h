#pragma once
// The controller each loadable scene carries on one of its root objects: its container bindings,
// its initialisation once loaded, the view the navigator pushes first, and the end of the scene
// change's closing transition.
#include <memory>
#include <optional>

#include "platform/core/DiContainer.h"
#include "platform/core/Task.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/Configuration.h"

namespace VorbelGames::Navigation {

class SceneController : public platform::Component {
public:
    // The scene installer's binding hook.
    virtual void InstallBindings(platform::DiContainer& /*container*/) {}
    virtual platform::Task<void> InitializeAsync(ParametersPtr /*parameters*/) {
        return platform::CompletedTask();
    }
    // No caller in this system.
    virtual void Finalized() {}
    virtual void FinishTransition() {}
    // The view to push first; none for a scene without a root view.
    virtual std::optional<Configuration> GetRootViewConfiguration() { return std::nullopt; }

    // Loads the scene "Bootstrap" on top of the open scenes, once per run: none when that was done
    // before or the scene is already loaded.
    static std::shared_ptr<platform::SceneLoadOperation> LoadBootstrap();

    static constexpr const char* BOOTSTRAP_SCENE = "Bootstrap";
};

}  // namespace VorbelGames::Navigation
