/*
 * Hands a container to the injectable components of a node tree, and makes the spawn pools do so
 * for each instance they build through the handler.
 */
#include "game/shell/core/InjectionExt.h"

#include <stdexcept>

#include "game/shell/core/IInjectable.h"
#include "platform/pool/PoolManager.h"

namespace Tarnok {

void InjectionExt::InjectTree(platform::DiContainer& container, platform::Node& root) {
    for (IInjectable* injectable : root.GetComponentsInChildren<IInjectable>(true))
        injectable->Inject(container);
}

void InjectionExt::BindToSpawnPools(std::shared_ptr<platform::DiContainer> container) {
    if (!container) throw std::invalid_argument("InjectionExt::BindToSpawnPools: no container");
    // The handler shares ownership of the container, so it stays alive while the handler is set.
    // Injection happens before the pool receives the instance.
    platform::PoolManager::SetInstantiateHandler(
        [container](const std::string& templatePath, const platform::TemplateFactory& factory) {
            platform::NodePtr instance = factory();
            if (!instance)
                throw std::runtime_error("InjectionExt: the template " + templatePath + " built nothing");
            InjectTree(*container, *instance);
            return instance;
        });
}

}  // namespace Tarnok
