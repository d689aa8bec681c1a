// The game's analytics layer over the service SDK: the start-up's services and the game's events.
#include <gtest/gtest.h>

#include "game/shell/app/AnalyticsHelper.h"
#include "tests/VorbelSDK.Runtime/Service/ServiceTestSupport.h"

namespace {

using Tarnok::AnalyticsHelper;

struct AnalyticsHelperTest : servicetest::ServiceFixture {
    void Start(Tarnok::VorbelServiceStartup& startup) {
        startup.SetupService();
        platform::Task<void> start = startup.InitializeAsync();
        for (int i = 0; i < 60 && !start.IsCompleted(); ++i) loop.Step();
        ASSERT_TRUE(start.IsCompleted());
        start.GetResult();
    }
};

TEST_F(AnalyticsHelperTest, TheStartUpBringsUpGameAnalyticsAndTheLaunchIsItsEvent) {
    Tarnok::VorbelServiceStartup startup;
    startup.AppLaunch();  // before the start-up: nowhere to go
    EXPECT_TRUE(analytics->Lines().empty());
    Start(startup);
    EXPECT_EQ(VorbelGames::VorbelService::Instance().Analytics().AdapterCount(), 1u);
    analytics->Clear();  // the client's own start-up line
    startup.AppLaunch();
    AnalyticsHelper::Log(3);
    AnalyticsHelper::LogTest("Pause");
    const auto& lines = analytics->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"ts":1,"category":"design","eventId":"App_Launch"})");
    EXPECT_EQ(lines[1], R"({"ts":1,"category":"design","eventId":"Enter_Stage_3"})");
    EXPECT_EQ(lines[2], R"({"ts":1,"category":"design","eventId":"Test_Pause"})");
}

}  // namespace
