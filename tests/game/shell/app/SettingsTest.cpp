// The authored settings of the installer and of the lobby: what they hold and how faults are told.
#include <gtest/gtest.h>

#include "game/shell/app/ProjectInstallerSettings.h"
#include "game/shell/lobby/LobbyTournaments.h"
#include "platform/core/PlatformLog.h"
#include "tests/game/shell/app/ShellTestSupport.h"

namespace {

using Tarnok::Installer::ProjectInstallerSettingsReader;
using Level = VorbelGames::Logging::Log::LogLevel;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink keeps the text of each line and drops its type, so the tests count log lines
        // without regard to their level.
        platform::PlatformLog::SetSink(
            [this](platform::LogType, std::string_view line) { log.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture, so it has to be taken out before the fixture is
    // destroyed.
    void TearDown() override { platform::PlatformLog::ResetSink(); }
    std::vector<std::string> log;
};

TEST_F(SettingsTest, ThePackagedInstallerSettingsMapEveryShellView) {
    auto load = ProjectInstallerSettingsReader::LoadFolder(ShellTest::ShellFixture::AssetRoot());
    EXPECT_TRUE(load.errors.empty());
    const auto& s = load.settings;
    EXPECT_EQ(s.runtimeLogLevel, Level::Information);
    EXPECT_TRUE(s.NeverSleep);
    EXPECT_EQ(s.vibrationPatterSet, "vibration");
    EXPECT_EQ(s.navigationViewSet.GetTemplate("TitlePage"), "Views/TitlePage");
    EXPECT_EQ(s.navigationViewSet.GetTemplate("PausePopup"), "Views/PausePopup");
    EXPECT_EQ(s.navigationViewSet.GetTemplate("GamePage"), "Ui/Page/game_page");
    // A view without a template gives an empty optional, and the load above still counts as free
    // of errors.
    EXPECT_FALSE(s.navigationViewSet.GetTemplate("Alert").has_value());
}

// One fault must give exactly one error and one log line, and must leave usable settings behind.
// The error has to name both the faulty member and the source passed to Parse, here "test.json".
TEST_F(SettingsTest, FaultyMembersKeepTheirDefaultsAndAreNamed) {
    struct Case {
        const char* text;
        const char* named;
    };
    const Case cases[] = {
        {R"({"runtimeLogLevel": "Loud"})", "\"runtimeLogLevel\" is not a log level"},
        {R"({"NeverSleep": "yes"})", "\"NeverSleep\" is not true or false"},
        {R"({"navigationViewSet": {"pages": {"HomePage": "Views/Home"}}})",
         "HomePage is no page, popup or system dialog"},
        {R"({"navigationViewSet": {"popups": {"PausePopup": 3}}})",
         "the template of PausePopup is not a text"},
        {R"([1, 2])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        // The fixture's log lives for the whole test, so without this the second case would
        // already find two lines and fail the count of one.
        log.clear();
        auto load = ProjectInstallerSettingsReader::Parse(c.text, "test.json");
        ASSERT_EQ(load.errors.size(), 1u) << c.text;
        EXPECT_NE(load.errors[0].find(c.named), std::string::npos) << load.errors[0];
        EXPECT_NE(load.errors[0].find("test.json"), std::string::npos);
        ASSERT_EQ(log.size(), 1u);
        // Warning and true are the defaults. The packaged file holds Information instead, so a
        // reader that fell back to the packaged values would be caught here.
        EXPECT_EQ(load.settings.runtimeLogLevel, Level::Warning);
        EXPECT_TRUE(load.settings.NeverSleep);
    }
}

TEST_F(SettingsTest, LobbyTournamentsCarryTheirGameParameters) {
    // Numbers reach the match as text in a string map, so the comparison covers the exact keys as
    // well as the spelling: a play time of 90 must become "90".
    auto load = LobbyTournaments::LoadFolder(ShellTest::ShellFixture::AssetRoot());
    EXPECT_TRUE(load.errors.empty());
    ASSERT_EQ(load.tournaments.size(), 2u);
    EXPECT_EQ(load.tournaments[0].name, "Classic");
    EXPECT_EQ(
        load.tournaments[0].GameParams(),
        (std::map<std::string, std::string>{{"BingoBallTime", "2"}, {"CardCount", "1"}, {"PlayTime", "90"}}));
    EXPECT_EQ(load.tournaments[1].GameParams(),
              (std::map<std::string, std::string>{
                  {"BingoBallTime", "3"}, {"CardCount", "2"}, {"PlayTime", "120"}}));
    // The description is made of the same values as the parameters above: CardCount 2, PlayTime
    // 120 and BingoBallTime 3.
    EXPECT_EQ(load.tournaments[1].Description(), "2 cards · 120 s\na ball every 3 s");

    // A faulty entry costs only itself. "Huge" with its 3 cards is dropped and "Quick" after it is
    // still read, so one of the two entries remains, at index 0 of the result.
    auto faulty = LobbyTournaments::Parse(R"({"tournaments": [{"name": "Huge", "cardCount": 3, "playTime": 60,
        "ballTime": 2}, {"name": "Quick", "cardCount": 1, "playTime": 30, "ballTime": 1.5}]})",
                                          "lobby.json");
    ASSERT_EQ(faulty.tournaments.size(), 1u);
    // A fraction must survive the turn into text, while a whole ball time such as 2 is written
    // without decimals.
    EXPECT_EQ(faulty.tournaments[0].GameParams().at("BingoBallTime"), "1.5");
    ASSERT_EQ(faulty.errors.size(), 1u);
    // Entries are named by their position in the file counted from zero, so "Huge" is tournament
    // 0.
    EXPECT_NE(faulty.errors[0].find("tournament 0"), std::string::npos);
}

}  // namespace
