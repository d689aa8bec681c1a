// What the connector makes of a server that is not there, refuses, fails or answers nonsense.
#include <gtest/gtest.h>

#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "tests/VorbelSDK.Runtime/Server/ServerTestSupport.h"

using namespace VorbelGames;
using nettest::CannedAnswer;
using nettest::HttpTestServer;
using nettest::RawHttpServer;
using platform::LogType;

namespace {

const char* kVersionPath = "/api/v2/app/versioncheck";
const char* kCampaignPath = "/api/campaign/current";
// The text says there is a problem with the server version list. The trailing space matters: the
// connector puts the list it received straight after it, as in "[1.0, 1.x]", or nothing when no
// list could be read.
const std::string kListProblem = "서버 버전 리스트에 문제가 있음. ";

struct FailureFixture : ::testing::Test, servertest::SdkFixture {
    // A connector whose start-up flow stays out of the way; the test connects by hand.
    std::unique_ptr<ServerConnector> MakeConnector(const std::string& url) {
        auto c = std::make_unique<ServerConnector>();
        c->serverUrl = url;
        // Both switches are read when the start-up flow runs, not in the constructor, so setting
        // them before the first loop step is enough. With them off, the requests and log lines of
        // a test come from its own Connect calls.
        c->isAutoVersionCheck = false;
        c->isAutoRequestCampaign = false;
        return c;
    }
    void Connect(ServerConnector& c) {
        auto t = c.WaitForManuallyConnect();
        // A fatal assertion in a helper returns from the helper alone; the calling test carries on
        // with its own checks.
        ASSERT_TRUE(Finish(t, 10.0)) << "the connect never ended";
        EXPECT_TRUE(t.IsCompletedSuccessfully());
    }
};

// Builds a list of 600001 valid versions, about 4.8 MB at 8 bytes an entry. Each entry is well
// formed, so what the parser objects to is the amount and not the content.
std::string HugeVersionList() {
    std::string text = R"({"data":[)";
    for (int i = 0; i < 600000; ++i) text += "\"1.0.0\",";
    return text + R"("1.0.0"]})";
}

}  // namespace

TEST_F(FailureFixture, TransportFailuresOfTheVersionCheckGiveErrorAndLogTheRawText) {
    // Lives outside the loop because the case table takes its address and the server must still be
    // there when that case connects.
    RawHttpServer hangsUp(RawHttpServer::Mode::CloseAtOnce);
    struct Case {
        const char* what;
        std::string url;
        std::string textPart;
    };
    const Case cases[] = {
        {"nothing listens", nettest::ClosedPortUrl(), "127.0.0.1"},
        {"hangs up", hangsUp.Url(), "Empty reply from server"},
    };
    for (const auto& c : cases) {
        log.Clear();
        auto connector = MakeConnector(c.url);
        Connect(*connector);
        EXPECT_EQ(connector->VersionState(), VersionState::Error) << c.what;
        EXPECT_EQ(connector->FlowState(), CampaignConnectFlowState::None) << c.what;
        // Exactly two lines also shows that no campaign request was tried after the failed check,
        // as that would have changed the flow state or added to the log.
        ASSERT_EQ(log.lines.size(), 2u) << c.what << "\n" << log.Dump();
        // The transport's own text, untagged, then the state.
        EXPECT_EQ(log.lines[0].type, LogType::Log);
        EXPECT_NE(log.lines[0].text.find(c.textPart), std::string::npos) << log.lines[0].text;
        // Tagged lines carry their tag in square brackets, so a text without any bracket is the
        // transport's own.
        EXPECT_EQ(log.lines[0].text.find('['), std::string::npos);
        EXPECT_EQ(log.lines[1].text, "Error");
    }
}

