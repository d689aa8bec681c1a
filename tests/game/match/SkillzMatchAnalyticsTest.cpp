/*
 * Checks the begin and end reports of a match as the server sees them and as their caller hears of
 * them. One test goes through the whole match flow and compares raw request bytes; the others call
 * the report routines directly with a fixed description. The answers come from loopback servers
 * that reply as told, stay silent or are not there at all. A report that fails is still a routine
 * that completes successfully: the reason goes to the log and to the failure handler, and
 * cancelling is the one case here that ends a routine differently.
 */
#include "game/match/SkillzMatchAnalytics.h"

#include <gtest/gtest.h>

#include "tests/game/match/MatchTestSupport.h"

using platform::LogType;
using platform::tournament::Environment;
using platform::tournament::MatchSetup;
using platform::tournament::Player;
using VorbelGames::Server::Skillz::Analytics;

namespace {

using matchtest::BEGIN_PATH;
using matchtest::END_PATH;

class SkillzMatchAnalyticsTest : public matchtest::MatchFixture, public ::testing::Test {
protected:
    // The values are picked for how they are written: 1.1f must appear as 1.1 and not with a
    // float's extra digits, the name must stay unescaped UTF-8, and the flag's file name must
    // become the country "kr".
    static MatchSetup ExpertSetup() {
        MatchSetup setup;
        setup.id = 7;
        setup.name = "Expert";
        setup.isCash = true;
        setup.entryPoints = 50;
        setup.entryCash = 1.1f;
        Player me;
        me.ID = 42;
        me.DisplayName = "김민수";
        me.FlagURL = "https://cdn.example/flags/KR.png";
        me.IsCurrentPlayer = true;
        setup.players = {me};
        return setup;
    }
    // A ready description for calling the routines without a lobby. Its sandbox flag is what makes
    // the cp-env header "s".
    static SkillzMatchDesc Desc() {
        SkillzMatchDesc d;
        d.matchId = 3;
        d.playerId = 4;
        d.playerCountry = "kr";
        d.playerDisplayName = "P";
        d.matchType = "T";
        d.isSandbox = true;
        return d;
    }
};

// The reports as the server receives them, byte for byte: one begin report and one end report
// through the whole match flow, in each environment.
TEST_F(SkillzMatchAnalyticsTest, ReportsCarryTheExactRequestInEitherEnvironment) {
    struct Case {
        Environment environment;
        const char* env;
    };
    for (const Case& c : {Case{Environment::Sandbox, "s"}, Case{Environment::Production, "p"}}) {
        SCOPED_TRACE(c.env);
        // A new server for each environment, so its request list starts empty and entries 0 and 1
        // are this round's begin and end reports.
        nettest::RawHttpServer raw(nettest::RawHttpServer::Mode::Reply,
                                   nettest::RawOk(R"({"data":"","error":""})"));
        VorbelGames::ServerHelper::SetUrl(raw.Url());
        // The lobby of the previous round is dropped, so that Launch and the match start run from
        // the beginning again.
        platform::tournament::TournamentLobby::Reset();
        Launch();
        // Set before the match starts, because the description that both reports use is made from
        // the match at its start.
        Lobby().SetEnvironment(c.environment);
        Lobby().StartMatch(ExpertSetup());
        Controller().OnSuccess_SubmitScore(12345, 87);
        ASSERT_TRUE(RunUntil([&] { return raw.Requests().size() >= 2; })) << log.Dump();

        const std::string tournament =
            R"("tournament":{"type":"Expert","isCash":true,"entryPoint":50,"entryCash":1.1})";
        const std::string player = R"("player":{"skillzID":42,"country":"kr","displayName":"김민수"})";
        // The end body is the begin body with the score and the play time added. They are compared
        // as text, so the order of the fields counts as well.
        const std::string bodies[] = {
            "{\"matchID\":7," + player + "," + tournament + "}",
            "{\"matchID\":7," + player + "," + tournament + R"(,"score":12345,"playTime":87})"};
        const std::string lines[] = {"PUT /api/skillz/match/begin HTTP/1.1",
                                     "PUT /api/skillz/match/end HTTP/1.1"};
        const std::vector<std::string> own{"Content-Type: application/json",
                                           "cp-stt: 1",
                                           "cp-bid: com.vorbelgames.tarnok",
                                           "cp-pfm: 2",
                                           "cp-ver: 1.0.0",
                                           std::string("cp-env: ") + c.env,
                                           "cp-mkt: gp"};
        const auto requests = raw.Requests();
        for (size_t i = 0; i < 2; ++i) {
            const std::string& r = requests[i];
            EXPECT_TRUE(r.starts_with(lines[i] + "\r\n")) << r;
            std::vector<std::string> ours, others;
            // Splits the headers into those the report sets and those the HTTP client adds.
            // Content-Length does not begin with "Content-Type" and so falls to the client's. Both
            // lists keep the order of arrival, which the comparisons below include.
            for (const auto& line : servertest::HeaderLines(r))
                (line.starts_with("cp-") || line.starts_with("Content-Type") ? ours : others).push_back(line);
            EXPECT_EQ(ours, own) << r;
            EXPECT_EQ(others,
                      (std::vector<std::string>{"Host: " + raw.Url().substr(7), "Accept: */*",
                                                "Content-Length: " + std::to_string(bodies[i].size())}));
            EXPECT_EQ(servertest::RawBody(r), bodies[i]);
        }
        EXPECT_TRUE(failures.messages.empty());
    }
}

// No outcome of a report is an error of the match: each routine ends and leaves one log line, and
// every report that did not arrive tells its failure handler why, once.
TEST_F(SkillzMatchAnalyticsTest, EveryOutcomeEndsTheRoutineAndIsLogged) {
    // One way for a report to fail. With closedPort set, the answer is unused because nothing
    // listens at the address. The part is text that the log line must contain, and an empty part
    // skips the log check.
    struct Case {
        const char* name;
        bool closedPort;
        nettest::CannedAnswer answer;
        LogType type;
        const char* part;
        const char* why;  // the start of what the failure handler hears
    };
    // "onnect" leaves out the first letter so that either case of it matches. A refused connection
    // is expected at the plain log level and the other failures as warnings. For status 500 the
    // handler hears the status line, while the log shows the server's own text if there is one.
    const Case cases[] = {
        {"refused", true, {}, LogType::Log, "onnect", "Failed to connect"},
        {"error",
         false,
         {200, R"({"data":"","error":"match 3 is unknown"})"},
         LogType::Warning,
         "match 3 is unknown",
         "the server answered: match 3 is unknown"},
        {"http 500",
         false,
         {500, R"({"error":"server down"})"},
         LogType::Warning,
         "server down",
         "HTTP/1.1 500"},
        {"http 500 empty", false, {500, R"({"data":"","error":""})"}, LogType::Warning, "", "HTTP/1.1 500"},
        {"not json",
         false,
         {200, "<html>oops</html>"},
         LogType::Warning,
         "not valid JSON",
         "the answer is not the server's JSON"},
        {"error not text",
         false,
         {200, R"({"error":{"code":5}})"},
         LogType::Warning,
         R"({"code":5})",
         R"(the server answered: {"code":5})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log lines are counted per case, so those of the case before must go first.
        log.Clear();
        VorbelGames::ServerHelper::SetUrl(c.closedPort ? nettest::ClosedPortUrl() : server.Url());
        server.Answer("PUT", BEGIN_PATH, c.answer);
        server.Answer("PUT", END_PATH, c.answer);
        std::vector<std::string> why;
        auto heard = [&why](const std::string& text) { why.push_back(text); };
        // Both routines run side by side and share one handler, so each case expects two calls of
        // it and two log lines, without regard to which report ends first.
        auto begin = Analytics::BeginMatchRoutine(Desc(), {}, heard);
        auto end = Analytics::EndMatchRoutine(Desc(), 10, 20, {}, heard);
        ASSERT_TRUE(RunUntil([&] { return begin.IsCompleted() && end.IsCompleted(); })) << log.Dump();
        EXPECT_TRUE(begin.IsCompletedSuccessfully());
        EXPECT_TRUE(end.IsCompletedSuccessfully());
        // An empty part would be found in any line, so counting matches would prove nothing.
        if (*c.part != '\0') {
            size_t matching = 0;
            for (const auto& line : log.lines)
                matching += line.type == c.type && line.text.find(c.part) != std::string::npos;
            EXPECT_EQ(matching, 2u) << log.Dump();
        }
        ASSERT_EQ(why.size(), 2u);
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // beginning of the text and leaves the rest open.
        for (const std::string& text : why) EXPECT_EQ(text.rfind(c.why, 0), 0u) << text;
    }
    // A clean answer logs nothing on the platform log beyond the leveled debug line.
    log.Clear();
    // The last failing case is still set as the answer for this path and has to be replaced first.
    server.Answer("PUT", BEGIN_PATH, {200, R"({"data":"ok","error":""})"});
    VorbelGames::ServerHelper::SetUrl(server.Url());
    bool failed = false;
    auto ok = Analytics::BeginMatchRoutine(Desc(), {}, [&failed](const std::string&) { failed = true; });
    ASSERT_TRUE(Finish(ok));
    EXPECT_FALSE(failed);
    EXPECT_EQ(log.lines.size(), 1u) << log.Dump();
    EXPECT_TRUE(log.Has("[D] [Skillz.Analytics] Match begin reported")) << log.Dump();
}

// The routine must take what it needs from the description within the call. A later read would
// send 999 instead of 3.
TEST_F(SkillzMatchAnalyticsTest, TheDescriptionIsReadOnlyWhenTheRoutineStarts) {
    SkillzMatchDesc desc = Desc();
    auto begin = Analytics::BeginMatchRoutine(desc);
    desc.matchId = 999;  // the caller's copy changes at once; the report already went
    ASSERT_TRUE(Finish(begin));
    const auto sent = RequestsTo(BEGIN_PATH);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].body.starts_with(R"({"matchID":3,)")) << sent[0].body;
    EXPECT_EQ(sent[0].Header("cp-env"), "s");
}

