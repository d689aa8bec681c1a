/*
 * Drives the connector through its normal life on a stepped loop and a local server: start-up,
 * version check, campaign fetch, waiting for the network, counting play time and destruction. The
 * start-up flow does nothing until the loop is stepped, so a test can still change the address,
 * the switches or the app's version after construction. The version state decides whether
 * campaigns are fetched, and the waits a test holds end with the matching stage or are cancelled
 * with the connector.
 */
#include "VorbelSDK.Runtime/Server/ServerConnector.h"

#include <gtest/gtest.h>

#include "platform/core/Awaitables.h"
#include "tests/VorbelSDK.Runtime/Server/ServerTestSupport.h"

using namespace VorbelGames;
using nettest::CannedAnswer;
using nettest::HttpTestServer;
using nettest::RawHttpServer;
using platform::LogType;
using platform::NetworkReachability;
using platform::Reachability;

namespace {

// This app's own bundle id stands in the video and skillz lists to show that it is filtered out.
// The main app has a value in nearly every member, so that a mixed-up or dropped one shows.
const std::string kCampaignAnswer = R"({"data":{
  "videoApps":[{"name":"Self","bundleID":"com.vorbelgames.tarnok"},{"name":"V","bundleID":"com.v","videoUrl":"http://v/v.mp4"}],
  "mainApps":[{"name":"M","desc":"d","skillzID":"7","appleID":"a1","bundleID":"com.m","iconUrl":"http://i/m.png",
               "iconChangeCount":3,"videoUrl":"","isNew":true,"weight":5,"link":"http://l"}],
  "skillzApps":[{"name":"Self","bundleID":"com.vorbelgames.tarnok"}],
  "storeApps":[]},"error":""})";

// The answers set in the constructor make a plain connect succeed with version 1.0.0 as the
// highest; a test replaces the one it wants to differ.
struct ConnectorFixture : ::testing::Test, servertest::SdkFixture {
    HttpTestServer server;

    ConnectorFixture() {
        server.Answer("POST", "/api/v2/app/versioncheck", {200, R"({"data":["0.9.0","1.0.0"],"error":""})"});
        server.Answer("POST", "/api/campaign/current", {200, kCampaignAnswer});
    }
    std::unique_ptr<ServerConnector> MakeConnector() {
        auto c = std::make_unique<ServerConnector>();
        c->serverUrl = server.Url();
        return c;
    }
};

}  // namespace

TEST_F(ConnectorFixture, SendsTheVersionCheckAndCampaignRequestExactly) {
    // This server gives the same reply to every request, so the campaign request gets a version
    // list back. That does not matter here, as the test looks at what was sent.
    RawHttpServer raw(RawHttpServer::Mode::Reply, nettest::RawOk(R"({"data":["1.0.0"],"error":""})"));
    ServerConnector connector;
    connector.serverUrl = raw.Url() + "//";  // trailing slashes go
    connector.isSandbox = false;
    ASSERT_TRUE(RunUntil([&] {
        // Waits for the flow to move past the fetching state, whether to success or failure. The
        // comparison relies on the order of the enumerators, with both results after
        // TryGetPromotionData.
        return raw.Requests().size() == 2 &&
               connector.FlowState() > CampaignConnectFlowState::TryGetPromotionData;
    }));
    const auto requests = raw.Requests();
    // The order counts as well, because the lists are compared element by element. With isSandbox
    // off, cp-env is "p".
    const std::vector<std::string> expectedOwn = {"Content-Type: application/json",
                                                  "cp-stt: 1",
                                                  "cp-bid: com.vorbelgames.tarnok",
                                                  "cp-pfm: 2",
                                                  "cp-ver: 1.0.0",
                                                  "cp-env: p",
                                                  "cp-mkt: gp"};
    struct Expect {
        std::string requestLine, body;
    };
    // The campaign body is the percent-encoded form of {"count":2}. Content-Length has to count
    // the encoded text, 21 bytes, and the version check sends an empty body with length 0.
    const Expect expected[] = {{"POST /api/v2/app/versioncheck HTTP/1.1", ""},
                               {"POST /api/campaign/current HTTP/1.1", "%7b%22count%22%3a2%7d"}};
    for (size_t i = 0; i < 2; ++i) {
        const std::string& r = requests[i];
        EXPECT_TRUE(r.starts_with(expected[i].requestLine + "\r\n")) << r;
        std::vector<std::string> own, others;
        for (const auto& line : servertest::HeaderLines(r))
            (line.starts_with("cp-") || line.starts_with("Content-Type") ? own : others).push_back(line);
        EXPECT_EQ(own, expectedOwn) << r;
        // Besides ours only what HTTP itself needs.
        EXPECT_EQ(others,
                  (std::vector<std::string>{"Host: " + raw.Url().substr(7), "Accept: */*",
                                            "Content-Length: " + std::to_string(expected[i].body.size())}));
        EXPECT_EQ(servertest::RawBody(r), expected[i].body);
    }
    EXPECT_EQ(connector.VersionState(), VersionState::Equal);
}

