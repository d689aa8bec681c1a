#pragma once
// The growth table: per level, what the next step costs and what it gives.
#include <cstdint>

#include "MasterData/BaseManager.h"

namespace MasterData {

class GrowthManager;

struct Growth : BaseTable {
    int32_t Index = 0;
    int32_t Level = 0;
    int32_t Cost = 0;
    int32_t Ad = 0;
    float SpeedComboIncrease = 0;
    float SpeedComboDecrease = 0;
    int32_t SpeedDamage = 0;
    int32_t Weight = 0;
    int32_t Luck = 0;

    static const TableSpec& Spec();
    static Growth Read(const TableRow& row);
    static GrowthManager& Manager();
};

class GrowthManager : public BaseManager<Growth> {};

}  // namespace MasterData
