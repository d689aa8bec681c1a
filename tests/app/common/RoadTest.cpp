// The whole road headless: title, lobby, matches, results, back to the title, with the server
// away (every report fails; only the log shows it), and the server address rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/common/AppOptions.h"
#include "app/common/HeadlessRoad.h"
#include "game/host/MatchHost.h"
#include "game/services/feedback/NoticeHelper.h"
#include "game/shell/app/ShellApplication.h"
#include "game/storage/TQ_BestRecords.h"
#include "game/storage/TQ_PlayerPrefs.h"
#include "game/storage/TQ_StorageKeys.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "tests/platform/net/LoopbackServer.h"

namespace app {
namespace {

std::filesystem::path Assets() {
    const char* source = std::getenv("BINGO_SOURCE_DIR");
    return std::filesystem::path(source ? source : ROAD_TEST_SOURCE_DIR) / "assets";
}

class RoadTest : public ::testing::Test {
protected:
    // The road starts from reset services: the log is taken once they are.
    void CaptureLog(HeadlessRoadSetup& setup) {
        setup.prepareThread = [this] {
            platform::PlatformLog::SetSink(
                [this](platform::LogType, std::string_view line) { _log.emplace_back(line); });
        };
    }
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
    CaptureLog(setup);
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

// What a player sees at a screen point: the node drawn on top of everything there.
const platform::Node* TopDrawnAt(platform::Vector2 point) {
    const std::vector<platform::DrawItem> list = platform::DrawList::Collect();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->group.alpha <= 0.01f || it->graphic->color.a <= 0.01f) continue;
        auto inverse = it->localToWorld.Inverse();
        if (inverse && it->rect.Contains(inverse->Apply(point))) return it->node;
    }
    return nullptr;
}

// Game servers that fail each in their own way; the road plays on past every one.
struct FailingServer {
    const char* name;
    std::function<std::shared_ptr<void>(std::string& url)> start;
};

const FailingServer FAILING_SERVERS[] = {
    {"closed port",
     [](std::string& url) {
         url = nettest::ClosedPortUrl();
         return std::shared_ptr<void>();
     }},
    {"silent server",
     [](std::string& url) {
         auto server = std::make_shared<nettest::RawHttpServer>(nettest::RawHttpServer::Mode::NeverAnswer);
         url = server->Url();
         return std::shared_ptr<void>(server);
     }},
    {"HTTP 500",
     [](std::string& url) {
         auto server = std::make_shared<nettest::RawHttpServer>(
             nettest::RawHttpServer::Mode::Reply,
             "HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n"
             "Connection: close\r\n\r\noops");
         url = server->Url();
         return std::shared_ptr<void>(server);
     }},
};

// After every match the platform's screen is what the player sees and touches (not the game's
// black cover under it), and the failed reports are told on screen and in the terminal.
TEST_F(RoadTest, AfterEveryMatchTheLobbyIsDrawnAndTakesClicksWhateverTheServerDoes) {
    for (const FailingServer& failing : FAILING_SERVERS) {
        SCOPED_TRACE(failing.name);
        _log.clear();
        HeadlessRoadSetup setup;
        setup.road.assetRoot = Assets();
        std::string url;
        const std::shared_ptr<void> server = failing.start(url);
        setup.road.serverUrl = url;
        setup.road.requestTimeoutSeconds = 1;
        setup.road.bot = "perfect";
        setup.road.seed = 5;
        setup.road.matches = 2;
        CaptureLog(setup);

        size_t lobbyChecks = 0;
        long lobbyFrames = 0;
        std::vector<std::string> notices;
        std::string endFailed;  // in the road's own language
        const RoadOutcome road = PlayHeadlessRoad(setup, [&](RoadSession& session) {
            endFailed = Helper::NoticeHelper::Text(Helper::NoticeHelper::MATCH_END_REPORT_FAILED);
            const NoticeToast& toast = session.App().Notices();
            if (toast.IsShowing() && (notices.empty() || notices.back() != toast.Shown())) {
                notices.push_back(toast.Shown());
                const platform::Node* top = TopDrawnAt(MatchHost::ScreenPointOf(toast.MessageNode()));
                EXPECT_TRUE(top != nullptr && top->IsChildOf(toast.GetNode()))
                    << "under \"" << toast.Shown() << "\" the top is "
                    << (top ? top->GetPath() : std::string("nothing"));
            }
            lobbyFrames = session.Stage() == eRoadStage::Lobby ? lobbyFrames + 1 : 0;
            // A few frames after each match, while the bot is still about to pick the next one.
            if (lobbyFrames != 3 || session.Outcomes().size() <= lobbyChecks) return true;
            TournamentLobbyScreen& lobby = session.App().LobbyScreen();
            const platform::Vector2 play = MatchHost::ScreenPointOf(lobby.PlayButton(0).GetNode());
            const platform::Node* top = TopDrawnAt(play);
            EXPECT_TRUE(top != nullptr && top->IsChildOf(lobby.GetNode()))
                << "after match " << session.Outcomes().size() << " the top at PLAY is "
                << (top ? top->GetPath() : std::string("nothing"));
            const auto hits = platform::EventSystem::current()->RaycastAll(play);
            EXPECT_TRUE(!hits.empty() && hits.front().node->IsChildOf(lobby.PlayButton(0).GetNode()));
            lobbyChecks = session.Outcomes().size();
            return true;
        });
        ASSERT_TRUE(road.ok) << road.error;
        EXPECT_EQ(lobbyChecks, 2u);
        EXPECT_EQ(endFailed.find("Notice/"), std::string::npos) << "no text for " << endFailed;
        EXPECT_TRUE(std::find(notices.begin(), notices.end(), endFailed) != notices.end())
            << ::testing::PrintToString(notices);
        EXPECT_TRUE(
            Logged("[W] [SkillzGameController] The match begin report did not reach the game server: "));
        EXPECT_TRUE(
            Logged("[W] [SkillzGameController] The match end report did not reach the game server: "));
    }
}

// A server that never answers holds each request until its time-out, which a headless loop
// spends as a flood of frames: that is waiting, not being stuck.
TEST_F(RoadTest, ARoadThatWaitsOnASilentServerIsNotStuck) {
    nettest::RawHttpServer silent(nettest::RawHttpServer::Mode::NeverAnswer);
    HeadlessRoadSetup setup;
    setup.road.assetRoot = Assets();
    setup.road.serverUrl = silent.Url();
    setup.road.requestTimeoutSeconds = 2;
    setup.road.bot = "perfect";
    setup.road.seed = 8;
    setup.maxFramesPerMatch = 9000;  // far fewer than the frames the waits take
    const RoadOutcome road = PlayHeadlessRoad(setup);
    ASSERT_TRUE(road.ok) << road.error;
    ASSERT_EQ(road.matches.size(), 1u);
    EXPECT_TRUE(road.matches[0].ok) << road.matches[0].error;
}

// A data folder of its own, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bingo-road-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temp folder");
        path = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The one-card bests stored in a data folder: daily, weekly, all-time.
std::vector<int32_t> StoredBests(const std::filesystem::path& folder) {
    platform::PlayerPrefs::UseDataFolder(folder);
    std::vector<int32_t> bests;
    for (std::string_view key :
         {TQ_StorageKeys::KEY_SKILLZ_DAILY_SCORE, TQ_StorageKeys::KEY_SKILLZ_WEEKLY_SCORE,
          TQ_StorageKeys::KEY_SKILLZ_TOTAL_SCORE})
        bests.push_back(TQ_PlayerPrefs::GetInt(TQ_BestRecords::RecordKey(key, "Card1"), -1));
    platform::ThreadServices::ResetAll();
    return bests;
}

// The bot taps submit the moment it shows and the next match from the lobby at once, as early
// as the game allows: that match must compare against the first one's bests, never lower them.
TEST_F(RoadTest, ANextMatchStartedAtOnceNeverLowersTheBests) {
    TempFolder folder;
    HeadlessRoadSetup setup;
    setup.road.assetRoot = Assets();
    setup.road.dataFolder = folder.path;
    setup.road.serverUrl = nettest::ClosedPortUrl();
    setup.road.bot = "perfect";
    setup.road.seed = 41;  // a first match that scores higher than the second
    setup.road.matches = 2;
    const RoadOutcome road = PlayHeadlessRoad(setup);
    ASSERT_TRUE(road.ok) << road.error;
    const int32_t first = road.matches[0].score.total, second = road.matches[1].score.total;
    ASSERT_GT(first, second);
    EXPECT_EQ(StoredBests(folder.path), (std::vector<int32_t>{first, first, first}));
}

// A game closed at its result, before the record check is due, keeps its bests.
TEST_F(RoadTest, BestsAreKeptWhenTheGameClosesAtTheResult) {
    TempFolder folder;
    HeadlessRoadSetup setup;
    setup.road.assetRoot = Assets();
    setup.road.dataFolder = folder.path;
    setup.road.serverUrl = nettest::ClosedPortUrl();
    setup.road.bot = "perfect";
    setup.road.seed = 41;
    int32_t total = 0;
    PlayHeadlessRoad(setup, [&](RoadSession& session) {
        if (session.Outcomes().empty() || session.Outcomes().back().score.total == 0) return true;
        total = session.Outcomes().back().score.total;
        return false;  // closed the moment the result shows
    });
    ASSERT_GT(total, 0);
    EXPECT_EQ(StoredBests(folder.path), (std::vector<int32_t>{total, total, total}));
}

// The window writes its analytics events to the data folder, and so does a headless road asked to.
TEST_F(RoadTest, AnalyticsEventsReachTheDataFolder) {
    TempFolder folder;
    HeadlessRoadSetup setup;
    setup.road.assetRoot = Assets();
    setup.road.dataFolder = folder.path;
    setup.road.serverUrl = nettest::ClosedPortUrl();
    setup.road.bot = "perfect";
    setup.road.analytics = true;
    ASSERT_TRUE(PlayHeadlessRoad(setup).ok);
    std::ifstream in(folder.path / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find(",\"category\"")));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], ",\"category\":\"initialize\"}");
    EXPECT_EQ(lines[1], ",\"category\":\"design\",\"eventId\":\"App_Launch\"}");

    // Not asked: no file.
    TempFolder quiet;
    setup.road.dataFolder = quiet.path;
    setup.road.analytics = false;
    ASSERT_TRUE(PlayHeadlessRoad(setup).ok);
    EXPECT_FALSE(std::filesystem::exists(quiet.path / "analytics.jsonl"));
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
