/*
 * Checks how a remote configuration answer travels from the HTTP body to the caller's record. A
 * local server gives a canned envelope whose data member is itself JSON text, the request parses
 * that text into the type the caller names, and the callback receives the record or an empty
 * optional. The tests look at the callback's value, the number of calls and the log lines, since a
 * failure reaches the caller without its cause.
 */
#include "VorbelSDK.Runtime/Server/RemoteConfig.h"

#include <gtest/gtest.h>

#include "tests/VorbelSDK.Runtime/Server/ServerTestSupport.h"

using namespace VorbelGames;
using nettest::HttpTestServer;
using platform::LogType;
using VorbelGames::Server::RemoteConfig;

namespace {

// A game's own configuration on top of the SDK's two keys.
struct GameConfig : RemoteConfig::BaseJsonData {
    // Stays in place when the answer has no banner member.
    std::string banner = "none";
    void ReadJson(const platform::JsonValue& v) {
        // The base reads its own two members from the same object; without this call they would
        // stay at their defaults.
        BaseJsonData::ReadJson(v);
        if (v.Has("banner")) banner = v.GetString("banner", banner);
    }
};

struct RemoteConfigFixture : ::testing::Test, servertest::SdkFixture {
    HttpTestServer server;
    RemoteConfigFixture() { ServerHelper::SetUrl(server.Url()); }

    template <typename T>
    std::vector<std::optional<T>> Fetch() {
        std::vector<std::optional<T>> calls;
        // Calls are collected in a list so that a missing or repeated callback shows up as a size
        // other than 1.
        auto t = RemoteConfig::Request<T>([&](std::optional<T> c) { calls.push_back(std::move(c)); });
        EXPECT_TRUE(Finish(t));
        // A few more steps after completion give a second, unwanted callback time to arrive.
        loop.Step(5);
        return calls;
    }
    void Answer(int status, const std::string& body) {
        server.Answer("POST", "/api/app/remote_config", {status, body});
    }
};

}  // namespace

TEST_F(RemoteConfigFixture, ParsesTheConfigurationTextIntoTheCallersRecord) {
    // The inner quotes are escaped because data is a string holding JSON, not a nested object. The
    // unknown member x must not disturb the others.
    Answer(
        200,
        R"({"data":"{\"ad_interstitial_cooltime\":45,\"show_more_game_head_to_head\":false,\"banner\":\"spring\",\"x\":1}","error":""})");
    auto calls = Fetch<GameConfig>();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_TRUE(calls[0]);
    EXPECT_EQ(calls[0]->ad_interstitial_cooltime, 45);
    EXPECT_FALSE(calls[0]->show_more_game_head_to_head);
    EXPECT_EQ(calls[0]->banner, "spring");

    const auto r = server.Requests().back();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/api/app/remote_config");
    EXPECT_EQ(r.body, "");
    EXPECT_EQ(r.Header("cp-env"), "s");  // always the sandbox
    EXPECT_EQ(r.Header("cp-mkt"), "gp");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
}

TEST_F(RemoteConfigFixture, AbsentMembersKeepTheRecordsDefaults) {
    Answer(200, R"({"data":"{}"})");
    auto calls = Fetch<RemoteConfig::BaseJsonData>();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_TRUE(calls[0]);
    EXPECT_EQ(calls[0]->ad_interstitial_cooltime, 0);
    EXPECT_TRUE(calls[0]->show_more_game_head_to_head);
    // A mistyped member falls back alone: "ten" leaves the cooldown at 0, while the false after it
    // is still read.
    Answer(200, R"({"data":"{\"ad_interstitial_cooltime\":\"ten\",\"show_more_game_head_to_head\":false}"})");
    calls = Fetch<RemoteConfig::BaseJsonData>();
    ASSERT_TRUE(calls.size() == 1 && calls[0]);
    EXPECT_EQ(calls[0]->ad_interstitial_cooltime, 0);
    EXPECT_FALSE(calls[0]->show_more_game_head_to_head);
    EXPECT_TRUE(
        log.HasPart("[W] [RemoteConfig] Ignored a member of the server's answer: ad_interstitial_cooltime"));
}

TEST_F(RemoteConfigFixture, EveryFailureCallsBackOnceWithNothing) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        LogType type;
        std::string line;  // a line expected in full, or (prefixed "~") in part
    };
    // A 500 fails here even when its body would parse, unlike the connector's version check, which
    // goes by the body. An error text fails the request even beside usable data.
    const Case cases[] = {
        {"HTTP 500 even with a good body", 500, R"({"data":"{}"})", LogType::Log,
         "HTTP/1.1 500 Internal Server Error"},
        {"envelope error", 200, R"({"data":"{}","error":"no config"})", LogType::Warning, "no config"},
        {"empty body", 200, "", LogType::Warning, "~JSON text is empty"},
        {"malformed envelope", 200, R"({"data":"{})", LogType::Warning, "~not valid JSON"},
        {"data not a text", 200, R"({"data":{"ad_interstitial_cooltime":1}})", LogType::Warning,
         "~data: expected string"},
        {"data missing", 200, R"({"error":""})", LogType::Warning, "~not a JSON object"},
        {"data malformed", 200, R"({"data":"{\"a\":"})", LogType::Warning, "~not a JSON object"},
        {"data not an object", 200, R"({"data":"[1]"})", LogType::Warning, "~not a JSON object"},
    };
    for (const auto& c : cases) {
        Answer(c.status, c.body);
        // Cleared for each case, or a line from an earlier case could satisfy the search below.
        log.Clear();
        auto calls = Fetch<GameConfig>();
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_FALSE(calls[0].has_value()) << c.what;
        bool found = false;
        for (const auto& l : log.lines) {
            // substr(1) drops the "~" mark before the partial search; without the mark the whole
            // text must match. The type has to match on the same line too.
            const bool match = c.line.starts_with("~") ? l.text.find(c.line.substr(1)) != std::string::npos
                                                       : l.text == c.line;
            found = found || (match && l.type == c.type);
        }
        EXPECT_TRUE(found) << c.what << "\n" << log.Dump();
    }
    // With nothing listening there is no status or body to report, so one plain line is expected.
    // Its wording is left unchecked.
    ServerHelper::SetUrl(nettest::ClosedPortUrl());
    log.Clear();
    auto calls = Fetch<GameConfig>();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].has_value());
    ASSERT_EQ(log.lines.size(), 1u) << log.Dump();
    EXPECT_EQ(log.lines[0].type, LogType::Log);
}
