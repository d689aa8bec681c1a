#pragma once
// The level table: the experience from the previous level to each level, and the level's grades.
// TableExtension turns experience points into a level and the way to the next one.
#include <cstdint>
#include <vector>

#include "MasterData/BaseManager.h"

namespace MasterData {

class LevelupManager;

struct LevelUp : BaseTable {
    int32_t Index = 0;
    int32_t Level = 0;
    int32_t Exp = 0;  // from the previous level to this one; the first level's is normally 0
    std::vector<int32_t> Grade;

    static const TableSpec& Spec();
    static LevelUp Read(const TableRow& row);
    static LevelupManager& Manager();
};

class LevelupManager : public BaseManager<LevelUp> {};

struct TableExtension {
    // The first record (in load order) of that level; null when none.
    static const LevelUp* GetItemByLevel(const std::vector<LevelUp>& levels, int32_t level);
    // The level reached with `exp`: the record i whose running Exp sum s has s <= exp <= s + Exp(i+1) - 1,
    // else the last record's level (0 for an empty table).
    static int32_t GetLevelByExp(const std::vector<LevelUp>& levels, int32_t exp);
    // The fraction of the way from the reached level to the next; 1 at the highest level (no next
    // record, or one that needs no experience).
    static float GetLevelRateByExp(const std::vector<LevelUp>& levels, int32_t exp);
};

}  // namespace MasterData
