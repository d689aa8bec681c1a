#pragma once
// What every request to the game server shares: sending through the thread's HTTP client with
// the server settings, reading the answer envelope ({"data": ..., "error": "..."}) from a body that
// may be anything, and the report pattern of the fire-and-forget calls. Outside failures never
// come out as exceptions; only cancellation does.
#include <string>
#include <string_view>

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/json/JsonValue.h"
#include "platform/net/HttpRequest.h"

namespace VorbelGames {

struct ServerEnvelope {
    platform::JsonValue root;  // absent when the body did not parse
    std::string parseError;    // empty when it did
    platform::JsonValue data;  // the `data` member (absent when missing)
    std::string error;         // the `error` member; "" when empty or missing
    bool Parsed() const { return parseError.empty(); }
};

struct ServerReply {
    platform::HttpResponse response;
    ServerEnvelope envelope;  // empty after a network error
    // An answer came back and its envelope carried no error (HTTP statuses are not looked at).
    bool Succeeded() const { return !response.isNetworkError && envelope.error.empty(); }
};

class ServerRequest {
public:
    // Bodies above this are not parsed.
    static constexpr size_t MAX_ANSWER_BYTES = size_t{4} * 1024 * 1024;

    // Sends on HttpClient::Current() with ServerHelper's time-out; ends with the response or, when
    // `token` is cancelled, as cancelled. An HTTP error status is logged (platform log, warning).
    static platform::Task<platform::HttpResponse> Send(platform::HttpRequest request,
                                                       platform::CancellationToken token = {});

    // Parses a body; a parse failure is logged (Warning, `category`) and gives an absent root.
    static platform::JsonParseResult ParseBody(const platform::HttpResponse& response,
                                               std::string_view category);
    // The envelope of an answer. An `error` member that is not a text still counts as an error
    // (its JSON text stands in), so that no failure passes as success.
    static ServerEnvelope ReadEnvelope(const platform::HttpResponse& response, std::string_view category);
    // Logs (Warning, `category`) every member read with the wrong type or cut to a bound so far on
    // `value`'s document, one line per folded issue, and how many more there were beyond those.
    static void LogWrongTypes(const platform::JsonValue& value, std::string_view category);

    // Send, then: a network error's text goes to the platform log (information); otherwise a
    // non-empty envelope error goes there as a warning. The match reports, server time and the
    // like are built on this.
    static platform::Task<ServerReply> SendAndLog(platform::HttpRequest request, std::string category,
                                                  platform::CancellationToken token = {});
};

}  // namespace VorbelGames
