/*
 * Sends requests to the game server and reads the answers, logging problems on the way. SendAndLog
 * is the full path, going through Send, ParseBody and ReadEnvelope, while ServerConnector calls
 * Send and ParseBody itself and reads its own records. Failures come back as values in the
 * response, the parse result or the envelope, so callers have to test them.
 */
#include "VorbelSDK.Runtime/Server/ServerRequest.h"

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "platform/core/PlatformLog.h"
#include "platform/net/HttpClient.h"

namespace VorbelGames {

using Logging::Log;
using platform::HttpResponse;
using platform::JsonValue;

platform::Task<HttpResponse> ServerRequest::Send(platform::HttpRequest request,
                                                 platform::CancellationToken token) {
    // A time-out set on the request itself wins; the shared setting only fills a gap, and may
    // itself be 0.
    if (request.timeoutSeconds <= 0) request.timeoutSeconds = ServerHelper::RequestTimeoutSeconds();
    // Copied first, because the request is moved into SendAsync and the warning below still needs
    // its URL.
    std::string url = request.url;
    HttpResponse response = co_await platform::HttpClient::Current().SendAsync(std::move(request), token);
    // Callers read the body whatever the status, so the status is said here once.
    if (response.isHttpError)
        platform::PlatformLog::Warning("The game server answered " + url + " with " + response.error);
    co_return response;
}

// A failure is logged but still returned, so a caller that must not take an unreadable body for an
// answer has to test Ok(), as RequestCampaign does.
platform::JsonParseResult ServerRequest::ParseBody(const HttpResponse& response, std::string_view category) {
    platform::JsonParseResult parsed = platform::Json::Parse(response.body, MAX_ANSWER_BYTES);
    if (!parsed.Ok()) Log::Warning(category, "The server's answer is not valid JSON: " + parsed.error);
    return parsed;
}

ServerEnvelope ServerRequest::ReadEnvelope(const HttpResponse& response, std::string_view category) {
    ServerEnvelope e;
    platform::JsonParseResult parsed = ParseBody(response, category);
    e.root = parsed.value;
    e.parseError = parsed.error;
    e.data = e.root.Member("data");
    JsonValue error = e.root.Member("error");
    // A text is taken as it is, and another present value as its JSON dump, so an error object
    // still gives a non-empty `error` for SendAndLog to report.
    if (error.Type() == platform::JsonType::String)
        e.error = *error.AsString();
    else if (error.IsPresent())
        e.error = error.Dump();
    return e;
}

void ServerRequest::LogWrongTypes(const JsonValue& value, std::string_view category) {
    // Issues come folded (one line for all the entries of an array that are wrong alike), so a
    // hostile answer costs a bounded number of lines.
    size_t logged = 0;
    for (const auto& issue : value.Issues()) {
        if (issue.kind == platform::JsonIssue::Kind::Missing) continue;
        Log::Warning(category, "Ignored a member of the server's answer: " + issue.ToString());
        // Adds the occurrences behind the line, not the line itself. With an IssueCount of 10, one
        // line standing for 4 and 3 missing members, 3 are left to mention below.
        logged += issue.count;
    }
    size_t missing = 0;
    for (const auto& issue : value.Issues())
        if (issue.kind == platform::JsonIssue::Kind::Missing) missing += issue.count;
    // The counts are unsigned, so this relies on IssueCount being at least the sum of the listed
    // ones.
    if (const size_t unlisted = value.IssueCount() - logged - missing; unlisted > 0)
        Log::Warning(category,
                     std::to_string(unlisted) + " more issues of the server's answer were not listed");
}

// The category is a string by value, because a view could outlive its text while the coroutine is
// suspended in Send.
platform::Task<ServerReply> ServerRequest::SendAndLog(platform::HttpRequest request, std::string category,
                                                      platform::CancellationToken token) {
    ServerReply reply;
    HttpResponse response = co_await Send(std::move(request), token);
    reply.response = std::move(response);
    // There is no body to read after a network error, so the envelope keeps its defaults and the
    // caller has to look at the response first.
    if (reply.response.isNetworkError) {
        platform::PlatformLog::Info(reply.response.error);
        co_return reply;
    }
    reply.envelope = ReadEnvelope(reply.response, category);
    if (!reply.envelope.error.empty()) platform::PlatformLog::Warning(reply.envelope.error);
    co_return reply;
}

}  // namespace VorbelGames
