/*
 * Exercises DeviceFacts as an application would, with the machine replaced by temporary folders
 * and a fixed environment. The fixture builds a DeviceSetup from these, each test alters the part
 * it is about, and the facts are then read from an object constructed from it. Building a second
 * DeviceFacts from the same setup stands for the next run of the program. Warnings are checked
 * through a LogCapture, which must exist before the call that logs.
 */
#include "platform/device/DeviceFacts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/ThreadServices.h"
#include "platform/device/MachineIdentity.h"
#include "tests/platform/device/DeviceTestSupport.h"

namespace {

using platform::DeviceFacts;
using platform::DeviceSetup;

constexpr const char* MACHINE = "4c4c4544003f5a10804fc3c04f4e4d32";
constexpr const char* APP = "com.vorbelgames.tarnok";

// One folder plays the file system root and the other the application's data folder, so a test
// controls both what the machine reports and what was stored earlier. GoogleTest makes a fresh
// fixture for each test.
struct DeviceFixture : ::testing::Test {
    devicetest::TempFolder root;
    devicetest::TempFolder data;
    // Shared with the setup, so a test can ask afterwards which links reached the opener.
    std::shared_ptr<platform::RecordingUrlOpener> opener = std::make_shared<platform::RecordingUrlOpener>();

    DeviceSetup MakeSetup(std::map<std::string, std::string> env = {{"LANG", "ko_KR.UTF-8"}}) const {
        DeviceSetup setup;
        setup.application = {APP, "1.2.3", "Tarnok", "VorbelGames"};
        setup.dataFolder = data.Path();
        setup.systemRoot = root.Path();
        setup.environment = devicetest::FixedEnvironment(std::move(env));
        setup.urlOpener = opener;
        return setup;
    }
    // The destructor body runs before the members go, so per-thread services are reset while the
    // folders and the opener still exist. Without the reset, a Device installed by one test could
    // still be there for the next.
    ~DeviceFixture() override { platform::ThreadServices::ResetAll(); }
};

TEST_F(DeviceFixture, FactsComeFromTheSetupTheLocaleAndTheMachine) {
    // The trailing newline is how sysfs presents the value; the model is expected without it.
    root.Write("sys/devices/virtual/dmi/id/product_name", "OptiPlex 7090\n");
    DeviceFacts facts(MakeSetup());
    EXPECT_EQ(facts.ApplicationIdentifier(), APP);
    EXPECT_EQ(facts.ApplicationVersion(), "1.2.3");
    EXPECT_EQ(facts.Locale(), (platform::LocaleInfo{"ko", "KR"}));
    EXPECT_EQ(facts.Hardware().deviceModel, "OptiPlex 7090");
    EXPECT_EQ(facts.Platform(), "LinuxPlayer");
    EXPECT_EQ(facts.NetworkCountryIso(), "");
}

TEST_F(DeviceFixture, DeviceIdentifierIsTheAppSpecificDigestOfTheMachineId) {
    root.Write("etc/machine-id", std::string(MACHINE) + "\n");
    DeviceFacts facts(MakeSetup());
    const std::string id = facts.DeviceUniqueIdentifier();
    // The machine id is expected without the newline of its file; hashing it as well would give
    // another identifier.
    EXPECT_EQ(id, platform::MachineIdentity::AppSpecificId(APP, MACHINE));
    EXPECT_NE(id, MACHINE);
    EXPECT_EQ(DeviceFacts(MakeSetup()).DeviceUniqueIdentifier(), id);  // the next run agrees

    // The application identifier is part of the digest, so two applications on one machine get
    // different identifiers.
    DeviceSetup other = MakeSetup();
    other.application.identifier = "com.vorbelgames.other";
    EXPECT_NE(DeviceFacts(other).DeviceUniqueIdentifier(), id);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "device-id"));  // nothing stored when not needed
}

TEST_F(DeviceFixture, WithoutAMachineIdTheStoredStandInIsUsedAndKept) {
    devicetest::LogCapture log;
    // The root holds no machine-id file. This call creates device-id in the data folder, so it has
    // to come before the read below.
    const std::string id = DeviceFacts(MakeSetup()).DeviceUniqueIdentifier();
    const std::string standIn = data.Read("device-id").substr(0, 32);
    EXPECT_EQ(id, platform::MachineIdentity::AppSpecificId(APP, standIn));
    EXPECT_EQ(DeviceFacts(MakeSetup()).DeviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.AnyContains("no machine identifier; using the one kept in"));
}

TEST_F(DeviceFixture, WithNowhereToKeepAStandInTheIdentifierIsRandomAndSaysSo) {
    devicetest::LogCapture log;
    DeviceSetup setup = MakeSetup();
    // Without a data folder nothing can be stored: the value is kept within one DeviceFacts, while
    // a second object draws another.
    setup.dataFolder.reset();
    DeviceFacts facts(setup);
    const std::string id = facts.DeviceUniqueIdentifier();
    EXPECT_EQ(facts.DeviceUniqueIdentifier(), id);  // one per run
    EXPECT_NE(DeviceFacts(setup).DeviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.AnyContains("the device identifier of this run is random"));
}

