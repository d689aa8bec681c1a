/*
 * Finds the SceneContext beside a component, on the same object, and throws std::logic_error
 * naming that object when there is none.
 */
#include "game/shell/app/SceneContext.h"

#include <stdexcept>

namespace Tarnok {

SceneContext& SceneContext::Of(const platform::Component& component) {
    auto* context = component.GetComponent<SceneContext>();
    if (!context)
        throw std::logic_error(component.GetNode().Name() + ": no scene context on the scene's root object");
    return *context;
}

}  // namespace Tarnok
