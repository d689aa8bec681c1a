// DetecteISOCode, SystemInformation, DeviceUniqueIdentifier and DeviceAppFacts over the device layer.
#include "VorbelSDK.Runtime/Service/DetecteISOCode.h"
#include "VorbelSDK.Runtime/Service/DeviceAppFacts.h"
#include "VorbelSDK.Runtime/Service/DeviceUniqueIdentifier.h"
#include "VorbelSDK.Runtime/Service/SystemInformation.h"
#include "platform/net/HttpRequest.h"
#include "tests/VorbelSDK.Runtime/Service/ServiceTestSupport.h"

namespace {

using servicetest::ServiceFixture;
using VorbelGames::DetecteISOCode;
using VorbelGames::SystemInformation;

TEST_F(ServiceFixture, IsoCodesComeFromTheLocaleAndPreferTheNetworkCountry) {
    struct Case {
        std::string lang;
        // Country reported by the network. When it is empty, the country comes from the locale.
        std::string network;
        std::string language, country;
        // Expected log in call order: the language line first, then those of the country lookup.
        std::vector<std::string> lines;
    };
    // From ko_KR.UTF-8 the language is the part before the underscore and the country the part
    // after it, returned in lower case. With a network country the locale's country is not
    // consulted, so the third line is missing. The plain pt locale has no country and gives an
    // empty code, while C counts as en and US.
    const Case cases[] = {
        {"ko_KR.UTF-8",
         "",
         "ko",
         "kr",
         {"Android lang: ko", "Android U-SIM Country: ", "Android Country: KR"}},
        {"ko_KR.UTF-8", "US", "ko", "us", {"Android lang: ko", "Android U-SIM Country: us"}},
        {"pt", "", "pt", "", {"Android lang: pt", "Android U-SIM Country: ", "Android Country: "}},
        {"C", "", "en", "us", {"Android lang: en", "Android U-SIM Country: ", "Android Country: US"}},
    };
    for (const Case& c : cases) {
        platform::DeviceSetup setup = MakeSetup({{"LANG", c.lang}});
        setup.networkCountryIso = c.network;
        InstallDevice(setup);
        // Cleared after the device is installed, so that only lines from the two lookups are
        // compared.
        log.lines.clear();
        EXPECT_EQ(DetecteISOCode::GetLanguageCode(), c.language) << c.lang;
        EXPECT_EQ(DetecteISOCode::GetCountryCode(), c.country) << c.lang;
        EXPECT_EQ(log.Texts(), c.lines) << c.lang;
    }
}

TEST_F(ServiceFixture, SystemInformationReportsTheDeviceFacts) {
    // The facts are read from files below this test folder, not from the machine running the test.
    // They are written before the device is installed.
    root.Write("sys/devices/virtual/dmi/id/product_name", "SM A52 5G\n");
    root.Write("proc/meminfo", "MemTotal: 8388608 kB\n");
    root.Write("proc/sys/kernel/osrelease", "6.1.0\n");
    InstallDevice(MakeSetup());
    // The line end is dropped and spaces become underscores.
    EXPECT_EQ(SystemInformation::DeviceModel(), "SM_A52_5G");
    EXPECT_EQ(SystemInformation::Language(), "Korean");
    // Despite its name, the check compares with the language name returned above.
    EXPECT_TRUE(SystemInformation::IsCountry("Korean"));
    EXPECT_FALSE(SystemInformation::IsCountry("English"));
    // The file counts in kB and the result is in MB: 8388608 / 1024 = 8192.
    EXPECT_EQ(SystemInformation::SystemMemorySize(), 8192);
    EXPECT_EQ(SystemInformation::GraphicsMemorySize(), 0);
    EXPECT_EQ(SystemInformation::Version(), "6.1.0");
    EXPECT_EQ(SystemInformation::OSName(), "Linux 6.1.0");
    EXPECT_EQ(SystemInformation::Platform(), "LinuxPlayer");
    EXPECT_FALSE(SystemInformation::IsMobileDevice());
}

TEST_F(ServiceFixture, DeviceUniqueIdentifierAnswersAtOnceOnADesktop) {
    std::vector<std::string> answers;
    VorbelGames::DeviceUniqueIdentifier::GetUniqueIdentifier(
        [&](const std::string& id) { answers.push_back(id); });
    // No frame is run before this check, so the callback must already have been called, and
    // exactly once.
    EXPECT_EQ(answers, std::vector<std::string>{DeviceId()});
}

TEST_F(ServiceFixture, ACancelledIdentifierWaitEndsOnTheNextFrame) {
    platform::AdvertisingIdentifierCallback pending;
    platform::DeviceSetup setup = MakeSetup();
    setup.advertisingIdentifier = [&](platform::AdvertisingIdentifierCallback cb) {
        // The callback is stored and never called, so cancelling is the only thing left that can
        // end the wait.
        pending = std::move(cb);
        return true;
    };
    InstallDevice(setup);
    platform::CancellationTokenSource cancel;
    platform::Task<std::string> wait =
        VorbelGames::DeviceUniqueIdentifier::GetUniqueIdentifierAsync(cancel.Token());
    cancel.Cancel();
    // Cancelling does not complete the task on the spot; the wait notices it when the next frame
    // runs.
    EXPECT_FALSE(wait.IsCompleted());
    Frames(1);
    EXPECT_TRUE(wait.IsCanceled());
}

TEST_F(ServiceFixture, ServerHeadersCarryTheDeviceFacts) {
    platform::DeviceSetup setup = MakeSetup();
    // The "skillz" in this identifier is what makes cp-stt "0" below.
    setup.application.identifier = "com.vorbelgames.tarnok.skillz";
    setup.application.version = "1.4.2";
    InstallDevice(setup);
    // Has to follow InstallDevice, so that the facts are built over the device with this
    // identifier and version.
    VorbelGames::ServerHelper::SetAppFacts(
        std::make_shared<VorbelGames::DeviceAppFacts>(platform::Device::CurrentShared()));

    platform::HttpRequest request = platform::HttpRequest::Get("https://example.com");
    VorbelGames::ServerHelper::FillHeaderWithEnv(request, true);
    EXPECT_EQ(request.GetRequestHeader("cp-bid"), "com.vorbelgames.tarnok.skillz");
    EXPECT_EQ(request.GetRequestHeader("cp-ver"), "1.4.2");
    EXPECT_EQ(request.GetRequestHeader("cp-stt"), "0");

    VorbelGames::ServerHelper::OpenCompanyLink();
    VorbelGames::ServerHelper::AppFacts().OpenUrl("intent://evil");
    // The opener received the company page alone: the intent link was turned away before reaching
    // it and left a log line instead.
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{VorbelGames::ServerHelper::COMPANY_PAGE});
    EXPECT_TRUE(log.AnyContains("refused to open a link"));
}

}  // namespace
