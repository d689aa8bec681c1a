/*
 * Fetches the application's remote configuration and reads known fields out of it.
 * RequestConfigJson posts an empty body, unwraps the server's envelope and parses the text in its
 * "data" field as a second JSON document. Failures along the way give nullopt, with the reason
 * found only in the log.
 */
#include "VorbelSDK.Runtime/Server/RemoteConfig.h"

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "VorbelSDK.Runtime/Server/ServerRequest.h"
#include "platform/core/PlatformLog.h"

namespace VorbelGames::Server {

using Logging::Log;

// An absent key leaves its member as it was, so a partial configuration overrides only the fields
// it names.
void RemoteConfig::BaseJsonData::ReadJson(const platform::JsonValue& v) {
    if (v.Has("ad_interstitial_cooltime"))
        ad_interstitial_cooltime = v.GetInt("ad_interstitial_cooltime", ad_interstitial_cooltime);
    if (v.Has("show_more_game_head_to_head"))
        show_more_game_head_to_head = v.GetBool("show_more_game_head_to_head", show_more_game_head_to_head);
}

void RemoteConfig::LogWrongTypes(const platform::JsonValue& config) {
    ServerRequest::LogWrongTypes(config, CATEGORY);
}

platform::Task<std::optional<platform::JsonValue>> RemoteConfig::RequestConfigJson(
    platform::CancellationToken token) {
    platform::HttpRequest request =
        platform::HttpRequest::Post(ServerHelper::GetUrl("api/app/remote_config"), "");
    ServerHelper::FillHeaderWithEnv(request, true);
    platform::HttpResponse response = co_await ServerRequest::Send(std::move(request), token);
    // Unlike the other requests, an HTTP error status counts as a failure here.
    if (response.isNetworkError || response.isHttpError) {
        platform::PlatformLog::Info(response.error);
        co_return std::nullopt;
    }
    ServerEnvelope envelope = ServerRequest::ReadEnvelope(response, CATEGORY);
    if (!envelope.error.empty()) {
        platform::PlatformLog::Warning(envelope.error);
        co_return std::nullopt;
    }
    ResponseBody body;
    envelope.root.Expect(platform::JsonType::Object);
    if (envelope.root.Has("data")) body.data = envelope.root.GetString("data");
    ServerRequest::LogWrongTypes(envelope.root, CATEGORY);
    if (!envelope.Parsed()) co_return std::nullopt;  // logged by ReadEnvelope
    // "data" is a string that itself holds JSON, hence the second parse: {"data":
    // "{\"ad_interstitial_cooltime\": 30}"} yields an object whose cooltime is 30.
    platform::JsonParseResult config = platform::Json::Parse(body.data, ServerRequest::MAX_ANSWER_BYTES);
    // Valid JSON of another kind, such as [1], is refused as well, since callers look fields up by
    // name. The warning then quotes at most 200 bytes of it; a parse failure logs the parser's
    // error instead.
    if (!config.Ok() || !config.value.IsObject()) {
        Log::Warning(CATEGORY, "The configuration is not a JSON object: " +
                                   (config.Ok() ? body.data.substr(0, 200) : config.error));
        co_return std::nullopt;
    }
    co_return config.value;
}

}  // namespace VorbelGames::Server
