/*
 * Hands out node instances, takes them back and reuses them. Each instance rests in or is out
 * through one of its prefab pool's two queues, which keep it alive, while _records maps its raw
 * address to that pool, its state and its spawn count. Spawn takes a resting instance, recycles
 * one or makes one; Rest is the single way back, for direct, late and recycling despawns alike.
 * Nodes destroyed from outside are dropped by Forget at the start of a Spawn of their template, so
 * until then the counts can include them.
 */
#include "platform/pool/SpawnPool.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"
#include "platform/pool/PoolManager.h"

namespace platform {

namespace {

template <typename F>
void NotifyPoolables(Node& instance, F&& fn) {
    auto components = instance.Components();
    for (auto& c : components)
        if (auto* p = dynamic_cast<IPoolable*>(c.get())) fn(*p);
}

}  // namespace

SpawnPool::SpawnPool(std::string name, NodePtr group) : _name(std::move(name)), _group(std::move(group)) {
    if (!_group) throw std::invalid_argument("SpawnPool " + _name + " needs a group node");
}

// The flag goes down before the group is destroyed, so a late despawn that fires from then on does
// nothing.
SpawnPool::~SpawnPool() {
    *_alive = false;
    if (!_group->IsDestroyed()) _group->DestroyImmediate();
}

PrefabPool& SpawnPool::CreatePrefabPool(const std::string& name, const std::string& templatePath,
                                        PrefabPoolSettings settings) {
    if (_group->IsDestroyed())
        throw std::logic_error("SpawnPool " + _name + ": its group node was destroyed");
    if (HasPrefabPool(name))
        throw std::invalid_argument("SpawnPool " + _name + " already holds the template " + name);
    if (!TemplateCatalog::Has(templatePath))
        throw std::out_of_range("SpawnPool " + _name + ": no template named " + templatePath);
    auto prefab = std::make_unique<PrefabPool>();
    prefab->_name = name;
    prefab->_templatePath = templatePath;
    prefab->_settings = settings;
    // The factory is fixed now, so a later change of the catalogue cannot change a pool's instances.
    prefab->_factory = [templatePath] { return TemplateCatalog::Instantiate(templatePath); };
    PrefabPool& ref = *prefab;
    // A plain pointer to an object that _order owns. Growing that vector moves only the
    // unique_ptr, so this pointer and those in the records stay valid.
    _prefabs[name] = prefab.get();
    _order.push_back(std::move(prefab));

    // A preload of 10 under a limit of 4 makes 4; negative numbers count as 0.
    int preload = std::max(0, settings.preloadAmount);
    if (settings.limitInstances) preload = std::min(preload, std::max(0, settings.limitAmount));
    for (int i = 0; i < preload; ++i) {
        NodePtr instance = MakeInstance(ref);
        ref._despawned.push_back(instance);
    }
    return ref;
}

const PrefabPool* SpawnPool::GetPrefabPool(const std::string& name) const {
    auto it = _prefabs.find(name);
    return it == _prefabs.end() ? nullptr : it->second;
}

NodePtr SpawnPool::MakeInstance(PrefabPool& prefab) {
    NodePtr instance = PoolManager::Instantiate(prefab._templatePath, prefab._factory);
    if (!instance)
        throw std::runtime_error("SpawnPool " + _name + ": the template " + prefab._templatePath +
                                 " built nothing");
    // Made inactive before it enters the group. The caller must put the instance into one of the
    // queues, since the record holds only its raw address.
    instance->SetActive(false);
    instance->SetParent(_group.get());
    _records[instance.get()] = Record{&prefab, false, 0};
    return instance;
}

void SpawnPool::Forget(PrefabPool& prefab) {
    size_t lost = 0;
    auto purge = [&](std::deque<NodePtr>& list) {
        for (auto it = list.begin(); it != list.end();) {
            if ((*it)->IsDestroyed()) {
                // The key is read before the queue drops its pointer. A stale record must not stay
                // behind: a freed node's address can be reused, and the new node would then look
                // owned.
                _records.erase(it->get());
                it = list.erase(it);
                ++lost;
            } else {
                ++it;
            }
        }
    };
    purge(prefab._spawned);
    purge(prefab._despawned);
    if (lost > 0)
        PlatformLog::Warning("SpawnPool " + _name + ": " + std::to_string(lost) + " instance(s) of " +
                             prefab._name + " were destroyed outside the pool");
}

NodePtr SpawnPool::Spawn(const std::string& name, Vector3 localPosition, float rotationZ, Node* parent) {
    auto it = _prefabs.find(name);
    if (it == _prefabs.end()) {
        PlatformLog::Warning("SpawnPool " + _name + ": no template named " + name + " to spawn");
        return nullptr;
    }
    if (_group->IsDestroyed())
        throw std::logic_error("SpawnPool " + _name + ": its group node was destroyed");
    PrefabPool& prefab = *it->second;
    // Must come before the limit test: with a limit of 3, three out and one of them destroyed, the
    // total falls to 2 and a new instance can be made.
    Forget(prefab);
    NodePtr instance;
    if (!prefab._despawned.empty()) {
        instance = prefab._despawned.front();
        prefab._despawned.pop_front();
    } else if (prefab._settings.limitInstances &&
               static_cast<int>(prefab.totalCount()) >= prefab._settings.limitAmount) {
        // With a limit of 0 nothing is out to recycle, so even limitFIFO ends here.
        if (!prefab._settings.limitFIFO || prefab._spawned.empty()) {
            PlatformLog::Warning("SpawnPool " + _name + ": the limit of " +
                                 std::to_string(prefab._settings.limitAmount) + " instances of " + name +
                                 " is reached");
            return nullptr;
        }
        // Recycle the oldest instance out.
        NodePtr oldest = prefab._spawned.front();
        Despawn(*oldest);
        // Rest appends to the resting queue, so the instance just recycled is at the back.
        instance = prefab._despawned.back();
        prefab._despawned.pop_back();
    } else {
        instance = MakeInstance(prefab);
    }
    Record& record = _records[instance.get()];
    record.spawned = true;
    ++record.generation;
    prefab._spawned.push_back(instance);

    // The local position is set after the parent it is relative to, and OnSpawned comes last, when
    // the node is placed and active.
    instance->SetParent(parent ? parent : _group.get());
    instance->Transform().SetLocalPosition(localPosition);
    instance->Transform().localEulerAngles = {0, 0, rotationZ};
    instance->SetActive(true);
    NotifyPoolables(*instance, [this](IPoolable& p) { p.OnSpawned(*this); });
    return instance;
}

bool SpawnPool::Owns(const Node& instance) const {
    return _records.count(&instance) != 0 && !instance.IsDestroyed();
}

bool SpawnPool::IsSpawned(const Node& instance) const {
    auto it = _records.find(&instance);
    return it != _records.end() && it->second.spawned && !instance.IsDestroyed();
}

void SpawnPool::DestroyUnowned(Node& instance, const char* what) {
    PlatformLog::Warning("SpawnPool " + _name + ": " + what + " of " + instance.GetPath() +
                         ", which no pool made; it is destroyed instead");
    instance.Destroy();
}

void SpawnPool::Rest(Node& instance, Record& record, Node* parent) {
    PrefabPool& prefab = *record.prefab;
    // Cleared first, so a Despawn of the same instance from within OnDespawned returns early
    // instead of resting it twice.
    record.spawned = false;
    auto it = std::find_if(prefab._spawned.begin(), prefab._spawned.end(),
                           [&](const NodePtr& n) { return n.get() == &instance; });
    // Holds the node while it moves between the queues; the erased entry could be the last pointer
    // to it.
    NodePtr keep = it != prefab._spawned.end() ? *it : instance.shared_from_this();
    if (it != prefab._spawned.end()) prefab._spawned.erase(it);
    prefab._despawned.push_back(keep);
    NotifyPoolables(instance, [this](IPoolable& p) { p.OnDespawned(*this); });
    instance.SetActive(false);
    instance.SetParent(parent ? parent : _group.get());
}

void SpawnPool::Despawn(Node& instance, Node* parent) {
    if (instance.IsDestroyed()) return;
    auto it = _records.find(&instance);
    if (it == _records.end()) {
        DestroyUnowned(instance, "despawn");
        return;
    }
    if (!it->second.spawned) return;  // already resting: nothing to do
    Rest(instance, it->second, parent);
}

void SpawnPool::Despawn(Node& instance, double seconds, Node* parent) {
    if (seconds <= 0) {
        Despawn(instance, parent);
        return;
    }
    auto it = _records.find(&instance);
    if (it == _records.end()) {
        DestroyUnowned(instance, "late despawn");
        return;
    }
    if (!it->second.spawned) return;
    // The timer holds only weak references, so it keeps neither pool nor nodes alive. An example
    // for the generation: an instance spawned as 1 gets a 5 second delay, is despawned at second 2
    // and spawned again as 2 at second 3; at second 5 the numbers differ and it stays out.
    std::weak_ptr<bool> alive = _alive;
    WeakNode weak = instance.weak_from_this();
    WeakNode weakParent = parent ? parent->weak_from_this() : WeakNode{};
    const bool hadParent = parent != nullptr;
    const uint64_t generation = it->second.generation;
    MainLoop::Current().GetScheduler().Delay(
        seconds, TimeKind::Game, [this, alive, weak, weakParent, hadParent, generation] {
            auto poolAlive = alive.lock();
            auto node = weak.lock();
            if (!poolAlive || !*poolAlive || !node || node->IsDestroyed()) return;
            auto rec = _records.find(node.get());
            if (rec == _records.end() || !rec->second.spawned || rec->second.generation != generation) return;
            auto p = weakParent.lock();
            // A target parent that has gone in the meantime is replaced by the group.
            Rest(*node, rec->second, hadParent && p && !p->IsDestroyed() ? p.get() : nullptr);
        });
}

void SpawnPool::DespawnAll() {
    // Spawned returns a separate list, so Despawn can change the queues during the loop; what a
    // callback spawns meanwhile is not included.
    for (NodePtr& instance : Spawned()) Despawn(*instance);
}

std::vector<NodePtr> SpawnPool::Spawned() const {
    std::vector<NodePtr> out;
    for (const auto& prefab : _order)
        for (const auto& n : prefab->_spawned)
            if (!n->IsDestroyed()) out.push_back(n);
    return out;
}

}  // namespace platform