TEST_F(ConnectorFixture, StartUpFlowChecksTheVersionFetchesCampaignsAndLogs) {
    facts->version = "1.0.0";
    auto connector = MakeConnector();
    // The connector can be found as soon as it is constructed, before any step.
    EXPECT_EQ(ServerConnector::Instance(), connector.get());
    auto check = connector->WaitForServerCheck();
    auto promo = connector->WaitForGetPromotion();
    // Asking for the waits does not start the check by itself; the state stays None until the loop
    // runs.
    EXPECT_EQ(connector->VersionState(), VersionState::None);
    ASSERT_TRUE(RunUntil([&] { return check.IsCompleted() && promo.IsCompleted(); })) << log.Dump();
    EXPECT_TRUE(check.IsCompletedSuccessfully());
    EXPECT_EQ(connector->VersionState(), VersionState::Equal);
    EXPECT_FALSE(connector->IsNewVersion());
    // The highest of the received versions, not the first: the list is 0.9.0, 1.0.0.
    EXPECT_EQ(connector->ServerVersion(), "1.0.0");
    EXPECT_EQ(connector->FlowState(), CampaignConnectFlowState::SuccessGetPromotionData);
    EXPECT_TRUE(connector->IsUsable());
    EXPECT_TRUE(log.Has(LogType::Log, "Server Ver : 0.9.0 / 1.0.0, This App Ver : 1.0.0")) << log.Dump();
    EXPECT_TRUE(log.Has(LogType::Log, "Equal"));
    EXPECT_TRUE(log.Has("[V] [ServerConnector] GetHighestVersionString result: 1.0.0"));

    // The lists leave this application out and keep the received order and members.
    auto video = connector->GetVideoAppsData();
    ASSERT_TRUE(video);
    ASSERT_EQ(video->size(), 1u);
    EXPECT_EQ((*video)[0].videoUrl, "http://v/v.mp4");
    auto main = connector->GetMainAppsData();
    ASSERT_TRUE(main && main->size() == 1);
    const CampaignAppDescription& m = (*main)[0];
    // Joining the texts checks seven members at once: M, d, 7, a1, com.m, the icon address and the
    // link.
    EXPECT_EQ(m.name + m.desc + m.skillzID + m.appleID + m.bundleID + m.iconUrl + m.link,
              "Md7a1com.mhttp://i/m.pnghttp://l");
    EXPECT_EQ(m.iconChangeCount, 3);
    EXPECT_TRUE(m.isNew);
    EXPECT_EQ(m.weight, 5);
    // The list is present but empty after the filter, which differs from having no list, so it can
    // be read through the pointer operator.
    EXPECT_EQ(connector->GetSkillzAppsData()->size(), 0u);
    EXPECT_EQ(connector->GetStoreAppsData()->size(), 0u);
    EXPECT_FALSE(connector->CanCallScrollPromotion());  // both scroll lists empty once this app is left out
    EXPECT_EQ(server.RequestCount("/api/v2/app/versioncheck"), 1u);
    EXPECT_EQ(server.RequestCount("/api/campaign/current"), 1u);
}

