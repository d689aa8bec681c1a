/*
 * Checks how build settings are read from EasyBuildSettings.json and what remains when the record
 * is faulty. LoadFolder returns settings together with a list of errors: built-in values stay
 * wherever the JSON has no acceptable member, and refused members are reported. Version texts and
 * define symbols are then derived from the resulting fields. Install and Load are a separate path,
 * through which one record is handed to later callers.
 */
#include "VorbelSDK.Runtime/Service/EasyBuildSettings.h"

#include "tests/VorbelSDK.Runtime/Service/ServiceTestSupport.h"

namespace {

using servicetest::ServiceFixture;
using VorbelGames::EasyBuildSettings;

TEST_F(ServiceFixture, ThePackagedRecordLoads) {
    // Reads the real record from the source tree, so a change to its names, version or code has to
    // be repeated in the expectations below.
    const auto load = EasyBuildSettings::LoadFolder(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
    EXPECT_TRUE(load.errors.empty());
    const EasyBuildSettings& s = load.settings;
    EXPECT_EQ(s.CompanyName, "VorbelGames");
    EXPECT_EQ(s.ProductName, "Tarnok");
    EXPECT_EQ(s.ApplicationIdentifier, "com.vorbelgames.tarnok");
    EXPECT_EQ(s.BundleVersion, "1.0.0");
    EXPECT_EQ(s.GetVersionCode(), 1);
    EXPECT_FALSE(s.Development);
    EXPECT_EQ(s.GetDisplayVersion(), "Ver 1.0.0");
    EXPECT_EQ(s.GetDisplayBuildVersion(), "Ver 1.0.0 (1)");
    // Development is false in this record, so the release symbols are chosen.
    EXPECT_EQ(s.GetAndroidDefineSymbols(), s.aos.releaseDefineSymbols);
    const platform::ApplicationInfo app = s.ToApplicationInfo();
    EXPECT_EQ(app.identifier, "com.vorbelgames.tarnok");
    EXPECT_EQ(app.version, "1.0.0");
}

TEST_F(ServiceFixture, RecordValuesAndDefineSymbols) {
    devicetest::TempFolder folder;
    folder.Write("EasyBuildSettings.json",
                 R"({"BundleVersion": "2.10.3", "BundleCode": 57, "Development": true,
        "aos": {"releaseDefineSymbols": "A_REL", "developmentDefineSymbols": "A_DEV"},
        "ios": {"releaseDefineSymbols": "I_REL", "developmentDefineSymbols": "I_DEV"}})");
    auto load = EasyBuildSettings::LoadFolder(folder.Path());
    EXPECT_TRUE(load.errors.empty());
    EXPECT_EQ(load.settings.GetDisplayBuildVersion(), "Ver 2.10.3 (57)");
    EXPECT_EQ(load.settings.ProductName, "Tarnok");  // missing members keep the fresh values
    // One Development flag chooses for both platforms, each of which has its own pair of symbol
    // lists.
    EXPECT_EQ(load.settings.GetAndroidDefineSymbols(), "A_DEV");
    EXPECT_EQ(load.settings.GetIosDefineSymbols(), "I_DEV");
    // The choice is made on each call and not while loading, so changing the flag on the loaded
    // object is enough.
    load.settings.Development = false;
    EXPECT_EQ(load.settings.GetAndroidDefineSymbols(), "A_REL");
    EXPECT_EQ(load.settings.GetIosDefineSymbols(), "I_REL");
}

TEST_F(ServiceFixture, FaultyRecordsKeepTheFreshValuesAndSaySo) {
    struct Case {
        const char* text;
        // Also the number of log lines expected, since each error is logged once.
        size_t errors;
        std::string version;
        std::string identifier;
    };
    // A bad member costs only itself: in the fifth row the text "7" and the number given for aos
    // are two errors, yet the identifier beside them is taken. A version needs a number in each
    // dotted place, so 1.0.0b and 1..2 are refused. A root that is no object, or JSON that breaks
    // off, counts as one error and leaves the fresh values.
    const Case cases[] = {
        {R"({"BundleVersion": "1.0.0b"})", 1, "1.0.0", "com.vorbelgames.tarnok"},
        {R"({"BundleVersion": "1..2"})", 1, "1.0.0", "com.vorbelgames.tarnok"},
        {R"({"BundleVersion": 2})", 1, "1.0.0", "com.vorbelgames.tarnok"},
        {R"({"ApplicationIdentifier": ""})", 1, "1.0.0", "com.vorbelgames.tarnok"},
        {R"({"ApplicationIdentifier": "com.a.skillz", "BundleCode": "7", "aos": 3})", 2, "1.0.0",
         "com.a.skillz"},
        {R"([1, 2])", 1, "1.0.0", "com.vorbelgames.tarnok"},
        {R"({"BundleVersion": )", 1, "1.0.0", "com.vorbelgames.tarnok"},
    };
    for (const Case& c : cases) {
        devicetest::TempFolder folder;
        folder.Write("EasyBuildSettings.json", c.text);
        // The capture collects over the whole test, so the count per row needs an empty start.
        log.lines.clear();
        const auto load = EasyBuildSettings::LoadFolder(folder.Path());
        EXPECT_EQ(load.errors.size(), c.errors) << c.text;
        EXPECT_EQ(log.lines.size(), c.errors) << c.text;
        EXPECT_EQ(load.settings.BundleVersion, c.version) << c.text;
        EXPECT_EQ(load.settings.ApplicationIdentifier, c.identifier) << c.text;
        // Stays 1 in each row: the only record that sets it gives text, which is not converted to
        // a number.
        EXPECT_EQ(load.settings.BundleCode, 1) << c.text;
    }
}

TEST_F(ServiceFixture, AMissingRecordIsAnError) {
    devicetest::TempFolder folder;
    const auto load = EasyBuildSettings::LoadFolder(folder.Path());
    ASSERT_EQ(load.errors.size(), 1u);
    // The message names the full path, and the settings returned with it still hold the fresh
    // values.
    EXPECT_EQ(load.errors[0], "cannot read " + (folder.Path() / "EasyBuildSettings.json").string());
    EXPECT_EQ(load.settings.BundleVersion, "1.0.0");
}

TEST_F(ServiceFixture, LoadGivesTheInstalledRecordOrAFreshOneWithAWarning) {
    EXPECT_EQ(EasyBuildSettings::Load().BundleVersion, "1.0.0");
    EXPECT_EQ(EasyBuildSettings::Load().BundleCode, 1);
    // Load was called twice without an installed record, yet the warning appears once.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{
                               "EasyBuildSettings: no packaged record installed; using a fresh record"});

    EasyBuildSettings installed;
    installed.BundleVersion = "3.1.4";
    // Installing works even after Load has given out a fresh record, so Load must not cling to its
    // first answer.
    EasyBuildSettings::Install(installed);
    EXPECT_EQ(EasyBuildSettings::Load().GetDisplayVersion(), "Ver 3.1.4");
    // Still the one earlier warning: loading an installed record logs nothing.
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
