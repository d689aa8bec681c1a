#include "game/shell/app/ShellServices.h"

#include "VorbelSDK.Runtime/Logging/Log.h"

namespace Tarnok {

using VorbelGames::Logging::Log;

platform::Task<void> UnboundServiceStartup::InitializeAsync() {
    Log::Warning("ServiceStartup", "No service SDK is bound; start-up skipped");
    co_return;
}

void UnboundServiceStartup::AppLaunch() { Log::Verbose("AnalyticsHelper", "App_Launch (no analytics service bound)"); }

void UnboundMatchFlow::ToGame() { Log::Warning("MatchFlow", "No match flow is bound; the start button does nothing"); }

}  // namespace Tarnok