TEST_F(FailureFixture, BadVersionAnswersGiveTheStatesAndLinesTheyShould) {
    HttpTestServer server;
    struct Case {
        const char* what;
        CannedAnswer answer;
        VersionState state;
        std::vector<std::string> lines;  // every untagged line, in order
        std::string warningPart;         // a tagged warning expected besides ("" for none)
    };
    // The line when no version could be read: the place for the server's versions stays empty.
    const std::string serverVer = "Server Ver : , This App Ver : 1.0.0";
    // The body decides the state, not the status: a 500 with a usable list still gives Equal. An
    // unreadable list and an empty one both end in Error but differ in the log, since the empty
    // one is printed as "[]". In the last case neither "1.0" nor "1.x" is accepted as a version,
    // though both are strings and are listed.
    const Case cases[] = {
        {"HTTP 500 with a good body",
         {500, R"({"data":["1.0.0"]})"},
         VersionState::Equal,
         {"Server Ver : 1.0.0, This App Ver : 1.0.0", "Equal"},
         ""},
        {"HTTP 500 page",
         {500, "<html>Internal error</html>", "text/html"},
         VersionState::Error,
         {serverVer, kListProblem, "Error"},
         "not valid JSON"},
        {"empty body",
         {200, ""},
         VersionState::Error,
         {serverVer, kListProblem, "Error"},
         "JSON text is empty"},
        {"malformed",
         {200, R"({"data":["1.0.0")"},
         VersionState::Error,
         {serverVer, kListProblem, "Error"},
         "parse error"},
        {"huge",
         {200, HugeVersionList()},
         VersionState::Error,
         {serverVer, kListProblem, "Error"},
         "exceeds the limit"},
        {"data of the wrong type",
         {200, R"({"data":"1.0.0"})"},
         VersionState::Error,
         {serverVer, kListProblem, "Error"},
         "data: expected array, found string"},
        {"versions of the wrong type",
         {200, R"({"data":[1,0]})"},
         VersionState::Error,
         {serverVer, kListProblem, "Error"},
         "data[0]: expected string, found integer"},
        {"missing data",
         {200, R"({"error":"no versions"})"},
         VersionState::Error,
         {serverVer, kListProblem, "Error"},
         ""},
        {"empty list",
         {200, R"({"data":[]})"},
         VersionState::Error,
         {"Server Ver : , This App Ver : 1.0.0", kListProblem + "[]", "Error"},
         ""},
        {"not an object",
         {200, R"(["1.0.0"])"},
         VersionState::Error,
         {serverVer, kListProblem, "Error"},
         "expected object"},
        {"non-numeric versions",
         {200, R"({"data":["1.0","1.x"]})"},
         VersionState::Error,
         {"Server Ver : 1.0 / 1.x, This App Ver : 1.0.0", kListProblem + "[1.0, 1.x]", "Error"},
         ""},
    };
    for (const auto& c : cases) {
        // Replaces the answer of the previous case on the same path; the server itself is shared
        // by the whole table.
        server.Answer("POST", kVersionPath, c.answer);
        log.Clear();
        auto connector = MakeConnector(server.Url());
        Connect(*connector);
        EXPECT_EQ(connector->VersionState(), c.state) << c.what;
        // The log is sorted into four kinds: verbose lines are skipped, status lines and tagged
        // warnings are checked by flags, and the rest must match the expected lines in number and
        // order.
        std::vector<std::string> untagged;
        bool warned = false;
        bool statusLogged = false;
        for (const auto& l : log.lines) {
            if (l.text.starts_with("[V] ")) continue;
            // An error status is said once, whatever the body makes of it (the campaign fetch that
            // follows an Equal state meets a 404 here).
            if (l.text.starts_with("The game server answered ")) {
                // The full text is compared, so the 404 of the campaign path is passed over and
                // does not set the flag.
                if (l.text == "The game server answered " + server.Url() + kVersionPath +
                                  " with HTTP/1.1 500 Internal Server Error") {
                    statusLogged = true;
                    EXPECT_EQ(l.type, LogType::Warning);
                }
                continue;
            }
            if (l.text.starts_with("[W] [ServerConnector] ")) {
                warned =
                    warned || (!c.warningPart.empty() && l.text.find(c.warningPart) != std::string::npos);
                continue;
            }
            untagged.push_back(l.text);
        }
        EXPECT_EQ(untagged, c.lines) << c.what << "\n" << log.Dump();
        EXPECT_EQ(warned, !c.warningPart.empty()) << c.what << "\n" << log.Dump();
        // Holds in both directions: the two cases with status 500 must log it, and the others must
        // not.
        EXPECT_EQ(statusLogged, c.answer.status == 500) << c.what << "\n" << log.Dump();
        // A failed check never completes the server-check wait.
        if (c.state == VersionState::Error) {
            // The wait is made after the check has already failed, and thirty steps give it time
            // to end by mistake.
            auto wait = connector->WaitForServerCheck();
            loop.Step(30);
            EXPECT_FALSE(wait.IsCompleted()) << c.what;
        }
    }
}

