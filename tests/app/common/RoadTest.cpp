// The whole road headless: title, lobby, matches, results, back to the title, with the server
// away (every report fails; only the log shows it), and the server address rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/AppOptions.h"
#include "app/common/HeadlessRoad.h"
#include "platform/core/PlatformLog.h"

namespace app {
namespace {

std::filesystem::path Assets() {
    const char* source = std::getenv("BINGO_SOURCE_DIR");
    return std::filesystem::path(source ? source : ROAD_TEST_SOURCE_DIR) / "assets";
}

class RoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlatformLog::SetSink([this](platform::LogType, std::string_view line) { _log.emplace_back(line); });
    }
    void TearDown() override { platform::PlatformLog::ResetSink(); }
    bool Logged(const std::string& part) const {
        for (const std::string& line : _log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> _log;
};

TEST_F(RoadTest, ThePerfectBotPlaysTheRoadWithTheServerAway) {
    HeadlessRoadSetup setup;
    setup.road.assetRoot = Assets();
    setup.road.serverUrl = "http://127.0.0.1:1";  // nothing listens there
    setup.road.requestTimeoutSeconds = 5;
    setup.road.bot = "perfect";
    setup.road.seed = 40;
    setup.road.matches = 2;
    setup.road.tournament = 1;  // Expert: two cards, 120 s
    const RoadOutcome road = PlayHeadlessRoad(setup);
    ASSERT_TRUE(road.ok) << road.error;
    ASSERT_EQ(road.matches.size(), 2u);
    for (size_t i = 0; i < road.matches.size(); ++i) {
        const MatchOutcome& m = road.matches[i];
        EXPECT_TRUE(m.ok) << m.error;
        EXPECT_EQ(m.seed, 40u + i);
        EXPECT_TRUE(m.endReason == "timeover" || m.endReason == "cleared") << m.endReason;
        EXPECT_GT(m.score.total, 0);
        EXPECT_EQ(m.score.penalty, 0);  // the perfect bot never taps wrong
        if (m.endReason == "timeover") {
            EXPECT_EQ(m.score.playTime, 120);
        }
    }
    EXPECT_GT(road.matches[1].frames, road.matches[0].frames);
    EXPECT_TRUE(Logged("127.0.0.1")) << "the failed reports leave log lines";
}

TEST_F(RoadTest, TheSameSetupGivesTheSameRoad) {
    HeadlessRoadSetup setup;
    setup.road.assetRoot = Assets();
    setup.road.serverUrl = "http://127.0.0.1:1";
    setup.road.bot = "human";
    setup.road.botSeed = 9;
    const RoadOutcome a = PlayHeadlessRoad(setup);
    const RoadOutcome b = PlayHeadlessRoad(setup);
    ASSERT_TRUE(a.ok) << a.error;
    ASSERT_TRUE(b.ok) << b.error;
    EXPECT_EQ(a.matches[0].score.total, b.matches[0].score.total);
    EXPECT_EQ(a.matches[0].frames, b.matches[0].frames);
    EXPECT_EQ(a.frames, b.frames);
}

TEST(RoadOptionsTest, ServerUrls) {
    struct Case {
        const char* url;
        bool accepted;
        bool loopback;
    };
    const Case cases[] = {
        {"https://game.example.org", true, false},
        {"https://game.example.org:8443/base", true, false},
        {"http://127.0.0.1:18080", true, true},
        {"http://localhost:8080/", true, true},
        {"http://LOCALHOST", true, true},
        {"http://[::1]:9000", true, true},
        {"http://user@127.0.0.2:1", true, true},
        {"http://game.example.org", false, false},
        {"http://127.0.0.1.example.org", false, false},
        {"ftp://127.0.0.1", false, true},
        {"https://", false, false},
        {"game.example.org", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckServerUrl(c.url).empty(), c.accepted) << c.url;
        EXPECT_EQ(IsLoopbackUrl(c.url), c.loopback) << c.url;
    }
}

}  // namespace
}  // namespace app