TEST_F(DeviceFixture, AdvertisingRequestsAreRefusedWithoutASource) {
    DeviceFacts facts(MakeSetup());
    bool called = false;
    // A false result means the callback is not going to deliver an answer, so a caller must not
    // wait for one.
    EXPECT_FALSE(facts.RequestAdvertisingIdentifierAsync(
        [&](const std::string&, bool, const std::string&) { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(DeviceFixture, OpenUrlRefusesAnythingButHttpAndHttps) {
    devicetest::LogCapture log;
    DeviceFacts facts(MakeSetup());
    EXPECT_TRUE(facts.OpenURL("https://www.vorbelgames.com"));
    EXPECT_FALSE(facts.OpenURL("file:///etc/passwd"));
    // Only the accepted link reached the opener; the refused one was stopped before it and logged.
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{"https://www.vorbelgames.com"});
    EXPECT_TRUE(log.AnyContains(
        "refused to open a link that is not a plain http or https address: file:///etc/passwd"));
}

TEST_F(DeviceFixture, DefaultOpenerDependsOnADisplay) {
    // An empty environment names no display, and resetting the opener leaves the choice to
    // DeviceFacts. The expected log text is that of RecordingUrlOpener, so OpenURL returns true
    // although no browser starts.
    DeviceSetup headless = MakeSetup({});
    headless.urlOpener.reset();
    devicetest::LogCapture log;
    EXPECT_TRUE(DeviceFacts(headless).OpenURL("https://example.com"));
    EXPECT_TRUE(log.AnyContains("no browser attached"));
}

TEST_F(DeviceFixture, CacheFolderFollowsXdgThenHomeAndIsPrivate) {
    DeviceFacts xdg(MakeSetup(
        {{"XDG_CACHE_HOME", (data.Path() / "xdg").string()}, {"HOME", (data.Path() / "home").string()}}));
    const std::filesystem::path xdgPath = xdg.TemporaryCachePath();
    EXPECT_EQ(xdgPath, data.Path() / "xdg" / APP);
    EXPECT_TRUE(std::filesystem::is_directory(xdgPath));
    struct stat info {};
    ASSERT_EQ(::stat(xdgPath.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions:
    // owner only.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A relative XDG_CACHE_HOME is ignored, as the XDG specification asks, and the path falls back
    // to .cache under HOME.
    DeviceFacts home(
        MakeSetup({{"XDG_CACHE_HOME", "relative/ignored"}, {"HOME", (data.Path() / "home").string()}}));
    EXPECT_EQ(home.TemporaryCachePath(), data.Path() / "home" / ".cache" / APP);

    // A folder given in the setup is used as it stands, without the application identifier
    // appended.
    DeviceSetup given = MakeSetup();
    given.cacheFolder = data.Path() / "given";
    EXPECT_EQ(DeviceFacts(given).TemporaryCachePath(), data.Path() / "given");
}

TEST_F(DeviceFixture, CacheFolderThatCannotBeMadeIsLogged) {
    // A regular file in the middle of the path makes creating the folder fail whatever rights the
    // test runs with. The path is still returned, so the log is the only sign.
    data.Write("blocker", "x");
    DeviceSetup setup = MakeSetup();
    setup.cacheFolder = data.Path() / "blocker" / "cache";
    devicetest::LogCapture log;
    EXPECT_EQ(DeviceFacts(setup).TemporaryCachePath(), data.Path() / "blocker" / "cache");
    EXPECT_TRUE(log.AnyContains("cannot create the cache folder"));
}

TEST_F(DeviceFixture, CurrentDeviceIsPerThreadAndRequiredBeforeUse) {
    EXPECT_THROW(platform::Device::Current(), std::logic_error);
    platform::Device::Install(std::make_shared<DeviceFacts>(MakeSetup()));
    EXPECT_EQ(platform::Device::Current().ApplicationIdentifier(), APP);
    // Starts as true so that the check passes only if the thread really wrote false. The join
    // makes that write visible here.
    bool otherThreadHasOne = true;
    std::thread([&] { otherThreadHasOne = platform::Device::IsInstalled(); }).join();
    EXPECT_FALSE(otherThreadHasOne);
}

TEST_F(DeviceFixture, AnEmptyApplicationIdentifierIsAProgrammingError) {
    DeviceSetup setup = MakeSetup();
    setup.application.identifier.clear();
    // The braces matter: with parentheses the statement would declare a new variable named setup
    // instead of constructing from the existing one.
    EXPECT_THROW(DeviceFacts{setup}, std::invalid_argument);
}

}  // namespace
