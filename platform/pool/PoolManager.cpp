/*
 * Keeps this thread's spawn pools and sends a despawn to the pool that owns the node. Pools are
 * held by unique_ptr and found by a linear search, so the references and pointers handed out stay
 * valid while others are added, until Destroy or the reset removes the pool. SpawnPool calls back
 * into Instantiate for each instance it makes.
 */
#include "platform/pool/PoolManager.h"

#include <stdexcept>

#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"

namespace platform {

namespace {

struct PoolRegistry {
    std::vector<std::unique_ptr<SpawnPool>> pools;  // in creation order
    PoolInstantiate instantiate;
};

thread_local PoolRegistry t_pools;

}  // namespace

SpawnPool& PoolManager::Create(const std::string& name, Node* holderParent) {
    // Checked before the group node is made, so a refused name leaves no stray node.
    if (Has(name)) throw std::invalid_argument("PoolManager: a pool named " + name + " exists already");
    NodePtr group = Node::Create(name);
    if (holderParent) group->SetParent(holderParent);
    t_pools.pools.push_back(std::make_unique<SpawnPool>(name, group));
    return *t_pools.pools.back();
}

SpawnPool* PoolManager::TryGet(const std::string& name) {
    for (auto& p : t_pools.pools)
        if (p->poolName() == name) return p.get();
    return nullptr;
}

bool PoolManager::Destroy(const std::string& name) {
    // Erasing the unique_ptr runs ~SpawnPool, which destroys the group node too.
    return std::erase_if(t_pools.pools,
                         [&](const std::unique_ptr<SpawnPool>& p) { return p->poolName() == name; }) > 0;
}

std::vector<std::string> PoolManager::Names() {
    std::vector<std::string> out;
    for (auto& p : t_pools.pools) out.push_back(p->poolName());
    return out;
}

SpawnPool* PoolManager::FindOwner(const Node& instance) {
    for (auto& p : t_pools.pools)
        if (p->Owns(instance)) return p.get();
    return nullptr;
}

void PoolManager::Despawn(Node& instance) {
    if (SpawnPool* owner = FindOwner(instance)) {
        owner->Despawn(instance);
        return;
    }
    PlatformLog::Warning("PoolManager: despawn of " + instance.GetPath() +
                         ", which no pool made; it is destroyed instead");
    instance.Destroy();
}

void PoolManager::SetInstantiateHandler(PoolInstantiate handler) {
    t_pools.instantiate = std::move(handler);
}

NodePtr PoolManager::Instantiate(const std::string& templatePath, const TemplateFactory& factory) {
    // A handler takes over completely: the factory runs only if the handler calls it.
    if (t_pools.instantiate) return t_pools.instantiate(templatePath, factory);
    return factory();
}

namespace {
void ResetPoolManager() {
    // The pools are moved out first, so their destructors run when the registry is already empty;
    // a lookup made during that teardown finds no half-destroyed pool.
    auto pools = std::move(t_pools.pools);
    t_pools = PoolRegistry{};
    pools.clear();
}

const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Views, "platform.PoolManager",
                                              ResetPoolManager};
}  // namespace

}  // namespace platform
