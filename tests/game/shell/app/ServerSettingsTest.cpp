// The game server's settings: when they are missing or name no server, the connector talks to
// this machine only, with one warning, and never to the built-in outside host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "game/shell/app/ShellApplication.h"
#include "tests/game/shell/app/ShellTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct SettingsCase {
    const char* what;
    const char* text;  // nullptr: no file
    const char* expectedUrl;
    int warnings;  // lines that say the fallback is used
};

// GoogleTest picks this overload up by argument type when it prints a parameter, so a failing case
// reads as "missing" or "not JSON" and not as a dump of the struct's bytes.
void PrintTo(const SettingsCase& c, std::ostream* out) {
    *out << c.what;
}

// GoogleTest accepts only letters, digits and underscores in a parameterized test's name and needs
// each name to be unique. Dropping the other characters turns "not JSON" into "notJSON" and
// "serverUrl not a text" into "serverUrlnotatext"; a new case must still differ from the others
// once stripped.
std::string CaseName(const ::testing::TestParamInfo<SettingsCase>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

class ServerSettingsTest : public ShellTest::ShellFixture,
                           public ::testing::WithParamInterface<SettingsCase> {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "bingo-server-settings-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer,
        // and the folder's name is known only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        // The test deletes and rewrites the settings file, so it works on a private copy and the
        // repository's assets stay as they are.
        fs::copy(AssetRoot(), _folder / "assets", fs::copy_options::recursive);
    }
    void TearDown() override {
        // The base tear-down destroys the application first, so the folder is removed only when
        // the application built on it is gone.
        ShellFixture::TearDown();
        fs::remove_all(_folder);
    }
    fs::path _folder;
};

TEST_P(ServerSettingsTest, NoServerInTheSettingsMeansThisMachineAndOneWarning) {
    const SettingsCase& c = GetParam();
    const fs::path file = _folder / "assets" / Tarnok::ShellApplication::SERVER_SETTINGS_FILE;
    // Removing a file that does not exist is no error for fs::remove, so the cases do not depend
    // on the assets holding this file.
    fs::remove(file);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // application is built.
    if (c.text) std::ofstream(file) << c.text;

    Tarnok::ShellOptions options;
    options.assetRoot = _folder / "assets";
    options.serviceStartup = _services;
    options.matchFlow = _matchFlow;
    // Built by hand because StartApp would replace assetRoot with the repository's folder. Start
    // is not called either: the connector and its address must be in place after construction
    // alone.
    _app = std::make_unique<Tarnok::ShellApplication>(std::move(options));

    ASSERT_NE(_app->Connector(), nullptr);
    EXPECT_EQ(_app->Connector()->serverUrl, c.expectedUrl);
    const auto& lines = LogLines();
    const auto fallback = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("[ServerConnector]") != std::string::npos &&
               line.find("on this machine") != std::string::npos;
    });
    EXPECT_EQ(fallback, c.warnings);
    for (const std::string& line : lines) EXPECT_EQ(line.find("vorbelgames.com"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServerSettingsTest,
    ::testing::Values(SettingsCase{"missing", nullptr, Tarnok::ShellApplication::FALLBACK_SERVER_URL, 1},
                      SettingsCase{"not JSON", "{", Tarnok::ShellApplication::FALLBACK_SERVER_URL, 1},
                      SettingsCase{"no serverUrl", R"({"isSandbox": true})",
                                   Tarnok::ShellApplication::FALLBACK_SERVER_URL, 1},
                      SettingsCase{"serverUrl not a text", R"({"serverUrl": 5})",
                                   Tarnok::ShellApplication::FALLBACK_SERVER_URL, 1},
                      SettingsCase{"authored", R"({"serverUrl": "https://games.example:8443"})",
                                   "https://games.example:8443", 0}),
    CaseName);

}  // namespace
