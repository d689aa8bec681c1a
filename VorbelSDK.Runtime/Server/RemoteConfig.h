#pragma once
// The remote configuration: a JSON object that the server sends as text inside its answer,
// parsed into a record type of the caller's. Nothing is cached; every request is a new fetch.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/json/JsonValue.h"

namespace VorbelGames::Server {

// A configuration record reads its own members; members absent from the text keep its defaults.
template <typename T>
concept RemoteConfigRecord = std::default_initializable<T> && requires(T& t, const platform::JsonValue& v) {
    t.ReadJson(v);
};

class RemoteConfig {
public:
    static constexpr const char* CATEGORY = "RemoteConfig";

    // The two keys the SDK defines; callers' records derive from it and read their own on top.
    struct BaseJsonData {
        int32_t ad_interstitial_cooltime = 0;
        bool show_more_game_head_to_head = true;
        void ReadJson(const platform::JsonValue& v);
    };

    // Fetches the configuration and calls `callback` once with a T parsed from it, or with
    // nothing on any failure (all logged). A cancelled request calls nothing.
    template <RemoteConfigRecord T>
    static platform::Task<void> Request(std::function<void(std::optional<T>)> callback,
                                        platform::CancellationToken token = {}) {
        std::optional<platform::JsonValue> config = co_await RequestConfigJson(token);
        if (!config) {
            callback(std::nullopt);
            co_return;
        }
        T record{};
        record.ReadJson(*config);
        LogWrongTypes(*config);
        callback(std::move(record));
    }

    // The configuration object itself: POST "api/app/remote_config" (empty body, sandbox headers).
    // Nothing on a network error, an HTTP error status, an envelope error or a configuration text
    // that is not a JSON object.
    static platform::Task<std::optional<platform::JsonValue>> RequestConfigJson(
        platform::CancellationToken token = {});

private:
    struct ResponseBody {
        std::string data;
        std::string error;
    };
    static void LogWrongTypes(const platform::JsonValue& config);
};

}  // namespace VorbelGames::Server
