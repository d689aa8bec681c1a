/*
 * Turns game events into event names and passes them to VorbelService. VorbelServiceStartup puts
 * the same service behind the start-up interface, where the analytics list is chosen before
 * initialization begins.
 */
#include "game/shell/app/AnalyticsHelper.h"

#include "VorbelSDK.Runtime/Service/VorbelService.h"

namespace Tarnok {

using VorbelGames::VorbelService;

std::string ToString(AppEventType type) {
    switch (type) {
        case AppEventType::App_Launch:
            return "App_Launch";
    }
    // A value without a case is logged as its number, so 7 becomes "7".
    return std::to_string(static_cast<int32_t>(type));
}

void AnalyticsHelper::SetupService() {
    VorbelService::Instance().SetupAnalytics({VorbelGames::Analytics::AnalyticsType::GameAnalytics});
}

void AnalyticsHelper::Log(AppEventType eventType) {
    VorbelService::Instance().Analytics().LogEvent(ToString(eventType));
}

// A plain integer selects this overload, since AppEventType does not convert implicitly: Log(3)
// sends "Enter_Stage_3".
void AnalyticsHelper::Log(int32_t stageIndex) {
    VorbelService::Instance().Analytics().LogEvent("Enter_Stage_" + std::to_string(stageIndex));
}

void AnalyticsHelper::LogTest(int32_t index) {
    VorbelService::Instance().Analytics().LogEvent("Test_" + std::to_string(index));
}

void AnalyticsHelper::LogTest(const std::string& text) {
    VorbelService::Instance().Analytics().LogEvent("Test_" + text);
}

platform::Task<void> VorbelServiceStartup::InitializeAsync() {
    return VorbelService::Instance().InitializeAsync();
}

}  // namespace Tarnok
