#pragma once
// What the shell asks of the service SDK and of the match flow. The project container binds one
// implementation of each; the entry-point page and the title page take them by injection, so the
// shell does not depend on how the services are built (and tests can watch them).
#include <cstdint>
#include <string>

#include "platform/core/Task.h"

namespace Tarnok {

// The service SDK's start-up as the entry-point page runs it.
class IServiceStartup {
public:
    virtual ~IServiceStartup() = default;
    // The analytics services the start-up brings up (AnalyticsHelper.SetupService).
    virtual void SetupService() = 0;
    // The start-up itself (VorbelService.InitializeAsync); it may fail.
    virtual platform::Task<void> InitializeAsync() = 0;
    // The launch event "App_Launch" (AnalyticsHelper.AppLaunch).
    virtual void AppLaunch() = 0;
};

// The match flow's way into the tournament platform, as the title page starts it.
class IMatchFlow {
public:
    virtual ~IMatchFlow() = default;
    // SkillzGameController.ToGame, started without waiting.
    virtual void ToGame() = 0;
};

// The build's version record, as the pause popup shows it ("Ver {0} ({1})").
struct BuildVersion {
    std::string bundleVersion = "1.0.0";
    int32_t bundleCode = 1;
};

}  // namespace Tarnok
