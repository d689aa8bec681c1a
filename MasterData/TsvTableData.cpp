/*
 * Loads the three tables into local records, then moves them into this thread's managers and marks
 * the thread as loaded. An exception during reading skips the commits, so the managers keep their
 * earlier contents.
 */
#include "MasterData/TsvTableData.h"

#include <exception>

#include "MasterData/Advertisement.h"
#include "MasterData/Growth.h"
#include "MasterData/LevelUp.h"
#include "VorbelSDK.Runtime/Analytics/AnalyticsManager.h"
#include "platform/core/ThreadServices.h"

namespace MasterData {
namespace {

// Per thread, like the managers it speaks for: a load on one thread says nothing about another.
thread_local bool t_loaded = false;

void Event(VorbelGames::Analytics::AnalyticsManager* analytics, const std::string& name) {
    if (analytics) analytics->LogEvent(name);
}

}  // namespace

void TsvTableData::Load(const std::string& basePath, VorbelGames::Analytics::AnalyticsManager* analytics) {
    try {
        Event(analytics, "Test: Load start");
        // A missing resource does not throw: it gives empty records, which are committed like
        // others and still count as loaded.
        auto ads = AdvertisementManager::Read(basePath, analytics);
        Event(analytics, "Test: Load Advertisement ok");
        auto growth = GrowthManager::Read(basePath, analytics);
        Event(analytics, "Test: Load Growth ok");
        auto levels = LevelupManager::Read(basePath, analytics);
        Event(analytics, "Test: Load LevelUp ok");
        // Every table read: only now do the managers change, all together.
        Advertisement::Manager().Commit(std::move(ads));
        Growth::Manager().Commit(std::move(growth));
        LevelUp::Manager().Commit(std::move(levels));
        t_loaded = true;
    } catch (const std::exception& e) {
        // The event adds the reason to the analytics; the rethrow leaves the decision to the
        // caller. A flag set by an earlier load stays true.
        Event(analytics, std::string("Test: Load catch : ") + e.what());
        throw;
    }
}

bool TsvTableData::IsLoaded() {
    return t_loaded;
}

namespace {
// The three managers reset themselves.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "masterdata.TsvTableData",
                                              [] { t_loaded = false; }};
}  // namespace

}  // namespace MasterData
