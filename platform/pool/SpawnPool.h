#pragma once
// Named pools of node instances made from templates. A pool has a group node that holds its resting
// instances (inactive) and one prefab pool per template: preload, an optional instance limit and,
// at the limit, optional recycling of the oldest instance out (first in, first out). Spawning hands
// out an active instance under a parent; despawning deactivates it and puts it back under the group.
// Instances destroyed from outside (their parent went away) are forgotten, never handed out again.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Node.h"
#include "platform/ui/TemplateCatalog.h"

namespace platform {

class SpawnPool;

struct PrefabPoolSettings {
    int preloadAmount = 0;
    bool limitInstances = false;
    int limitAmount = 100;
    bool limitFIFO = false;
};

// Components on an instance's root that want to hear of their spawns and despawns.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned(SpawnPool& pool) = 0;
    virtual void OnDespawned(SpawnPool& pool) = 0;
};

// The instances of one template inside a pool.
class PrefabPool {
public:
    const std::string& name() const { return _name; }
    const std::string& templatePath() const { return _templatePath; }
    const PrefabPoolSettings& settings() const { return _settings; }
    size_t spawnedCount() const { return _spawned.size(); }
    size_t despawnedCount() const { return _despawned.size(); }
    size_t totalCount() const { return _spawned.size() + _despawned.size(); }

private:
    friend class SpawnPool;
    std::string _name;
    std::string _templatePath;
    TemplateFactory _factory;
    PrefabPoolSettings _settings;
    std::deque<NodePtr> _spawned;    // oldest first
    std::deque<NodePtr> _despawned;  // longest resting first
};

class SpawnPool {
public:
    SpawnPool(std::string name, NodePtr group);
    ~SpawnPool();
    SpawnPool(const SpawnPool&) = delete;
    SpawnPool& operator=(const SpawnPool&) = delete;

    const std::string& poolName() const { return _name; }
    Node& group() const { return *_group; }

    // Adds the template `templatePath` of the catalogue, spawned by `name`, and preloads it. Throws
    // std::out_of_range naming the path when no factory builds it, std::invalid_argument for a name
    // already in the pool.
    PrefabPool& CreatePrefabPool(const std::string& name, const std::string& templatePath,
                                 PrefabPoolSettings settings);
    bool HasPrefabPool(const std::string& name) const { return _prefabs.count(name) != 0; }
    const PrefabPool* GetPrefabPool(const std::string& name) const;

    // An active instance under `parent` (the group when none) at a local position and z rotation.
    // Null, with a logged warning, for a name the pool does not know or a limit reached without
    // recycling.
    NodePtr Spawn(const std::string& name, Vector3 localPosition = {}, float rotationZ = 0,
                  Node* parent = nullptr);
    // Made by this pool (out or resting).
    bool Owns(const Node& instance) const;
    // Out of this pool now.
    bool IsSpawned(const Node& instance) const;
    // Deactivates the instance and puts it under `parent` (the group when none). An instance already
    // resting is left alone; a node this pool does not own is destroyed with a warning.
    void Despawn(Node& instance, Node* parent = nullptr);
    // The same after `seconds` of game time (at once when not positive). A spawn of the same
    // instance in between cancels the late despawn.
    void Despawn(Node& instance, double seconds, Node* parent = nullptr);
    void DespawnAll();
    // Instances out, oldest first per template, templates in the order they were added.
    std::vector<NodePtr> Spawned() const;

private:
    struct Record {
        PrefabPool* prefab = nullptr;
        bool spawned = false;
        uint64_t generation = 0;  // counts spawns, so late despawns of an earlier spawn do nothing
    };
    NodePtr MakeInstance(PrefabPool& prefab);
    void Rest(Node& instance, Record& record, Node* parent);
    void Forget(PrefabPool& prefab);
    void DestroyUnowned(Node& instance, const char* what);

    std::string _name;
    NodePtr _group;
    std::vector<std::unique_ptr<PrefabPool>> _order;
    std::unordered_map<std::string, PrefabPool*> _prefabs;
    std::unordered_map<const Node*, Record> _records;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform
