/*
 * Runs the server-time request against a local HTTP server and checks the offset that ServerTime
 * derives from the answer. A successful answer carries data.ts, a string of Unix milliseconds, and
 * the offset becomes server time minus device time; Now() is the device clock plus that offset.
 * The fixture replaces the device clock with a field, so time stands still until a test moves it.
 * An answer without a usable time leaves the former offset in place and shows up in the log.
 */
#include "VorbelSDK.Runtime/Server/ServerTime.h"

#include <gtest/gtest.h>

#include "tests/VorbelSDK.Runtime/Server/ServerTestSupport.h"

using namespace VorbelGames;
using nettest::HttpTestServer;
using platform::LogType;
using VorbelGames::Server::ServerTime;
using namespace std::chrono_literals;

namespace {

// As a base, SdkFixture is set up before the server and the constructor body below, and it resets
// the services after the server is gone.
struct ServerTimeFixture : ::testing::Test, servertest::SdkFixture {
    HttpTestServer server;
    ServerTime::DateTime device = ServerTime::DateTime(std::chrono::milliseconds(1'700'000'000'000));

    ServerTimeFixture() {
        ServerHelper::SetUrl(server.Url());
        // The field is read on each call, so assigning to device moves the clock at once.
        ServerTime::SetDeviceClock([this] { return device; });
    }
    // A later call takes the place of the earlier one for the same route, which the tests use to
    // change the reply between synchronisations.
    void Answer(int status, const std::string& body) {
        server.Answer("GET", "/api/info/servertime", {status, body});
    }
    // The routine has to complete successfully even when the request fails, since failures are
    // only logged. A failed ASSERT leaves this method, not the test that called it.
    void Sync() {
        auto t = ServerTime::UpdateFromServerTimeRoutine();
        ASSERT_TRUE(Finish(t));
        EXPECT_TRUE(t.IsCompletedSuccessfully());
    }
    // The number is put in quotes because a bare one is refused. The fixture's starting time gives
    // "1700000000000".
    static std::string Ts(ServerTime::DateTime t) {
        return R"({"data":{"ts":")" +
               std::to_string(
                   std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count()) +
               R"("},"error":""})";
    }
};

}  // namespace

TEST_F(ServerTimeFixture, SendsAGetWithTheBasicHeaders) {
    Answer(200, Ts(device));
    Sync();
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto r = server.Requests()[0];
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, "/api/info/servertime");
    EXPECT_EQ(r.body, "");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    EXPECT_EQ(r.Header("cp-bid"), "com.vorbelgames.tarnok");
    EXPECT_EQ(r.Header("cp-pfm"), "2");
    EXPECT_EQ(r.Header("cp-ver"), "1.0.0");
    // Server time is asked for with the basic headers only; the environment and cp-stt headers
    // must be absent.
    EXPECT_EQ(r.headers.count("cp-env"), 0u);
    EXPECT_EQ(r.headers.count("cp-stt"), 0u);
}

TEST_F(ServerTimeFixture, TheOffsetFollowsTheServerClock) {
    EXPECT_EQ(ServerTime::Now(), device);  // before any synchronisation
    // There is no server time before the first good answer, and Now() works with a zero offset
    // until then.
    EXPECT_FALSE(ServerTime::ServerDateTime().has_value());

    // Zero is a valid time and must not be taken for a missing one. The absent error member is
    // accepted too. The offset becomes minus 1,700,000,000,000 ms.
    Answer(200, R"({"data":{"ts":"0"}})");
    Sync();
    const ServerTime::DateTime epoch{};
    EXPECT_EQ(ServerTime::ServerDateTime(), epoch);
    EXPECT_EQ(ServerTime::OffsetTime(), epoch - device);
    EXPECT_TRUE(log.Has(LogType::Log, ServerTime::FormatLocal(epoch))) << log.Dump();
    // No new request is made: the device moves on ten seconds and the unchanged offset carries the
    // result to epoch + 10 s.
    device += 10s;
    EXPECT_EQ(ServerTime::Now(), epoch + 10s);

    // A device clock that runs ahead of the server gives a negative offset.
    Answer(200, Ts(device - 1h));
    Sync();
    EXPECT_EQ(ServerTime::OffsetTime(), -std::chrono::duration_cast<ServerTime::TimeSpan>(1h));
    EXPECT_LT(ServerTime::Now(), device);
    EXPECT_EQ(ServerTime::Now(), device - 1h);
}

TEST_F(ServerTimeFixture, FailuresLeaveTheOffsetAndAreOnlyLogged) {
    // Starts from an offset other than zero, so a failure that cleared it would be noticed.
    Answer(200, Ts(device + 5min));
    Sync();
    const auto offset = ServerTime::OffsetTime();
    ASSERT_EQ(offset, std::chrono::duration_cast<ServerTime::TimeSpan>(5min));
    struct Case {
        const char* what;
        int status;
        std::string body;
        LogType type;
        std::string linePart;
    };
    // The first row holds a readable ts of 1, which shows that an envelope error outweighs the
    // time sent with it. The HTTP 500 row is reported as bad JSON, because the body is parsed
    // whatever the status.
    const Case cases[] = {
        {"envelope error", 200, R"({"data":{"ts":"1"},"error":"maintenance"})", LogType::Warning,
         "maintenance"},
        {"empty body", 200, "", LogType::Warning, "JSON text is empty"},
        {"malformed", 200, "{\"data\":", LogType::Warning, "not valid JSON"},
        {"ts of the wrong type", 200, R"({"data":{"ts":12}})", LogType::Warning, "data.ts: expected string"},
        {"ts not a number", 200, R"({"data":{"ts":"soon"}})", LogType::Warning, "no valid ts"},
        {"ts too far out", 200, R"({"data":{"ts":"99999999999999999"}})", LogType::Warning, "no valid ts"},
        {"missing data", 200, R"({"error":""})", LogType::Warning, "no valid ts"},
        {"HTTP 500 page", 500, "<html/>", LogType::Warning, "not valid JSON"},
    };
    for (const auto& c : cases) {
        Answer(c.status, c.body);
        // Without this, a line from an earlier row could satisfy the search below.
        log.Clear();
        Sync();
        EXPECT_EQ(ServerTime::OffsetTime(), offset) << c.what;
        bool found = false;
        for (const auto& l : log.lines)
            found = found || (l.type == c.type && l.text.find(c.linePart) != std::string::npos);
        EXPECT_TRUE(found) << c.what << "\n" << log.Dump();
    }
    // The envelope's error goes to the platform log as it is.
    Answer(200, R"({"error":"maintenance"})");
    log.Clear();
    Sync();
    EXPECT_TRUE(log.Has(LogType::Warning, "maintenance")) << log.Dump();

    // Here the request gets no HTTP answer at all. That is logged as a plain Log line naming the
    // address, not as a warning, and it must be the only line.
    ServerHelper::SetUrl(nettest::ClosedPortUrl());
    log.Clear();
    Sync();
    EXPECT_EQ(ServerTime::OffsetTime(), offset);
    ASSERT_EQ(log.lines.size(), 1u) << log.Dump();
    EXPECT_EQ(log.lines[0].type, LogType::Log);
    EXPECT_NE(log.lines[0].text.find("127.0.0.1"), std::string::npos);
}
