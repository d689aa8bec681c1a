/*
 * Supplies the growth table's names, columns and report texts, and reads a checked row into a
 * record by column position. The records live in a manager per thread, emptied by that thread's
 * services reset.
 */
#include "MasterData/Growth.h"

#include "platform/core/ThreadServices.h"

namespace MasterData {

const TableSpec& Growth::Spec() {
    // The order here must match the indices used in Read: a column inserted in the middle shifts
    // every later index, and errors would name the wrong column.
    static const TableSpec spec{"GrowthManager",
                                "Growth",
                                {"Index", "Level", "Cost", "Ad", "SpeedComboIncrease", "SpeedComboDecrease",
                                 "SpeedDamage", "Weight", "Luck"},
                                "Test: GrowthManager catch : {0}:{1}",
                                "Exception {0} = {1}"};
    return spec;
}

Growth Growth::Read(const TableRow& row) {
    Growth g;
    g.Index = row.Int(0);
    g.Level = row.Int(1);
    g.Cost = row.Int(2);
    g.Ad = row.Int(3);
    g.SpeedComboIncrease = row.Float(4);
    g.SpeedComboDecrease = row.Float(5);
    g.SpeedDamage = row.Int(6);
    g.Weight = row.Int(7);
    g.Luck = row.Int(8);
    return g;
}

GrowthManager& Growth::Manager() {
    thread_local GrowthManager manager;
    return manager;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "masterdata.Growth",
                                              [] { Growth::Manager().Clear(); }};
}  // namespace

}  // namespace MasterData