// The app is at 1.1.0 and the server knows nothing above 1.0.0. Both the start-up flow and a
// manual connect must stop after the version check, which makes two checks and no campaign
// request.
TEST_F(ConnectorFixture, NoCampaignForABuildNewerThanTheServerKnows) {
    facts->version = "1.1.0";
    auto connector = MakeConnector();
    auto check = connector->WaitForServerCheck();
    ASSERT_TRUE(Finish(check));
    EXPECT_EQ(connector->VersionState(), VersionState::HigherThanServer);
    auto manual = connector->WaitForManuallyConnect();
    ASSERT_TRUE(Finish(manual));
    // Leaves time for a late campaign request to go out before the counts are read.
    loop.Step(30);
    EXPECT_EQ(server.RequestCount("/api/v2/app/versioncheck"), 2u);
    EXPECT_EQ(server.RequestCount("/api/campaign/current"), 0u);
    EXPECT_EQ(connector->FlowState(), CampaignConnectFlowState::None);
    EXPECT_FALSE(connector->IsUsable());
    EXPECT_FALSE(connector->GetMainAppsData().has_value());
}

TEST_F(ConnectorFixture, ManualConnectRunsWhateverTheSwitchesSayAndUpdatesTellTheStates) {
    server.Answer("POST", "/api/v2/app/versioncheck", {200, R"({"data":["1.0.0","1.1.0"]})"});
    auto connector = MakeConnector();
    connector->isAutoVersionCheck = false;
    connector->isAutoRequestCampaign = false;
    // A second of game time with both switches off must send nothing, which also shows that they
    // are honoured when set after construction.
    loop.Step(60);
    EXPECT_EQ(server.Requests().size(), 0u);
    auto manual = connector->WaitForManuallyConnect();
    ASSERT_TRUE(Finish(manual));
    EXPECT_TRUE(manual.IsCompletedSuccessfully());
    // 1.0.0 is in the list but below its highest, 1.1.0, so an update is offered. Further down,
    // 0.5.0 is lower than every listed version and the update is forced. Campaigns are fetched in
    // both cases, hence two requests.
    EXPECT_EQ(connector->VersionState(), VersionState::RequireUpdate);
    EXPECT_TRUE(connector->IsNewVersion());
    EXPECT_EQ(connector->ServerVersion(), "1.1.0");
    EXPECT_TRUE(connector->IsUsable());
    EXPECT_TRUE(log.Has("RequireUpdate"));
    facts->version = "0.5.0";
    auto again = connector->WaitForManuallyConnect();
    ASSERT_TRUE(Finish(again));
    EXPECT_EQ(connector->VersionState(), VersionState::RequireForceUpdate);
    EXPECT_EQ(server.RequestCount("/api/campaign/current"), 2u);
}

TEST_F(ConnectorFixture, WaitsForTheNetworkInHalfSecondStepsBeforeStarting) {
    Reachability::SetOverride(NetworkReachability::NotReachable);
    auto connector = MakeConnector();
    loop.Step(10 * 60);  // ten seconds of game time
    EXPECT_EQ(server.Requests().size(), 0u);
    EXPECT_EQ(connector->VersionState(), VersionState::None);
    // A manual check does not wait: it gives Error without sending anything.
    auto manual = connector->WaitForManuallyConnect();
    // Checked without a loop step in between: with no network the task is already complete when it
    // is returned.
    EXPECT_TRUE(manual.IsCompletedSuccessfully());
    EXPECT_EQ(connector->VersionState(), VersionState::Error);
    EXPECT_EQ(server.Requests().size(), 0u);
    Reachability::SetOverride(NetworkReachability::ReachableViaCarrier);
    // The start-up flow has been waiting all this time; once the network is back it runs and
    // replaces the Error left by the manual check.
    auto check = connector->WaitForServerCheck();
    ASSERT_TRUE(Finish(check));
    EXPECT_EQ(connector->VersionState(), VersionState::Equal);
}

TEST_F(ConnectorFixture, ASlowServerIsWaitedForWithoutATimeOut) {
    // The answer is held back for 0.6 seconds, so the check has to stay pending across many loop
    // steps and still end in Equal.
    server.Answer("POST", "/api/v2/app/versioncheck",
                  {200, R"({"data":["1.0.0"]})", "application/json", 0.6});
    auto connector = MakeConnector();
    auto check = connector->WaitForServerCheck();
    ASSERT_TRUE(Finish(check, 10.0));
    EXPECT_EQ(connector->VersionState(), VersionState::Equal);
}

