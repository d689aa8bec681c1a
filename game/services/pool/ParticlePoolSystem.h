#pragma once
// A pool of particle effects (a scene component), a third pool wrapper beside TQ_PoolManager and
// the SDK's template pools. Nothing in the game uses it yet: effects come from the pool table.
// Templates are catalogue paths; an effect is spawned by its ParticleType, which names the
// template's last path segment.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Cancellation.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/pool/SpawnPool.h"
#include "platform/ui/Node.h"

namespace TQ {

enum class ParticleType : int32_t { Effect_CannonFire = 0 };
const char* ToString(ParticleType type);

class ParticlePoolSystem : public platform::Component {
public:
    static constexpr const char* POOL_NAME = "Particle";
    static constexpr const char* CATEGORY = "ParticlePoolSystem";
    static constexpr int LIMIT_AMOUNT = 5;

    // Adds every template not in the pool yet (none made in advance, at most five out, the oldest
    // recycled at the limit), a frame after each. Logs the start and the time it took (Verbose).
    platform::Task<void> LoadAsync(std::vector<std::string> templates,
                                   platform::CancellationToken cancel = {});

    // An active instance under `parent` with the template's own size, scale and position; null
    // (logged by the pool) for a type whose template was not loaded.
    platform::NodePtr Spawn(ParticleType type, platform::Node* parent);
    // Back to rest under this component's node.
    void Despawn(platform::Node& instance);
    void DespawnAll();

    platform::SpawnPool& Pool() const { return *_pool; }

protected:
    // Finds the pool "Particle", or makes it under a node of that name below this one.
    void Awake() override;

private:
    struct Layout {
        platform::Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        platform::Vector3 localScale;
    };

    platform::SpawnPool* _pool = nullptr;
    std::unordered_map<std::string, Layout> _layouts;  // by prefab name
};

}  // namespace TQ
