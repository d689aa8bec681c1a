/*
 * Runs the HTTP client against servers on the local machine and checks what goes over the wire and
 * how answers, failures and cancellation come back. A request is sent with a callback or as a
 * task, and the result is delivered while the main loop is stepped, so waiting means stepping in
 * real time. One server parses requests and gives canned answers; the raw one keeps the exact
 * bytes, hangs up or stays silent.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

#include "platform/core/Awaitables.h"
#include "tests/platform/net/LoopbackServer.h"

using namespace platform;
using nettest::CannedAnswer;
using nettest::HttpTestServer;
using nettest::RawHttpServer;
using nettest::RunUntilReal;

namespace {

// The client is built on the loop, so the loop must be declared first and destroyed last.
struct Fixture {
    HeadlessLoop loop;
    HttpClient client{loop.Loop()};

    // Sends through the awaitable form and waits (in real time) for the answer.
    HttpResponse Fetch(HttpRequest request) {
        Task<HttpResponse> t = client.SendAsync(std::move(request));
        // ASSERT macros cannot be used in a function that returns a value, so a missing completion
        // is recorded here and an empty response is returned.
        EXPECT_TRUE(RunUntilReal(loop, [&] { return t.IsCompleted(); })) << "no completion";
        return t.IsCompletedSuccessfully() ? t.GetResult() : HttpResponse{};
    }
};

}  // namespace

TEST(HttpClient, SendsEachMethodWithItsBodyAndReadsTheAnswer) {
    HttpTestServer server;
    server.Answer("GET", "/g", {200, "got", "text/plain"});
    server.Answer("POST", "/p", {201, "{\"ok\":true}"});
    server.Answer("PUT", "/u", {200, "put"});
    Fixture f;
    struct Case {
        HttpRequest request;
        std::string method, path, sentBody, answer;
        long status;
    };
    // A POST body is form-encoded on the way out, so {"a":1} arrives as %7b%22a%22%3a1%7d, while a
    // PUT body arrives byte for byte.
    Case cases[] = {
        {HttpRequest::Get(server.Url() + "/g"), "GET", "/g", "", "got", 200},
        {HttpRequest::Post(server.Url() + "/p", "{\"a\":1}"), "POST", "/p", "%7b%22a%22%3a1%7d",
         "{\"ok\":true}", 201},
        {HttpRequest::Post(server.Url() + "/p", ""), "POST", "/p", "", "{\"ok\":true}", 201},
        {HttpRequest::Put(server.Url() + "/u", "{\"raw\": \"bytes\"}"), "PUT", "/u", "{\"raw\": \"bytes\"}",
         "put", 200},
    };
    for (auto& c : cases) {
        c.request.SetRequestHeader("X-Probe", c.method);
        HttpResponse r = f.Fetch(c.request);
        EXPECT_TRUE(r.IsSuccess()) << c.method << " " << r.error;
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.body, c.answer);
        EXPECT_EQ(r.error, "");
        // Requests run one at a time here, so the last one seen is the one just answered.
        auto seen = server.Requests().back();
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.path, c.path);
        EXPECT_EQ(seen.body, c.sentBody);
        EXPECT_EQ(seen.Header("X-Probe"), c.method);
    }
    EXPECT_EQ(f.client.ActiveCount(), 0u);
}

TEST(HttpClient, SendsHeadersInTheOrderSetAndReplacesInPlace) {
    // The raw server is needed because header order and spelling show only in the unparsed text.
    RawHttpServer server(RawHttpServer::Mode::Reply, nettest::RawOk("{}"));
    Fixture f;
    HttpRequest r = HttpRequest::Post(server.Url() + "/order", "x y");
    r.SetRequestHeader("Zeta", "1");
    r.SetRequestHeader("Alpha", "2");
    // Names match without regard to case, and the header keeps its first spelling: the server sees
    // Content-Type.
    r.SetRequestHeader("content-type", "application/json");  // replaces the form type, stays first
    r.SetRequestHeader("Empty", "");
    HttpResponse answer = f.Fetch(r);
    ASSERT_TRUE(answer.IsSuccess()) << answer.error;
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string raw = server.Requests()[0];
    EXPECT_TRUE(raw.starts_with("POST /order HTTP/1.1\r\n")) << raw;
    const auto type = raw.find("\r\nContent-Type: application/json\r\n");
    const auto zeta = raw.find("\r\nZeta: 1\r\n");
    const auto alpha = raw.find("\r\nAlpha: 2\r\n");
    const auto empty = raw.find("\r\nEmpty:");
    ASSERT_NE(type, std::string::npos) << raw;
    ASSERT_NE(zeta, std::string::npos);
    ASSERT_NE(alpha, std::string::npos);
    ASSERT_NE(empty, std::string::npos);
    // The replaced header keeps its place in front, and the others follow in the order they were
    // set.
    EXPECT_LT(type, zeta);
    EXPECT_LT(zeta, alpha);
    EXPECT_LT(alpha, empty);
    EXPECT_EQ(raw.find("form-urlencoded"), std::string::npos);
    // An Expect header would make the client wait for an interim answer before it sends the body.
    EXPECT_EQ(raw.find("Expect:"), std::string::npos);
    // The body is still form-encoded although the content type now says JSON: the encoding comes
    // from the POST itself, not from the header.
    EXPECT_TRUE(raw.ends_with("\r\n\r\nx%20y")) << raw;
}

TEST(HttpClient, AnHttpErrorKeepsStatusLineAndBody) {
    HttpTestServer server;
    server.Answer("GET", "/boom", {500, "{\"error\":\"db down\"}"});
    Fixture f;
    HttpResponse r = f.Fetch(HttpRequest::Get(server.Url() + "/boom"));
    // An answer with an error status is not a network error; the two flags tell a server that
    // answered from one that could not be reached.
    EXPECT_FALSE(r.isNetworkError);
    EXPECT_TRUE(r.isHttpError);
    EXPECT_EQ(r.statusCode, 500);
    EXPECT_EQ(r.error, "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(r.body, "{\"error\":\"db down\"}");
    // The server has no answer set for this path and replies 404.
    HttpResponse missing = f.Fetch(HttpRequest::Get(server.Url() + "/nothing-here"));
    EXPECT_TRUE(missing.isHttpError);
    EXPECT_EQ(missing.statusCode, 404);
}

TEST(HttpClient, TransportFailuresAreNetworkErrorsWithTheirText) {
    RawHttpServer hangsUp(RawHttpServer::Mode::CloseAtOnce);
    RawHttpServer silent(RawHttpServer::Mode::NeverAnswer);
    HttpTestServer big;
    // The body is 2 MiB, twice the limit of 1048576 bytes set on the request below.
    big.Answer("GET", "/big", {200, std::string(size_t{2} * 1024 * 1024, 'x'), "text/plain"});
    Fixture f;
    HttpRequest timedOut = HttpRequest::Get(silent.Url() + "/slow");
    timedOut.timeoutSeconds = 0.2;
    HttpRequest tooLarge = HttpRequest::Get(big.Url() + "/big");
    tooLarge.maxResponseBytes = 1024 * 1024;
    struct Case {
        const char* what;
        HttpRequest request;
        std::string errorPart;
    };
    // The error text is matched in part only; "onnect" fits both Connect and connect.
    Case cases[] = {
        {"refused", HttpRequest::Get(nettest::ClosedPortUrl() + "/x"), "onnect"},
        {"hung up", HttpRequest::Get(hangsUp.Url() + "/x"), "reply"},
        {"timed out", timedOut, "timed out"},
        {"too large", tooLarge, "exceeds 1048576 bytes"},
        {"bad scheme", HttpRequest::Get("gopher://127.0.0.1/"), ""},
    };
    for (auto& c : cases) {
        HttpResponse r = f.Fetch(c.request);
        EXPECT_TRUE(r.isNetworkError) << c.what;
        EXPECT_FALSE(r.isHttpError) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(HttpClient, TheCallbackFormReportsOnTheMainLoopAndAbortSilencesIt) {
    HttpTestServer server;
    server.Answer("GET", "/a", {200, "a"});
    RawHttpServer silent(RawHttpServer::Mode::NeverAnswer);
    Fixture f;
    std::optional<HttpResponse> got;
    bool onLoop = false;
    const auto thread = std::this_thread::get_id();
    f.client.Send(HttpRequest::Get(server.Url() + "/a"), [&](HttpResponse r) {
        // The callback must run on the thread that steps the loop, with that loop current, so it
        // may touch main-loop state without locks.
        onLoop = MainLoop::TryCurrent() == &f.loop.Loop() && std::this_thread::get_id() == thread;
        got = std::move(r);
    });
    bool abortedRan = false;
    auto id = f.client.Send(HttpRequest::Get(silent.Url() + "/x"), [&](HttpResponse) { abortedRan = true; });
    // The silent request is still open when the first answer arrives, so the abort below hits a
    // live transfer.
    ASSERT_TRUE(RunUntilReal(f.loop, [&] { return got.has_value(); }));
    EXPECT_TRUE(onLoop);
    EXPECT_EQ(got->body, "a");
    EXPECT_TRUE(f.client.Abort(id));
    // The id is no longer active after the first abort, so a second one reports false.
    EXPECT_FALSE(f.client.Abort(id));
    // Ten more frames give a late callback the chance to show itself.
    f.loop.Step(10);
    EXPECT_FALSE(abortedRan);
    EXPECT_EQ(f.client.ActiveCount(), 0u);
}

TEST(HttpClient, CancellingTheTokenAbortsAndEndsTheWaitOnTheNextFrame) {
    RawHttpServer silent(RawHttpServer::Mode::NeverAnswer);
    Fixture f;
    CancellationTokenSource cts;
    Task<HttpResponse> t = f.client.SendAsync(HttpRequest::Get(silent.Url() + "/x"), cts.Token());
    // Waits until the server has the request, so that the cancellation meets a transfer in flight
    // and not one still to be sent.
    ASSERT_TRUE(RunUntilReal(f.loop, [&] { return silent.Requests().size() == 1; }));
    cts.Cancel();
    // Cancelling drops the transfer at once, but the task ends only in the next frame, so the code
    // waiting on it does not resume inside Cancel.
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_EQ(f.client.ActiveCount(), 0u);
    f.loop.Step();
    EXPECT_TRUE(t.IsCanceled());
    CancellationTokenSource already;
    already.Cancel();
    // With a token that is already cancelled, the task is cancelled on return: no transfer starts
    // and no frame is needed.
    Task<HttpResponse> never = f.client.SendAsync(HttpRequest::Get(silent.Url() + "/y"), already.Token());
    EXPECT_TRUE(never.IsCanceled());
    EXPECT_EQ(f.client.ActiveCount(), 0u);
}

TEST(HttpClient, OutstandingTransfersEndAsCancelledWhenTheLoopOrTheClientGoes) {
    RawHttpServer silent(RawHttpServer::Mode::NeverAnswer);
    int cancelled = 0;
    // The coroutine reaches its captures through the lambda object, so the lambda is a named local
    // that outlives both blocks; a temporary would be gone while the coroutine still waits.
    auto waiter = [&](HttpClient& client) -> Task<void> {
        try {
            HttpResponse r = co_await client.SendAsync(HttpRequest::Get(silent.Url() + "/x"));
            ADD_FAILURE() << "answered: " << r.error;
        } catch (const OperationCanceledException&) {
            ++cancelled;
        }
    };
    {  // the loop goes first, with the client still there
        auto loop = std::make_unique<HeadlessLoop>();
        HttpClient client(loop->Loop());
        waiter(client).Forget();
        bool callbackRan = false;
        client.Send(HttpRequest::Get(silent.Url() + "/y"), [&](HttpResponse) { callbackRan = true; });
        // Both requests, the awaited one and the one with a callback, must have reached the server
        // before the loop goes.
        ASSERT_TRUE(RunUntilReal(*loop, [&] { return silent.Requests().size() >= 2; }));
        // No later frame can come, so the waiter has to end during the destruction itself. The
        // callback is dropped without being called.
        loop.reset();
        EXPECT_EQ(cancelled, 1);
        EXPECT_FALSE(callbackRan);
        EXPECT_EQ(client.ActiveCount(), 0u);
    }
    {  // the client goes first: its waiters end on the next frame
        HeadlessLoop loop;
        auto client = std::make_unique<HttpClient>(loop.Loop());
        // A new client makes itself the current one; after its destruction there is none.
        EXPECT_EQ(&HttpClient::Current(), client.get());
        waiter(*client).Forget();
        loop.Step();
        client.reset();
        EXPECT_EQ(HttpClient::TryCurrent(), nullptr);
        // Still the count from the first block: the waiter has not been resumed yet, and the loop
        // is there to do it in the next frame.
        EXPECT_EQ(cancelled, 1);
        loop.Step();
        EXPECT_EQ(cancelled, 2);
    }
}

TEST(HttpClient, DownloadsAnImageAsBytes) {
    // The explicit length of 18 keeps the zero bytes; without it the string would end after the 8
    // signature bytes.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\x00", 18);
    HttpTestServer server;
    server.Answer("GET", "/icon.png", {200, png, "image/png"});
    Fixture f;
    HttpResponse r = f.Fetch(HttpRequest::GetImage(server.Url() + "/icon.png"));
    ASSERT_TRUE(r.IsSuccess()) << r.error;
    EXPECT_EQ(r.body, png);
    EXPECT_EQ(r.Bytes().size(), 18u);
    // Bytes gives unsigned values; as a signed char this byte would be negative and the comparison
    // would fail.
    EXPECT_EQ(r.Bytes()[0], 0x89);
    EXPECT_EQ(r.contentType, "image/png");
    EXPECT_EQ(server.Requests().back().Header("Accept"), "image/*");
}

// A line break inside a value would start a second header line on the wire, and a name with a
// space or no name at all is not a valid header. Each is refused when it is set, before anything
// is sent.
TEST(HttpClient, RefusesHeadersThatCouldSplitTheRequest) {
    HttpRequest r = HttpRequest::Get("http://127.0.0.1/");
    EXPECT_THROW(r.SetRequestHeader("X-A", "1\r\nX-B: 2"), std::invalid_argument);
    EXPECT_THROW(r.SetRequestHeader("Bad Name", "1"), std::invalid_argument);
    EXPECT_THROW(r.SetRequestHeader("", "1"), std::invalid_argument);
    // A refused header leaves no trace in the request, so it can still be used after the
    // exception.
    EXPECT_TRUE(r.headers.empty());
}
