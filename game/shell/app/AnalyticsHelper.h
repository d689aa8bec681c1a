#pragma once
// The game's layer over the service SDK's analytics: which services the start-up brings up, and
// the game's events. Everything goes to VorbelService's dispatcher, so events before (or after a
// failed) start-up go nowhere.
#include <cstdint>
#include <string>

#include "game/shell/core/ShellServices.h"
#include "platform/core/Task.h"

namespace Tarnok {

enum class AppEventType : int32_t { App_Launch = 0 };
std::string ToString(AppEventType type);

class AnalyticsHelper {
public:
    // The start-up's analytics list becomes GameAnalytics alone.
    static void SetupService();
    static void Log(AppEventType eventType);
    static void AppLaunch() { Log(AppEventType::App_Launch); }
    // "Enter_Stage_{0}".
    static void Log(int32_t stageIndex);
    // "Test_{0}" / "Test_" + text.
    static void LogTest(int32_t index);
    static void LogTest(const std::string& text);
};

// The service SDK's start-up as the entry-point page runs it: AnalyticsHelper.SetupService,
// VorbelService.InitializeAsync, AnalyticsHelper.AppLaunch.
class VorbelServiceStartup final : public IServiceStartup {
public:
    void SetupService() override { AnalyticsHelper::SetupService(); }
    platform::Task<void> InitializeAsync() override;
    void AppLaunch() override { AnalyticsHelper::AppLaunch(); }
};

}  // namespace Tarnok
