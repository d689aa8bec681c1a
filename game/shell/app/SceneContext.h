#pragma once
// A scene's container: it sits under the project container and lives on the scene's root object
// with the scene's controller. Building the root injects the controller through the container and
// runs its binding hook, as a scene installer does when the scene loads.
#include <memory>
#include <string>
#include <type_traits>

#include "game/shell/core/InjectionExt.h"
#include "platform/core/DiContainer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/SceneController.h"

namespace Tarnok {

class SceneContext : public platform::Component {
public:
    explicit SceneContext(std::shared_ptr<platform::DiContainer> container)
        : _container(std::move(container)) {}
    const std::shared_ptr<platform::DiContainer>& Container() const { return _container; }

    // The scene's root object named `name`: the scene context (a container under `parent`) and the
    // controller T, injected and then asked for its bindings.
    template <typename T>
    static T& AddSceneRoot(platform::Scene& scene, platform::DiContainer& parent, const std::string& name) {
        static_assert(std::is_base_of_v<VorbelGames::Navigation::SceneController, T>,
                      "a scene root needs a SceneController");
        platform::NodePtr root = platform::Node::Create(name);
        auto container = std::make_shared<platform::DiContainer>(&parent);
        root->AddComponent<SceneContext>(container);
        T* controller = root->AddComponent<T>();
        scene.AddRootNode(root);
        InjectionExt::InjectTree(*container, *root);
        controller->InstallBindings(*container);
        return *controller;
    }

    // The context on the same object as `component`; a programming error when there is none.
    static SceneContext& Of(const platform::Component& component);

private:
    std::shared_ptr<platform::DiContainer> _container;
};

}  // namespace Tarnok
