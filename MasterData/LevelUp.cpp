/*
 * Reads the level table and answers questions about experience points from a list of its records.
 * The level search adds up the steps in load order, so records have to stand in ascending level
 * order for its answer to make sense; the progress rate builds on that search.
 */
#include "MasterData/LevelUp.h"

#include "platform/core/ThreadServices.h"

namespace MasterData {

const TableSpec& LevelUp::Spec() {
    static const TableSpec spec{"LevelupManager",
                                "LevelUp",
                                {"Index", "Level", "Exp", "Grade"},
                                "Test: LevelUp catch: {0} : {1}",
                                "{0} = {1}"};
    return spec;
}

LevelUp LevelUp::Read(const TableRow& row) {
    LevelUp l;
    l.Index = row.Int(0);
    l.Level = row.Int(1);
    l.Exp = row.Int(2);
    l.Grade = row.IntList(3);
    return l;
}

LevelupManager& LevelUp::Manager() {
    thread_local LevelupManager manager;
    return manager;
}

const LevelUp* TableExtension::GetItemByLevel(const std::vector<LevelUp>& levels, int32_t level) {
    for (const LevelUp& l : levels)
        if (l.Level == level) return &l;
    return nullptr;
}

int32_t TableExtension::GetLevelByExp(const std::vector<LevelUp>& levels, int32_t exp) {
    if (levels.empty()) return 0;
    // 64 bits: a long table of large steps must not wrap the running sum.
    int64_t sum = 0;
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        sum += levels[i].Exp;
        // With steps 0, 10, 20 for levels 1 to 3, exp 15 fails 0..9, then fits 10..29 and gives
        // level 2. From 30 on no range fits and the last level is returned.
        if (sum <= exp && exp <= sum + levels[i + 1].Exp - 1) return levels[i].Level;
    }
    return levels.back().Level;
}

float TableExtension::GetLevelRateByExp(const std::vector<LevelUp>& levels, int32_t exp) {
    const int32_t level = GetLevelByExp(levels, exp);
    const LevelUp* next = GetItemByLevel(levels, level + 1);
    if (!next || next->Exp <= 0) return 1.0f;
    // Total experience needed for the reached level. In the same table exp 15 has base 10 and a
    // next step of 20, so the rate is 5 / 20 = 0.25.
    int64_t base = 0;
    for (const LevelUp& l : levels)
        if (l.Level <= level) base += l.Exp;
    return static_cast<float>(static_cast<double>(exp - base) / static_cast<double>(next->Exp));
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "masterdata.LevelUp",
                                              [] { LevelUp::Manager().Clear(); }};
}  // namespace

}  // namespace MasterData
