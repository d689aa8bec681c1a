#pragma once
// The registry of named spawn pools (per thread, with a reset) and the routine that makes pool
// instances from a template's factory, which start-up may replace (to inject dependencies).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pool/SpawnPool.h"

namespace platform {

using PoolInstantiate =
    std::function<NodePtr(const std::string& templatePath, const TemplateFactory& factory)>;

class PoolManager {
public:
    // A new pool whose group node is a child of `holderParent`, or a root the pool owns. Throws
    // std::invalid_argument for a name in use.
    static SpawnPool& Create(const std::string& name, Node* holderParent = nullptr);
    static SpawnPool* TryGet(const std::string& name);
    static bool Has(const std::string& name) { return TryGet(name) != nullptr; }
    static bool Destroy(const std::string& name);
    static std::vector<std::string> Names();

    // The pool that made `instance`, if any.
    static SpawnPool* FindOwner(const Node& instance);
    // Despawns through whichever pool made `instance`; a node no pool made is destroyed with a warning.
    static void Despawn(Node& instance);

    static void SetInstantiateHandler(PoolInstantiate handler);
    static NodePtr Instantiate(const std::string& templatePath, const TemplateFactory& factory);
};

}  // namespace platform
