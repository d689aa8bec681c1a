#include "VorbelSDK.Runtime/Service/VorbelService.h"

#include "VorbelSDK.Runtime/Storage/EncryptedPlayerPrefs.h"
#include "tests/VorbelSDK.Runtime/Service/ServiceTestSupport.h"

namespace {

using servicetest::ServiceFixture;
using VorbelGames::LoginHelper;
using VorbelGames::VorbelService;
using VorbelGames::Analytics::AnalyticsType;

const std::string INITIALIZE_LINE = R"({"ts":1,"category":"initialize"})";

// An advertising-identifier source that answers when the test says so.
struct PendingAdvertising {
    platform::AdvertisingIdentifierCallback callback;
    platform::AdvertisingIdentifierSource Source() {
        return [this](platform::AdvertisingIdentifierCallback cb) {
            callback = std::move(cb);
            return true;
        };
    }
};

TEST_F(ServiceFixture, StartUpSettlesTheIdentifierThenStartsAnalytics) {
    VorbelService& service = VorbelService::Instance();
    EXPECT_EQ(&service, &VorbelService::Instance());
    service.SetupAnalytics({AnalyticsType::Facebook, AnalyticsType::GameAnalytics});

    platform::Task<void> start = service.InitializeAsync();
    ASSERT_TRUE(start.IsCompletedSuccessfully());  // the desktop refuses the advertising request
    start.GetResult();

    EXPECT_EQ(service.DefaultUID(), DeviceId());
    EXPECT_EQ(service.CurrentUID(), DeviceId());
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_TRUE(service.IsCreated());
    EXPECT_EQ(service.Analytics().AdapterCount(), 1u);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "[V] [LoginHelper] Loaded Uid : " + DeviceId(),
                               "[W] [AnalyticsManager] Facebook is not supported!",
                               "[V] [GameAnalyticsAdapter] Initialization complete",
                           }));
    EXPECT_EQ(analytics->Lines(), std::vector<std::string>{INITIALIZE_LINE});
    EXPECT_EQ(prefs->SaveCount(), 0);  // loading the identifier stores nothing

    service.Analytics().LogEvent("App_Launch");
    EXPECT_EQ(analytics->Lines().back(), R"({"ts":1,"category":"design","eventId":"App_Launch"})");
}

TEST_F(ServiceFixture, ASecondStartOnlyLogsEvenWhileTheFirstWaits) {
    PendingAdvertising advertising;
    platform::DeviceSetup setup = MakeSetup();
    setup.advertisingIdentifier = advertising.Source();
    InstallDevice(setup);

    VorbelService& service = VorbelService::Instance();
    service.SetupAnalytics({AnalyticsType::GameAnalytics});
    platform::Task<void> first = service.InitializeAsync();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(service.IsInitialized());

    platform::Task<void> second = service.InitializeAsync();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[V] [VorbelService] 이미 초기화 되어 있다"});
    EXPECT_TRUE(analytics->Lines().empty());

    advertising.callback("ad-7f3e", true, "");
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(service.DefaultUID(), "ad-7f3e");  // an advertising identifier is taken as it is
    platform::Task<void> third = service.InitializeAsync();
    EXPECT_EQ(analytics->Lines(), std::vector<std::string>{INITIALIZE_LINE});  // started once
    EXPECT_EQ(service.Analytics().AdapterCount(), 1u);
}

TEST_F(ServiceFixture, AnEmptyAdvertisingAnswerFallsBackToTheDeviceIdentifier) {
    PendingAdvertising advertising;
    platform::DeviceSetup setup = MakeSetup();
    setup.advertisingIdentifier = advertising.Source();
    InstallDevice(setup);

    platform::Task<void> start = VorbelService::Instance().InitializeAsync();
    advertising.callback("", false, "not allowed");
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(VorbelService::Instance().DefaultUID(), DeviceId());
}

TEST_F(ServiceFixture, AStoredIdentifierWinsOverTheDeviceOne) {
    LoginHelper::SetNewUID("player-42");
    Relaunch({});
    log.lines.clear();

    platform::Task<void> start = VorbelService::Instance().InitializeAsync();
    EXPECT_EQ(VorbelService::Instance().DefaultUID(), DeviceId());
    EXPECT_EQ(VorbelService::Instance().CurrentUID(), "player-42");
    EXPECT_EQ(log.Texts().front(), "[V] [LoginHelper] Loaded Uid : player-42");
}

