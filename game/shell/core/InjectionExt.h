#pragma once
// Instantiation through a container: a freshly built tree hands every IInjectable component the
// container, and the spawn pools' instantiation routine can be pointed at a container.
#include <memory>

#include "platform/core/DiContainer.h"
#include "platform/ui/Node.h"

namespace Tarnok {

class InjectionExt {
public:
    // Injects every IInjectable component of the tree, inactive nodes included, depth first.
    static void InjectTree(platform::DiContainer& container, platform::Node& root);

    // Replaces the spawn pools' instantiation routine with one that builds the template and injects
    // the new tree through `container` (held, so a scene's container outlives its scene when pools
    // still use it). The last call wins.
    static void BindToSpawnPools(std::shared_ptr<platform::DiContainer> container);
};

}  // namespace Tarnok
