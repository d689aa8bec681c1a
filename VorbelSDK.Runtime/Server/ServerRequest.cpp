#include "VorbelSDK.Runtime/Server/ServerRequest.h"

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "platform/core/PlatformLog.h"
#include "platform/net/HttpClient.h"

namespace VorbelGames {

using Logging::Log;
using platform::HttpResponse;
using platform::JsonValue;

platform::Task<HttpResponse> ServerRequest::Send(platform::HttpRequest request, platform::CancellationToken token) {
    if (request.timeoutSeconds <= 0) request.timeoutSeconds = ServerHelper::RequestTimeoutSeconds();
    HttpResponse response = co_await platform::HttpClient::Current().SendAsync(std::move(request), token);
    co_return response;
}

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
    if (error.Type() == platform::JsonType::String)
        e.error = *error.AsString();
    else if (error.IsPresent())
        e.error = error.Dump();
    return e;
}

void ServerRequest::LogWrongTypes(const JsonValue& value, std::string_view category) {
    for (const auto& issue : value.Issues())
        if (issue.kind == platform::JsonIssue::Kind::WrongType)
            Log::Warning(category, "Ignored a member of the server's answer: " + issue.ToString());
}

platform::Task<ServerReply> ServerRequest::SendAndLog(platform::HttpRequest request, std::string category,
                                                      platform::CancellationToken token) {
    ServerReply reply;
    HttpResponse response = co_await Send(std::move(request), token);
    reply.response = std::move(response);
    if (reply.response.isNetworkError) {
        platform::PlatformLog::Info(reply.response.error);
        co_return reply;
    }
    reply.envelope = ReadEnvelope(reply.response, category);
    if (!reply.envelope.error.empty()) platform::PlatformLog::Warning(reply.envelope.error);
    co_return reply;
}

}  // namespace VorbelGames
