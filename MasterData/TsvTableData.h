#pragma once
// Loads every master-data table of the application from one folder of resources, all or nothing:
// the three tables are read first and replace the managers' records only when all three read.
#include <cstdint>
#include <string>

namespace VorbelGames::Analytics {
class AnalyticsManager;
}

namespace MasterData {

class TsvTableData {
public:
    // The tables the loader knows; only Advertisement, Growth and Levelup ship with this application.
    enum class TableName : int32_t {
        Advertisement = 0,
        Fish = 1,
        FishPattern = 2,
        Stage = 3,
        FishBook = 4,
        Growth = 5,
        Levelup = 6,
        TreasureChest = 7,
    };
    static constexpr int NumberOfTable = 8;
    static constexpr const char* DEFAULT_BASE_PATH = "MasterData";

    // Advertisement, then Growth, then LevelUp from basePath (a resource folder: "MasterData" is
    // assets/MasterData). Reports the steps as analytics events when `analytics` is given. A bad row
    // throws MasterData::TableLoadError (after the "Test: Load catch : ..." event); the managers
    // and IsLoaded are then as they were.
    static void Load(const std::string& basePath = DEFAULT_BASE_PATH,
                     VorbelGames::Analytics::AnalyticsManager* analytics = nullptr);
    // Whether the last full load succeeded (the thread's services' reset empties the three managers
    // and clears it).
    static bool IsLoaded();
};

}  // namespace MasterData