// One connector goes through the whole table, so the order of the cases matters: each starts from
// the list the previous one left. Answers that are not valid JSON leave the list alone, so "Good"
// is still there after them. Answers that parse but bring no usable lists clear it, giving "-".
// The repeated good answers put the list back, so that the next loss can be seen.
TEST_F(FailureFixture, BadCampaignAnswersFailTheFetchAndKeepTheLastGoodList) {
    HttpTestServer server;
    server.Answer("POST", kVersionPath, {200, R"({"data":["1.0.0"]})"});
    const std::string good = R"({"data":{"mainApps":[{"name":"Good","bundleID":"com.good"}]}})";
    struct Case {
        const char* what;
        CannedAnswer answer;
        CampaignConnectFlowState state;
        // An empty name is different from "-": it means there is a first app, but its name could
        // not be read.
        std::string mainName;  // name of the first main app afterwards ("-" when no main list)
    };
    const Case cases[] = {
        {"good", {200, good}, CampaignConnectFlowState::SuccessGetPromotionData, "Good"},
        {"HTTP 500 page",
         {500, "<html/>", "text/html"},
         CampaignConnectFlowState::FailGetPromotionData,
         "Good"},
        {"empty body", {200, ""}, CampaignConnectFlowState::FailGetPromotionData, "Good"},
        {"malformed",
         {200, R"({"data":{"mainApps":[)"},
         CampaignConnectFlowState::FailGetPromotionData,
         "Good"},
        {"no arrays",
         {200, R"({"data":{},"error":""})"},
         CampaignConnectFlowState::FailGetPromotionData,
         "-"},
        {"good again", {200, good}, CampaignConnectFlowState::SuccessGetPromotionData, "Good"},
        {"missing data", {200, R"({"error":"none"})"}, CampaignConnectFlowState::FailGetPromotionData, "-"},
        {"data of the wrong type",
         {200, R"({"data":[1,2]})"},
         CampaignConnectFlowState::FailGetPromotionData,
         "-"},
        {"HTTP 500 with a good body", {500, good}, CampaignConnectFlowState::SuccessGetPromotionData, "Good"},
        {"mistyped members",
         {200, R"({"data":{"videoApps":"x","mainApps":[3,{"name":5,"weight":"w","isNew":1},{"name":"B"}]}})"},
         CampaignConnectFlowState::SuccessGetPromotionData,
         ""},
    };
    auto connector = MakeConnector(server.Url());
    for (const auto& c : cases) {
        server.Answer("POST", kCampaignPath, c.answer);
        Connect(*connector);
        EXPECT_EQ(connector->FlowState(), c.state) << c.what;
        // Usable follows the latest fetch, not the list: after a malformed answer the old apps can
        // still be read while IsUsable is false.
        EXPECT_EQ(connector->IsUsable(), c.state == CampaignConnectFlowState::SuccessGetPromotionData)
            << c.what;
        auto main = connector->GetMainAppsData();
        // An absent list and an empty one both come out as "-".
        EXPECT_EQ(main && !main->empty() ? (*main)[0].name : std::string("-"), c.mainName) << c.what;
    }
    // The mistyped answer: non-objects left out, mistyped members at their defaults, each reported.
    auto main = connector->GetMainAppsData();
    ASSERT_TRUE(main);
    // Three entries were sent and the number 3 was dropped, so the kept list is shorter than the
    // received one. The warnings below count positions in the received array: mainApps[1] there is
    // element 0 here.
    ASSERT_EQ(main->size(), 2u);
    EXPECT_EQ((*main)[0].weight, 0);
    EXPECT_FALSE((*main)[0].isNew);
    EXPECT_EQ((*main)[1].name, "B");
    // A member of the wrong type gives no list at all, which callers can tell apart from an empty
    // one.
    EXPECT_FALSE(connector->GetVideoAppsData().has_value());
    for (const char* part :
         {"data.videoApps: expected array", "data.mainApps[0]: expected object",
          "data.mainApps[1].name: expected string", "data.mainApps[1].weight: expected 32-bit integer",
          "data.mainApps[1].isNew: expected boolean"})
        EXPECT_TRUE(log.HasPart(part)) << part << "\n" << log.Dump();
}

