/*
 * Adapts the shared pool manager to the in-game pool interface. TryCreate makes sure the manager
 * is loaded, Spawn picks a category from the name, and Despawn goes by the instance itself, so
 * callers never deal with categories.
 */
#include "game/shell/pages/InGame_PoolManagerPool.h"

#include <stdexcept>
#include <string>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_GeneratedNumberInfo.h"
#include "game/services/pool/TQ_PoolManager.h"
#include "game/services/pool/TQ_Table.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/Tween.h"

using Category = TQ::TQ_PoolManager::ePoolMgrCategory;

namespace {
Category CategoryOf(std::string_view name) {
    return name == InGame_BingoBallInfo::BALL_POOL_NAME || name == InGame_GeneratedNumberInfo::ENTRY_POOL_NAME
               ? Category::Ui
               : Category::Block;
}
}  // namespace

std::shared_ptr<InGame_Pool> InGame_PoolManagerPool::TryCreate() {
    TQ::TQ_PoolManager& manager = TQ::TQ_PoolManager::Instance();
    // A loaded manager is reused. Otherwise the table is read first; if that throws a
    // std::runtime_error, the manager's Init is not reached and the caller gets null.
    if (!manager.bLoaded) {
        try {
            TQ::TQ_Table::Instance().Init();
        } catch (const std::runtime_error& e) {
            VorbelGames::Logging::Log::Warning(LOG_CATEGORY, std::string("No pool table: ") + e.what());
            return nullptr;
        }
        manager.Init();
    }
    return std::make_shared<InGame_PoolManagerPool>();
}

platform::NodePtr InGame_PoolManagerPool::Spawn(std::string_view name, platform::Node& parent) {
    platform::NodePtr node = TQ::TQ_PoolManager::Instance().Spawn(CategoryOf(name), std::string(name));
    if (!node) return nullptr;
    // Position and scale are local to the parent, so they are set after it. A reused instance may
    // still carry the values of its last use.
    node->SetParent(&parent);
    node->Transform().SetLocalPosition({0, 0, 0});
    node->Transform().localScale = {1, 1, 1};
    return node;
}

void InGame_PoolManagerPool::Despawn(platform::Node& node) {
    // Tweens stop before the instance goes back, or they could still move it after its next spawn.
    platform::Tween::KillTarget(std::weak_ptr<void>(node.shared_from_this()));
    // The pool that made the instance takes it back, whatever its category.
    if (platform::SpawnPool* owner = platform::PoolManager::FindOwner(node)) {
        owner->Despawn(node);
        return;
    }
    TQ::TQ_PoolManager::Instance().DeSpawnUi(&node);
}
