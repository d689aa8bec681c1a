#pragma once
// The match reports to the game server: one when the platform announces a match, one when its
// score has been handed to the platform. Fire and forget: the match flow starts them and never
// waits; a network failure or a server-side error is logged and dropped (no retry, no queue),
// and an optional handler hears of it, so the game can tell the player.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/match/SkillzMatchDesc.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/net/HttpRequest.h"

namespace VorbelGames::Server::Skillz {

class Analytics {
public:
    static constexpr std::string_view CATEGORY = "Skillz.Analytics";
    static constexpr std::string_view BEGIN_API = "api/skillz/match/begin";
    static constexpr std::string_view END_API = "api/skillz/match/end";

    // PUT of the record's UTF-8 JSON, unencoded, with the seven identification headers ("cp-env"
    // "s" for sandbox matches, "p" for production ones).
    static platform::HttpRequest BuildBeginRequest(const SkillzMatchDesc& matchDesc);
    static platform::HttpRequest BuildEndRequest(const SkillzMatchDesc& match, int32_t score,
                                                 int32_t playTime);

    // Called once when a report did not reach the server, with why: the transport's error text,
    // the answer's HTTP error status, an answer that is not the server's JSON, or the server's
    // `error`. The logging is the same either way.
    using FailureHandler = std::function<void(const std::string& why)>;

    // The request is built and sent at once, when the routine starts, so the description is read
    // only then; the rest runs when the answer comes. Cancelling `token` abandons the answer.
    static platform::Task<void> BeginMatchRoutine(SkillzMatchDesc matchDesc,
                                                  platform::CancellationToken token = {},
                                                  FailureHandler onFailed = {});
    static platform::Task<void> EndMatchRoutine(SkillzMatchDesc match, int32_t score, int32_t playTime,
                                                platform::CancellationToken token = {},
                                                FailureHandler onFailed = {});

private:
    static platform::Task<void> SendReport(platform::HttpRequest request, std::string_view report,
                                           platform::CancellationToken token, FailureHandler onFailed);
};

}  // namespace VorbelGames::Server::Skillz
