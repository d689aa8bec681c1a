/*
 * Loads effect templates into one named pool and hands out instances with their layout restored.
 * Awake must run first, since it sets the pool pointer that the other methods use unchecked.
 * LoadAsync then makes a prefab pool per template and records its layout under the same short name
 * that Spawn later looks up.
 */
#include "game/services/pool/ParticlePoolSystem.h"

#include <fmt/format.h>

#include "VorbelSDK.Runtime/Helper/TimeHelper.h"
#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/pool/PoolManager.h"
#include "platform/ui/TemplateCatalog.h"

namespace TQ {
namespace {

using VorbelGames::Logging::Log;

// The pool key is the part after the last slash: "Effects/Effect_CannonFire" gives
// "Effect_CannonFire", and a path without a slash is used whole.
std::string PrefabName(const std::string& templatePath) {
    const size_t slash = templatePath.rfind('/');
    return slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
}

int64_t Milliseconds(const VorbelGames::Utility::DateTime& t) {
    return t.ToUnixSeconds() * 1000 + t.millisecond;
}

}  // namespace

// The text must equal the last segment of the template's path, because Spawn uses it as the key
// for both the pool and the layout.
const char* ToString(ParticleType type) {
    switch (type) {
        case ParticleType::Effect_CannonFire:
            return "Effect_CannonFire";
    }
    return "?";
}

void ParticlePoolSystem::Awake() {
    if ((_pool = platform::PoolManager::TryGet(POOL_NAME))) return;
    platform::Node* holder = GetNode().FindChild(POOL_NAME);
    if (!holder) holder = GetNode().CreateChild(POOL_NAME).get();
    _pool = &platform::PoolManager::Create(POOL_NAME, holder);
}

platform::Task<void> ParticlePoolSystem::LoadAsync(std::vector<std::string> templates,
                                                   platform::CancellationToken cancel) {
    Log::Verbose(CATEGORY, "Start Load Pool");
    const auto start = Helper::TimeHelper::Now();
    for (const std::string& path : templates) {
        const std::string name = PrefabName(path);
        // The check is by short name, so of two paths with the same last segment only the first is
        // loaded.
        if (_pool->HasPrefabPool(name)) continue;
        _pool->CreatePrefabPool(name, path, {0, true, LIMIT_AMOUNT, true});
        // The template's own layout, which every spawned instance gets back.
        platform::NodePtr sample = platform::TemplateCatalog::Instantiate(path);
        const auto& t = sample->Transform();
        // The values must follow the declaration order of Layout. Five of them share a type, so a
        // swapped pair would still compile. They are copied here because the sample is destroyed
        // next.
        _layouts[name] = {t.anchorMin, t.anchorMax, t.pivot, t.anchoredPosition, t.sizeDelta, t.localScale};
        sample->DestroyImmediate();
        co_await platform::NextFrame(cancel);
    }
    // The cast comes before the division to keep the fraction: 1234 ms gives 1.234 rather than 1.
    const double seconds =
        static_cast<double>(Milliseconds(Helper::TimeHelper::Now()) - Milliseconds(start)) / 1000;
    Log::Verbose(CATEGORY, fmt::format("End Load Pool : {:.3f}", seconds));
}

platform::NodePtr ParticlePoolSystem::Spawn(ParticleType type, platform::Node* parent) {
    const std::string name = ToString(type);
    platform::NodePtr instance = _pool->Spawn(name, {}, 0, parent);
    if (!instance) return nullptr;
    if (auto it = _layouts.find(name); it != _layouts.end()) {
        // A pooled instance may still carry changes from its last use, so the recorded layout is
        // written over it on each spawn.
        auto& t = instance->Transform();
        const Layout& l = it->second;
        t.anchorMin = l.anchorMin;
        t.anchorMax = l.anchorMax;
        t.pivot = l.pivot;
        t.anchoredPosition = l.anchoredPosition;
        t.sizeDelta = l.sizeDelta;
        t.localScale = l.localScale;
    }
    return instance;
}

void ParticlePoolSystem::Despawn(platform::Node& instance) {
    _pool->Despawn(instance, &GetNode());
}

void ParticlePoolSystem::DespawnAll() {
    for (const platform::NodePtr& instance : _pool->Spawned()) _pool->Despawn(*instance, &GetNode());
}

}  // namespace TQ