TEST_F(ServiceFixture, ADeletedIdentifierCountsAsBrokenAtTheNextLaunch) {
    LoginHelper::SetNewUID("player-42");
    VorbelService::Instance().DeleteUID();
    EXPECT_EQ(LoginHelper::UID(), "");
    log.lines.clear();

    platform::Task<void> start = VorbelService::Instance().InitializeAsync();
    EXPECT_EQ(VorbelService::Instance().CurrentUID(), DeviceId());
    const std::vector<std::string> lines = log.Texts();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "[W] [LoginHelper] 기존에 저장된 UID가 잘못되어 기본값(" + DeviceId() + ")으로 설정되었다.");
    EXPECT_EQ(lines[1], "[V] [LoginHelper] Loaded Uid : " + DeviceId());
}

TEST_F(ServiceFixture, StartUpWithoutAPreferenceStoreFailsLoudlyAndStartsNoAnalytics) {
    Relaunch({.store = false});
    VorbelService& service = VorbelService::Instance();
    service.SetupAnalytics({AnalyticsType::GameAnalytics});

    platform::Task<void> start = service.InitializeAsync();
    ASSERT_TRUE(start.IsFaulted());
    EXPECT_THROW(start.GetResult(), std::logic_error);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].type, platform::LogType::Error);
    EXPECT_EQ(log.lines[0].text.rfind("[E] [VorbelService] InitializeAsync failed: ", 0), 0u)
        << log.lines[0].text;
    EXPECT_TRUE(analytics->Lines().empty());
    EXPECT_EQ(service.DefaultUID(), DeviceId());  // the identifier came before the store was needed

    // The start-up page goes on to "App_Launch": the event goes nowhere instead of failing.
    service.Analytics().LogEvent("App_Launch");
    EXPECT_TRUE(analytics->Lines().empty());
    platform::Task<void> again = service.InitializeAsync();
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(log.Texts().back(), "[V] [VorbelService] 이미 초기화 되어 있다");
}

TEST_F(ServiceFixture, StartUpWithoutDeviceFactsFailsLoudly) {
    Relaunch({.device = false});
    platform::Task<void> start = VorbelService::Instance().InitializeAsync();
    ASSERT_TRUE(start.IsFaulted());
    EXPECT_THROW(start.GetResult(), std::logic_error);
    EXPECT_TRUE(
        log.AnyContains("[E] [VorbelService] InitializeAsync failed: Device: no device facts installed"));
}

TEST_F(ServiceFixture, ResettingTheServiceWhileItWaitsEndsTheStartUpAsCancelled) {
    PendingAdvertising advertising;
    platform::DeviceSetup setup = MakeSetup();
    setup.advertisingIdentifier = advertising.Source();
    InstallDevice(setup);

    platform::Task<void> start = VorbelService::Instance().InitializeAsync();
    Relaunch({});
    EXPECT_FALSE(start.IsCompleted());  // resumes on the next frame, not inside the destructor
    Frames(1);
    EXPECT_TRUE(start.IsCanceled());
    advertising.callback("late", true, "");  // a late answer finds nobody waiting
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(VorbelService::Instance().IsInitialized());
}

TEST_F(ServiceFixture, LoginIsNotPartOfThisBuild) {
    VorbelService& service = VorbelService::Instance();
    const std::string warning = std::string("[W] [VorbelService] ") + VorbelService::LOGIN_WARNING;
    EXPECT_EQ(warning,
              "[W] [VorbelService] DefineSymbols에 VB_GPGS_SUPPORT 또는 VB_GAMECENTER_SUPPORT를 선언되어 "
              "있지 않다.");

    platform::Task<bool> login = service.LoginAsync();
    ASSERT_TRUE(login.IsCompleted());
    EXPECT_FALSE(login.GetResult());

    std::vector<std::string> order;
    service.Login([&](bool ok) {
        order.push_back(std::string("complete ") + (ok ? "true" : "false") + " after " +
                        std::to_string(log.lines.size()));
    });
    service.Login([&](bool ok, const std::string& message) {
        order.push_back(std::string("complete ") + (ok ? "true" : "false") + " '" + message + "' after " +
                        std::to_string(log.lines.size()));
    });
    EXPECT_EQ(order, (std::vector<std::string>{"complete false after 1", "complete false '' after 2"}));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{warning, warning, warning}));
    EXPECT_EQ(service.Game(), nullptr);
}

TEST_F(ServiceFixture, SingletonInstancesArePerThread) {
    VorbelService* here = &VorbelService::Instance();
    VorbelService* there = nullptr;
    std::thread([&] { there = &VorbelService::Instance(); }).join();
    EXPECT_NE(here, there);
}

}  // namespace