TEST_F(FailureFixture, ACampaignThatGetsNoAnswerFailsSilently) {
    HttpTestServer server;
    server.Answer("POST", kVersionPath, {200, R"({"data":["1.0.0"]})"});
    // The answer comes after 1.0 second, well past the 0.2 second limit set below, while the
    // version check is answered at once. The connect therefore gets past the first request and
    // fails in the second.
    server.Answer("POST", kCampaignPath, {200, "{}", "application/json", 1.0});
    VorbelGames::ServerHelper::SetRequestTimeoutSeconds(0.2);
    auto connector = MakeConnector(server.Url());
    log.Clear();
    Connect(*connector);
    EXPECT_EQ(connector->VersionState(), VersionState::Equal);
    EXPECT_EQ(connector->FlowState(), CampaignConnectFlowState::FailGetPromotionData);
    // The failure is visible in the flow state alone; no timeout message may reach the log.
    EXPECT_FALSE(log.HasPart("timed out")) << log.Dump();
}

// An answer inside every size and depth limit can still be a flood: a list of a million entries,
// texts of kilobytes. What the game keeps of it is bounded, and its warnings come folded.
TEST_F(FailureFixture, AFloodedAnswerIsKeptWithinBoundsAndWarnedAboutInAFewLines) {
    HttpTestServer server;
    server.Answer("POST", kVersionPath, {200, R"({"data":["1.0.0"]})"});
    // The description is 5000 bytes long and its entry is otherwise good, so the test can tell
    // whether one oversized text costs the member or the whole app.
    std::string campaign = R"({"data":{"storeApps":[{"name":"S","desc":")" + std::string(5000, 'd') +
                           R"(","bundleID":"com.s"}],"mainApps":[)";
    // The received total is 150 named apps, a million numbers and the closing 1, which makes
    // 1000151 entries. The named ones come first, so a limit of 100 keeps A0 to A99.
    for (int i = 0; i < 150; ++i)
        campaign += R"({"name":"A)" + std::to_string(i) + R"(","bundleID":"com.a"},)";
    for (int i = 0; i < 1000000; ++i) campaign += "1,";
    campaign += "1]}}";
    server.Answer("POST", kCampaignPath, {200, campaign});
    auto connector = MakeConnector(server.Url());
    log.Clear();
    Connect(*connector);
    // Passing the limits does not fail the fetch; the cut-down lists count as a success.
    ASSERT_EQ(connector->FlowState(), CampaignConnectFlowState::SuccessGetPromotionData);
    auto main = connector->GetMainAppsData();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->size(), CampaignData::MAX_APPS_PER_LIST);
    EXPECT_EQ(main->back().name, "A99");
    auto store = connector->GetStoreAppsData();
    ASSERT_TRUE(store && store->size() == 1u);
    EXPECT_EQ((*store)[0].name, "S");
    EXPECT_EQ((*store)[0].desc, "");  // over the text bound: left out
    EXPECT_TRUE(log.HasPart("data.mainApps: 1000151 entries, kept the first 100 entries")) << log.Dump();
    EXPECT_TRUE(log.HasPart("data.storeApps[0].desc: a text of 5000 bytes")) << log.Dump();
    // The million entries that are not objects would flood the log if each had its own warning.
    // The limit covers the whole connect, including the version and state lines.
    EXPECT_LT(log.lines.size(), 10u) << log.Dump();

    // A version list beyond its bound is no usable list.
    std::string versions = R"({"data":[)";
    // One entry more than the limit: 256 from the loop and the closing "1.0.0". Unlike the app
    // lists, this one is not cut to its first entries. A shortened list would still hold 1.0.255
    // and report an update, so keeping none and giving Error is the expected result.
    for (size_t i = 0; i < ResponseVersions::MAX_VERSIONS; ++i)
        versions += "\"1.0." + std::to_string(i) + "\",";
    server.Answer("POST", kVersionPath, {200, versions + R"("1.0.0"]})"});
    log.Clear();
    Connect(*connector);
    EXPECT_EQ(connector->VersionState(), VersionState::Error);
    EXPECT_TRUE(log.HasPart("entries, kept none (at most 256 entries)")) << log.Dump();
}
