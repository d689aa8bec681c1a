#pragma once
// A component that takes its dependencies from the container that instantiates its view or pool
// instance. The tree walk of InjectionExt calls Inject on every such component after the template
// has built the tree, so a component must not use its injections in its creation hook (Awake).
#include "platform/core/DiContainer.h"

namespace Tarnok {

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(platform::DiContainer& container) = 0;
};

}  // namespace Tarnok
