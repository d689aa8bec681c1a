/*
 * Checks the settings that ServerHelper keeps and what it builds from them: links, request headers
 * and a timeout. The fixture installs a fake facts object before a test body runs and resets the
 * per-thread services afterwards, so a setting made in one test does not reach the next. Test
 * bodies change the settings or the fake's fields, call the helper and compare the result with
 * exact strings or whole header lists.
 */
#include "VorbelSDK.Runtime/Server/ServerHelper.h"

#include <gtest/gtest.h>

#include "platform/core/ThreadServices.h"
#include "tests/VorbelSDK.Runtime/Server/ServerTestSupport.h"

using namespace VorbelGames;
using platform::HttpHeader;
using platform::HttpRequest;

namespace {
struct HelperFixture : ::testing::Test {
    // Held here as well as by ServerHelper, so a test can change the identifier or version after
    // installation and read back the links that were passed to OpenUrl.
    std::shared_ptr<servertest::FakeAppFacts> facts = std::make_shared<servertest::FakeAppFacts>();
    HelperFixture() { ServerHelper::SetAppFacts(facts); }
    // The next test's check for DEFAULT_URL depends on this reset.
    ~HelperFixture() override { platform::ThreadServices::ResetAll(); }
};
}  // namespace

TEST_F(HelperFixture, BuildsUrlsAndLinksFromTheBaseWithoutNormalising) {
    EXPECT_EQ(ServerHelper::Url(), ServerHelper::DEFAULT_URL);
    ServerHelper::SetUrl("https://game.example:9443");
    EXPECT_EQ(ServerHelper::GetUrl("api/info/servertime"), "https://game.example:9443/api/info/servertime");
    // Base and path are joined with one slash and nothing is trimmed, so a leading slash in the
    // path gives two.
    EXPECT_EQ(ServerHelper::GetUrl("/x"), "https://game.example:9443//x");
    // The id is appended without escaping, so "&x=1" becomes a further query parameter.
    EXPECT_EQ(ServerHelper::GetRedirectionLink("com.other.app&x=1"),
              "https://game.example:9443/CP/Gateway?st=1&bundleID=com.other.app&x=1");
    EXPECT_EQ(ServerHelper::GetRedirectionLinkThisApp(),
              "https://game.example:9443/CP/Gateway?st=1&bundleID=com.vorbelgames.tarnok");
    ServerHelper::OpenRedirectionLink("b.id");
    ServerHelper::OpenRedirectionLinkThisApp();
    ServerHelper::OpenCompanyLink();
    EXPECT_EQ(facts->opened, (std::vector<std::string>{
                                 "https://game.example:9443/CP/Gateway?st=1&bundleID=b.id",
                                 ServerHelper::GetRedirectionLinkThisApp(), ServerHelper::COMPANY_PAGE}));
}

TEST_F(HelperFixture, FillsTheIdentificationHeadersInOrder) {
    facts->version = "2.3.4";
    HttpRequest basic = HttpRequest::Get("http://x/");
    ServerHelper::FillHeader(basic);
    // Comparing the whole vector fixes the order and also shows that the basic set has no cp-stt,
    // cp-env or cp-mkt.
    EXPECT_EQ(basic.headers, (std::vector<HttpHeader>{{"Content-Type", "application/json"},
                                                      {"cp-bid", "com.vorbelgames.tarnok"},
                                                      {"cp-pfm", "2"},
                                                      {"cp-ver", "2.3.4"}}));
    struct Case {
        std::string identifier;
        bool sandbox;
        std::string stt, env;
    };
    // In these rows cp-stt is "0" only where the identifier contains lower-case "skillz", and
    // cp-env follows the sandbox flag alone: "s" for true, "p" for false.
    const Case cases[] = {
        {"com.vorbelgames.tarnok", true, "1", "s"},
        {"com.vorbelgames.tarnok", false, "1", "p"},
        {"com.vorbelgames.bingo.skillz", true, "0", "s"},
        {"com.vorbelgames.SKILLZ", false, "1", "p"},  // the test is case-sensitive
    };
    for (const auto& c : cases) {
        // The helper asks the facts on each fill, so changing the shared object is enough. The
        // version stays 2.3.4 from above.
        facts->identifier = c.identifier;
        // A form POST starts with its own content type, which the helper replaces where it stands.
        HttpRequest r = HttpRequest::Post("http://x/", "");
        ServerHelper::FillHeaderWithEnv(r, c.sandbox);
        EXPECT_EQ(r.headers, (std::vector<HttpHeader>{{"Content-Type", "application/json"},
                                                      {"cp-stt", c.stt},
                                                      {"cp-bid", c.identifier},
                                                      {"cp-pfm", "2"},
                                                      {"cp-ver", "2.3.4"},
                                                      {"cp-env", c.env},
                                                      {"cp-mkt", "gp"}}))
            << c.identifier;
    }
}

TEST_F(HelperFixture, SettingsAreResetAndTheDefaultFactsStandInWhenNoneAreGiven) {
    // A negative value is stored as 0, while 2.5 below keeps its fraction.
    ServerHelper::SetRequestTimeoutSeconds(-3);
    EXPECT_EQ(ServerHelper::RequestTimeoutSeconds(), 0);
    ServerHelper::SetRequestTimeoutSeconds(2.5);
    EXPECT_EQ(ServerHelper::RequestTimeoutSeconds(), 2.5);
    // Null does not leave the helper without facts: the default ones take over, so AppFacts() can
    // still be used.
    ServerHelper::SetAppFacts(nullptr);
    EXPECT_EQ(ServerHelper::AppFacts().ApplicationIdentifier(),
              DefaultAppFacts::DEFAULT_APPLICATION_IDENTIFIER);
    EXPECT_EQ(ServerHelper::AppFacts().ApplicationVersion(), DefaultAppFacts::DEFAULT_APPLICATION_VERSION);
    platform::ThreadServices::ResetAll();
    EXPECT_EQ(ServerHelper::RequestTimeoutSeconds(), 0);
}