TEST_F(SkillzMatchAnalyticsTest, WithoutAnHttpClientTheReportIsSkippedAndSaidSo) {
    // A loop of its own on another thread has no client.
    std::vector<std::string> lines;
    bool completed = false;
    // The HTTP client belongs to a thread, and the fixture's thread has one; a new thread starts
    // without. The join comes before the results are read, so the two threads never touch them at
    // the same time.
    std::thread([&] {
        platform::PlatformLog::SetSink([&](LogType, std::string_view l) { lines.emplace_back(l); });
        platform::HeadlessLoop bare;
        auto task = Analytics::BeginMatchRoutine(Desc());
        // Complete at once, with no step of the loop: a skipped report counts as a success and not
        // as a failure.
        completed = task.IsCompletedSuccessfully();
        platform::PlatformLog::ResetSink();
    }).join();
    EXPECT_TRUE(completed);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "[Skillz.Analytics] No HTTP client on this thread; the match begin report was not sent");
}

TEST_F(SkillzMatchAnalyticsTest, CancellingAnUnansweredReportEndsItWithoutAFailure) {
    nettest::RawHttpServer silent(nettest::RawHttpServer::Mode::NeverAnswer);
    VorbelGames::ServerHelper::SetUrl(silent.Url());
    platform::CancellationTokenSource source;
    auto begin = Analytics::BeginMatchRoutine(Desc(), source.Token());
    // Waits until the request is at the server, so that the cancellation meets a report in flight
    // and not one yet to start.
    ASSERT_TRUE(RunUntil([&] { return !silent.Requests().empty(); }));
    loop.Step(5);
    // Shows that the routine was still waiting, so its end below comes from the cancellation
    // alone.
    EXPECT_FALSE(begin.IsCompleted());
    source.Cancel();
    ASSERT_TRUE(Finish(begin));
    // Canceled is a state of its own, and no forgotten task may report it as a failure either.
    EXPECT_TRUE(begin.IsCanceled());
    EXPECT_TRUE(failures.messages.empty());
}

}  // namespace