TEST_F(ConnectorFixture, PlaySecondsCountOnGameTimeFromTheStoredValue) {
    struct Case {
        std::optional<float> stored;
        float secondsLater, expected;
    };
    // The counter goes up by one a second and stops once it is above 300. From 299 it steps to 300
    // and 301, then stays there for the rest of the ten seconds; from 500 it takes a single step
    // to 501.
    const Case cases[] = {
        {std::nullopt, 3.0f, 3.0f},
        {299.0f, 10.0f, 301.0f},  // stops one past the limit
        {500.0f, 10.0f, 501.0f},  // already past: one step all the same
    };
    for (const auto& c : cases) {
        // A new store for each case keeps the previous case's counter and save count out of this
        // one.
        auto p = std::make_shared<platform::MemoryPlayerPrefsStore>();
        platform::PlayerPrefs::UseStore(p);
        // Has to be written before the loop runs, because the flow reads the stored value when it
        // starts.
        if (c.stored) p->SetFloat(CampaignDefine::VideoPlayerPrefsKey, *c.stored);
        ServerConnector connector;
        connector.isAutoVersionCheck = false;
        connector.isAutoRequestCampaign = false;
        loop.Step(2);  // the flow starts and loads the stored value
        loop.Step(static_cast<long>(c.secondsLater * 60.0f));
        EXPECT_FLOAT_EQ(connector.CheckPlayedSeconds(), c.expected);
        // The fallback of -1 makes a missing key differ from any expected count.
        EXPECT_FLOAT_EQ(p->GetFloat(CampaignDefine::VideoPlayerPrefsKey, -1), c.expected);
        // The number of saves equals the number of steps: 3 from nothing, 2 from 299 and 1 from
        // 500.
        EXPECT_EQ(p->SaveCount(), static_cast<int>(c.expected - c.stored.value_or(0)));  // one save a step
    }
}

TEST_F(ConnectorFixture, TheVideoWaitEndsAtTheLimitAndPausedTimeHoldsTheCounter) {
    prefs->SetFloat(CampaignDefine::VideoPlayerPrefsKey, 297.0f);
    auto connector = MakeConnector();
    connector->isAutoVersionCheck = false;
    loop.Step(2);
    auto video = connector->WaitForVideoCheckSeconds();
    // At time scale 0 the loop still steps, but game time stands still, so 600 steps add nothing
    // to 297.
    platform::Time::SetTimeScale(0);
    loop.Step(600);
    EXPECT_FLOAT_EQ(connector->CheckPlayedSeconds(), 297.0f);
    EXPECT_FALSE(video.IsCompleted());
    platform::Time::SetTimeScale(1);
    // Three more seconds take the counter from 297 to 300, which ends the wait; the extra 0.2
    // leaves room for the last step.
    loop.Step(static_cast<long>(3.2 * 60));
    EXPECT_TRUE(video.IsCompletedSuccessfully());
    EXPECT_TRUE(connector->CanPlayVideoPromotion());
}

TEST_F(ConnectorFixture, InstanceFindsTheLiveConnectorAndNeverMakesOne) {
    EXPECT_EQ(ServerConnector::Instance(), nullptr);
    auto first = MakeConnector();
    auto second = MakeConnector();
    // With two alive, the one made first is found. When it goes, the second takes its place, and
    // after that there is null, not a new connector.
    EXPECT_EQ(ServerConnector::Instance(), first.get());
    first.reset();
    EXPECT_EQ(ServerConnector::Instance(), second.get());
    second.reset();
    EXPECT_EQ(ServerConnector::Instance(), nullptr);
}

TEST_F(ConnectorFixture, DestroyingTheConnectorEndsItsWaitsAsCancelled) {
    RawHttpServer silent(RawHttpServer::Mode::NeverAnswer);
    auto connector = MakeConnector();
    // Set before the first step, so the start-up flow and the manual connect both go to the server
    // that never answers.
    connector->serverUrl = silent.Url();
    auto manual = connector->WaitForManuallyConnect();
    auto check = connector->WaitForServerCheck();
    // Two requests in flight, one from each flow, make sure that destruction meets real pending
    // work.
    ASSERT_TRUE(RunUntil([&] { return silent.Requests().size() >= 2; }));
    connector.reset();
    // Checked before any further step: destroying the connector must drop its requests at once,
    // not on a later frame.
    EXPECT_EQ(client.ActiveCount(), 0u);
    // The cancelled state of the two waits is looked at after the loop has moved on, when the
    // connector they came from no longer exists.
    loop.Step(2);
    EXPECT_TRUE(manual.IsCanceled());
    EXPECT_TRUE(check.IsCanceled());
}
