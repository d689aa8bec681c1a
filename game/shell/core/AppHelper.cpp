/*
 * Applies the application-wide settings at start-up and passes on the request to quit. Initialize
 * sets the frame rate and the handler for unobserved task failures before it applies the player's
 * volumes and vibration switch and loads the spawn pools. The frame rate is kept per thread and is
 * only stored here; the front end has to read it.
 */
#include "game/shell/core/AppHelper.h"

#include <exception>
#include <string>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/services/feedback/AudioHelper.h"
#include "game/services/feedback/ConfigHelper.h"
#include "game/services/pool/TQ_PoolManager.h"
#include "game/services/pool/TQ_Table.h"
#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Task.h"
#include "platform/core/ThreadServices.h"
#include "platform/haptics/Haptics.h"

namespace Helper {

namespace {
int& FrameRate() {
    thread_local int rate = 0;
    return rate;
}

// Rethrowing is the way to get at the exception's type and text; the pointer must not be null.
void LogUnobservedFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        platform::PlatformLog::Write(platform::LogType::Exception, e.what());
    } catch (...) {
        platform::PlatformLog::Write(platform::LogType::Exception,
                                     "a task failed with a non-standard exception");
    }
}
}  // namespace

void AppHelper::Initialize() {
    VorbelGames::Logging::Log::Verbose(LOG_CATEGORY, "Initialize");
    FrameRate() = TARGET_FRAME_RATE;
    platform::TaskRuntime::SetUnobservedExceptionHandler(LogUnobservedFailure);
    AudioHelper::SetBgmVolume(ConfigHelper::MusicVolume());
    AudioHelper::SetFxVolume(ConfigHelper::SfxVolume());
    platform::Haptics::SetHapticsActive(ConfigHelper::Vibration());
    InitializeSpawnPools();
}

void AppHelper::InitializeSpawnPools() {
    TQ::TQ_PoolManager& pools = TQ::TQ_PoolManager::Instance();
    // Once the pools are loaded, a repeated call leaves both the tables and the pools alone.
    // Otherwise the tables come first.
    if (pools.bLoaded) return;
    TQ::TQ_Table::Instance().Init();
    // A row whose template nothing builds is skipped (with a warning) by the build.
    pools.Init();
}

void AppHelper::Quit() {
    VorbelGames::Logging::Log::Info(LOG_CATEGORY, "Quit");
    platform::MainLoop::Current().RequestQuit();
}

int AppHelper::TargetFrameRate() {
    return FrameRate();
}

namespace {
// Puts the thread's rate back to 0, its value before Initialize, in the Services reset stage.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "game.AppHelper",
                                              [] { FrameRate() = 0; }};
}  // namespace

}  // namespace Helper
