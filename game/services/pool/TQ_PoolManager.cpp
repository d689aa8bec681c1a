/*
 * Builds the game's object pools from the pool table and spawns and despawns instances by
 * category. Init goes through the rows once, creating a pool for each category and a prefab pool
 * for each template in it. Afterwards a category is turned into its name, which is the key under
 * which the platform's pool manager finds the pool. The pools themselves live in that manager, not
 * in this class.
 */
#include "game/services/pool/TQ_PoolManager.h"

#include <chrono>
#include <optional>
#include <stdexcept>

#include "game/services/pool/TQ_Table.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TemplateCatalog.h"

namespace TQ {

namespace {

// Each thread that calls Instance() gets its own manager. The optional lets the registered reset
// below destroy it, after which the next call builds a new one, so references must not be kept
// across a reset.
thread_local std::optional<TQ_PoolManager> t_manager;

// A steady clock does not jump when the system time is changed. Its value means something only as
// a difference between two calls.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Rows of one category share a pool, and the first of them to get here decides its parent;
// parentName of the later rows has no effect.
platform::SpawnPool& PoolFor(const tbl_pool& row) {
    if (auto* pool = platform::PoolManager::TryGet(row.category)) return *pool;
    platform::Node* parent = platform::SceneManager::FindNode(row.parentName);
    if (!parent) {
        auto holder = platform::Node::Create(row.parentName);
        // The raw pointer is used after this block's handle has ended, so the new node has to be
        // handed over here before that.
        platform::SceneManager::DontDestroyOnLoad(holder);
        parent = holder.get();
    }
    return platform::PoolManager::Create(row.category, parent);
}

}  // namespace

TQ_PoolManager& TQ_PoolManager::Instance() {
    if (!t_manager) t_manager.emplace();
    return *t_manager;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Views, "game.TQ_PoolManager",
                                              [] { t_manager.reset(); }};
}  // namespace

// These texts must match the category column of the table, or Spawn finds no pool. MAX and values
// outside the enumeration both give "MAX".
std::string TQ_PoolManager::CategoryName(ePoolMgrCategory category) {
    switch (category) {
        case ePoolMgrCategory::Ui:
            return "Ui";
        case ePoolMgrCategory::Block:
            return "Block";
        case ePoolMgrCategory::MAX:
            break;
    }
    return "MAX";
}

void TQ_PoolManager::Init() {
    if (bLoaded) return;
    // Set before the rows are read, so the work is started at most once per instance, even when a
    // row throws.
    bLoaded = true;
    InitSpawnPool();
}

void TQ_PoolManager::InitSpawnPool() {
    LodingTimeCheckBegin();
    const TQ_Table& table = TQ_Table::Instance();
    for (const tbl_pool& row : table.GetTblPool()) {
        // The two parts are joined without a separator, so path has to end with its own slash:
        // "Ui/" and "Star" give "Ui/Star".
        const std::string templatePath = row.path + row.templateName;
        const std::string where = table.sourceName() + " line " + std::to_string(row.lineNumber) + ": ";
        if (!platform::TemplateCatalog::Has(templatePath)) {
            // The other rows still make their pools; spawning this entry later finds none.
            platform::PlatformLog::Warning("TQ_PoolManager: " + where + "no template builds " + templatePath +
                                           "; the row is skipped");
            continue;
        }
        platform::SpawnPool& pool = PoolFor(row);
        // A duplicate template within a category stops the whole load, unlike a missing template,
        // which skips only its row.
        if (pool.HasPrefabPool(row.templateName))
            throw std::runtime_error(where + "the pool " + row.category + " holds " + row.templateName +
                                     " already");
        pool.CreatePrefabPool(row.templateName, templatePath,
                              {row.preloadAmount, row.bLimiInstances, row.limitAmount, row.bLimitFIFO});
    }
    LodingTimeCheckEnd();
}

// The index selects a table row for its template name only; the pool comes from the category
// argument, not from the row.
platform::NodePtr TQ_PoolManager::Spawn(ePoolMgrCategory category, int index, bool isResetTransform) {
    return Spawn(category, TQ_Table::Instance().GetTblPool(index).templateName, isResetTransform);
}

platform::NodePtr TQ_PoolManager::Spawn(ePoolMgrCategory category, const std::string& templateName,
                                        bool /*isResetTransform*/) {
    platform::SpawnPool* pool = platform::PoolManager::TryGet(CategoryName(category));
    if (!pool) {
        platform::PlatformLog::Warning("TQ_PoolManager: no pool " + CategoryName(category) + " to spawn " +
                                       templateName);
        return nullptr;
    }
    return pool->Spawn(templateName, {0, 0, 0}, 0);
}

void TQ_PoolManager::DeSpawn(ePoolMgrCategory category, platform::Node* instance, float seconds) {
    if (!instance || instance->IsDestroyed()) return;
    platform::SpawnPool* pool = platform::PoolManager::TryGet(CategoryName(category));
    if (!pool) {
        platform::PlatformLog::Warning("TQ_PoolManager: despawn of " + instance->GetPath() +
                                       " without a pool " + CategoryName(category) +
                                       "; it is destroyed instead");
        instance->Destroy();
        return;
    }
    // For example, a Block instance passed with Ui is traced to its owner, and the Block pool is
    // used from here on. If no pool owns the instance, the requested category's pool stays
    // selected.
    if (!pool->Owns(*instance)) {
        // Handed to the wrong category: its own pool takes it back, so no pool loses an instance.
        if (platform::SpawnPool* owner = platform::PoolManager::FindOwner(*instance)) {
            platform::PlatformLog::Warning("TQ_PoolManager: " + instance->GetPath() +
                                           " belongs to the pool " + owner->poolName() + ", not " +
                                           CategoryName(category));
            pool = owner;
        }
    }
    // An owned instance already at rest is left alone, so despawning twice does not return it a
    // second time.
    if (pool->Owns(*instance) && !pool->IsSpawned(*instance)) return;
    pool->Despawn(*instance, static_cast<double>(seconds));
}

void TQ_PoolManager::LodingTimeCheckBegin() {
    mStartTime = SteadySeconds();
}

// Holds the seconds since LodingTimeCheckBegin, so the two must be called in that order. A load
// that throws never gets here.
void TQ_PoolManager::LodingTimeCheckEnd() {
    mDelay = SteadySeconds() - mStartTime;
}

}  // namespace TQ
