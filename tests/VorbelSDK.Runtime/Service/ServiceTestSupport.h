#pragma once
// One application's worth of service state: a headless loop, a memory preference store with fixed
// secrets, device facts over a prepared machine root, a memory analytics client and a captured
// log at level Verbose; every per-thread service is put back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "VorbelSDK.Runtime/Service/EasyBuildSettings.h"
#include "VorbelSDK.Runtime/Service/LoginHelper.h"
#include "VorbelSDK.Runtime/Service/VorbelService.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/MachineIdentity.h"
#include "platform/prefs/MemoryPlayerPrefsStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/VorbelSDK.Runtime/Storage/TestSecrets.h"
#include "tests/platform/device/DeviceTestSupport.h"

namespace servicetest {

constexpr const char* APP = "com.vorbelgames.tarnok";
constexpr const char* MACHINE = "4c4c4544003f5a10804fc3c04f4e4d32";

struct ServiceFixture : ::testing::Test {
    devicetest::LogCapture log;
    platform::HeadlessLoop loop;
    devicetest::TempFolder root;
    std::shared_ptr<platform::MemoryPlayerPrefsStore> prefs =
        std::make_shared<platform::MemoryPlayerPrefsStore>();
    std::shared_ptr<platform::MemoryAnalyticsClient> analytics =
        std::make_shared<platform::MemoryAnalyticsClient>([] { return int64_t{1}; });
    std::shared_ptr<platform::RecordingUrlOpener> opener = std::make_shared<platform::RecordingUrlOpener>();

    struct Parts {
        bool store = true;
        bool device = true;
    };

    ServiceFixture() {
        root.Write("etc/machine-id", std::string(MACHINE) + "\n");
        Install(Parts{});
    }
    ~ServiceFixture() override { platform::ThreadServices::ResetAll(); }

    // A new launch on this thread: nothing in memory, the same store (when it is part) and the log
    // still captured.
    void Relaunch(Parts parts) {
        platform::ThreadServices::ResetAll();
        log.Attach();
        Install(parts);
    }
    void Install(Parts parts) {
        if (parts.store) platform::PlayerPrefs::UseStore(prefs, TestSecrets());
        platform::AnalyticsClient::Install(analytics);
        if (parts.device) InstallDevice(MakeSetup());
        VorbelGames::Logging::Log::SetLevel(VorbelGames::Logging::Log::LogLevel::Verbose);
    }

    platform::DeviceSetup MakeSetup(std::map<std::string, std::string> env = {
                                        {"LANG", "ko_KR.UTF-8"}}) const {
        platform::DeviceSetup setup;
        setup.application = {APP, "1.0.0", "Tarnok", "VorbelGames"};
        setup.systemRoot = root.Path();
        setup.environment = devicetest::FixedEnvironment(std::move(env));
        setup.urlOpener = opener;
        return setup;
    }
    static void InstallDevice(platform::DeviceSetup setup) {
        platform::Device::Install(std::make_shared<platform::DeviceFacts>(std::move(setup)));
    }
    static std::string DeviceId() { return platform::MachineIdentity::AppSpecificId(APP, MACHINE); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.Step();
    }
};

}  // namespace servicetest
