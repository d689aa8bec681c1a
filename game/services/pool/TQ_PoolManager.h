#pragma once
// The game's spawn pools, built at start-up from the pool table: one pool per category ("Ui",
// "Block") whose group sits under the scene node named by the row (made, surviving scene changes,
// when there is none). Balls, score pop-ups and effects are spawned by category and template name
// and go back when their animation ends.
#include <string>

#include "platform/ui/Node.h"

namespace TQ {

class TQ_PoolManager {
public:
    enum class ePoolMgrCategory { Ui = 0, Block = 1, MAX = 2 };

    static TQ_PoolManager& Instance();
    static std::string CategoryName(ePoolMgrCategory category);

    bool bLoaded = false;
    double mStartTime = 0;
    double mDelay = 0;  // seconds the pool build took

    // Builds the pools once.
    void Init();
    // One pool entry per table row, in reading order. A row whose template no factory builds is
    // skipped with a warning naming the table's file and line; a second entry of one template in
    // a pool is a programming error (std::runtime_error).
    void InitSpawnPool();

    // An active instance at position zero, no rotation, under the pool's group; null (logged) when
    // the pool or template is unknown. isResetTransform has no effect.
    platform::NodePtr Spawn(ePoolMgrCategory category, int index, bool isResetTransform = false);
    platform::NodePtr Spawn(ePoolMgrCategory category, const std::string& templateName,
                            bool isResetTransform = false);
    platform::NodePtr SpawnUi(int index) { return Spawn(ePoolMgrCategory::Ui, index); }
    platform::NodePtr SpawnUi(const std::string& name) { return Spawn(ePoolMgrCategory::Ui, name); }
    platform::NodePtr SpawnBlock(int index) { return Spawn(ePoolMgrCategory::Block, index); }
    platform::NodePtr SpawnBlock(const std::string& name) { return Spawn(ePoolMgrCategory::Block, name); }

    // Back under the pool's group, after `seconds` of game time when positive. Nothing for no
    // instance or one resting already; an instance of the other category goes back to its own pool
    // with a warning; a node no pool made is destroyed with a warning.
    void DeSpawn(ePoolMgrCategory category, platform::Node* instance, float seconds = 0);
    void DeSpawnUi(platform::Node* instance, float seconds = 0) {
        DeSpawn(ePoolMgrCategory::Ui, instance, seconds);
    }
    void DeSpawnBlock(platform::Node* instance, float seconds = 0) {
        DeSpawn(ePoolMgrCategory::Block, instance, seconds);
    }

private:
    void LodingTimeCheckBegin();
    void LodingTimeCheckEnd();
};

}  // namespace TQ
