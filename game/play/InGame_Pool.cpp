/*
 * Reuses view nodes by name: Spawn takes a kept instance or builds one from the template
 * catalogue, and Despawn parks it under an inactive storage node for the next Spawn. Each name has
 * a free list that owns its nodes and a spawned list that only watches them, so a node in use can
 * be destroyed along with its parent.
 */
#include "game/play/InGame_Pool.h"

#include <algorithm>
#include <string>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TemplateCatalog.h"

InGame_TemplatePool::InGame_TemplatePool() : _storage(platform::Node::Create("InGame_TemplatePool")) {
    _storage->SetActive(false);
}

InGame_TemplatePool::~InGame_TemplatePool() {
    // Spawned instances belong to their parents; only the kept ones go with the pool.
    if (_storage && !_storage->IsDestroyed()) _storage->DestroyImmediate();
}

platform::NodePtr InGame_TemplatePool::Spawn(std::string_view name, platform::Node& parent) {
    auto it = _entries.find(name);
    if (it == _entries.end()) it = _entries.emplace(std::string(name), Entry{}).first;
    Entry& entry = it->second;
    platform::NodePtr node;
    // A kept node may have been destroyed meanwhile; such nodes are dropped until a live one turns
    // up or the list is empty.
    while (!entry.free.empty() && !node) {
        node = std::move(entry.free.back());
        entry.free.pop_back();
        if (node->IsDestroyed()) node.reset();
    }
    if (!node) {
        node = platform::TemplateCatalog::TryInstantiate(std::string(TEMPLATE_PREFIX) + std::string(name),
                                                         &parent);
        if (!node) {
            VorbelGames::Logging::Log::Error(LOG_CATEGORY, "No pool entry named " + std::string(name));
            return nullptr;
        }
    } else {
        node->SetParent(&parent);
    }
    // A reused node still has the position and scale its last animation left.
    node->Transform().SetLocalPosition({0, 0, 0});
    node->Transform().localScale = {1, 1, 1};
    node->SetActive(true);
    // Nodes destroyed in use never pass through Despawn, so their expired references are cleared
    // here.
    std::erase_if(entry.spawned, [](const platform::WeakNode& w) { return !platform::IsAlive(w); });
    entry.spawned.push_back(node);
    return node;
}

InGame_TemplatePool::Entry* InGame_TemplatePool::EntryOf(const platform::Node& node) {
    for (auto& [name, entry] : _entries)
        for (const auto& w : entry.spawned)
            if (w.lock().get() == &node) return &entry;
    return nullptr;
}

void InGame_TemplatePool::Despawn(platform::Node& node) {
    Entry* entry = EntryOf(node);
    if (entry == nullptr) {
        VorbelGames::Logging::Log::Warning(LOG_CATEGORY,
                                           "Despawn of a node the pool did not spawn: " + node.GetPath());
        return;
    }
    // Holds the node alive while it changes parent, then becomes the free list's reference.
    platform::NodePtr keep = node.shared_from_this();
    // Once off the spawned list, a second Despawn of the same node only logs a warning and cannot
    // put it on the free list twice.
    std::erase_if(entry->spawned, [&node](const platform::WeakNode& w) { return w.lock().get() == &node; });
    // An animation left running would go on changing the node while it is kept or after its reuse.
    platform::Tween::KillTarget(std::weak_ptr<void>(keep));
    node.SetActive(false);
    node.SetParent(_storage.get());
    entry->free.push_back(std::move(keep));
}

size_t InGame_TemplatePool::SpawnedCount(std::string_view name) const {
    auto it = _entries.find(name);
    if (it == _entries.end()) return 0;
    return static_cast<size_t>(
        std::count_if(it->second.spawned.begin(), it->second.spawned.end(),
                      [](const platform::WeakNode& w) { return platform::IsAlive(w); }));
}

size_t InGame_TemplatePool::FreeCount(std::string_view name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? 0 : it->second.free.size();
}
