#include "game/match/SkillzMatchAnalytics.h"

#include <string>
#include <utility>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "VorbelSDK.Runtime/Server/ServerRequest.h"
#include "game/match/SkillzMatchRecords.h"
#include "platform/core/PlatformLog.h"
#include "platform/net/HttpClient.h"

namespace VorbelGames::Server::Skillz {

namespace {
platform::HttpRequest PutJson(std::string_view api, const platform::JsonObjectWriter& body, bool isSandbox) {
    // The writer's text is UTF-8 already: its bytes travel as they are.
    platform::HttpRequest request = platform::HttpRequest::Put(ServerHelper::GetUrl(api), body.ToString());
    ServerHelper::FillHeaderWithEnv(request, isSandbox);
    return request;
}
}  // namespace

platform::HttpRequest Analytics::BuildBeginRequest(const SkillzMatchDesc& matchDesc) {
    return PutJson(BEGIN_API, MatchBeginRequestBody::From(matchDesc).ToJson(), matchDesc.isSandbox);
}

platform::HttpRequest Analytics::BuildEndRequest(const SkillzMatchDesc& match, int32_t score,
                                                 int32_t playTime) {
    return PutJson(END_API, MatchEndRequestBody::From(match, score, playTime).ToJson(), match.isSandbox);
}

platform::Task<void> Analytics::BeginMatchRoutine(SkillzMatchDesc matchDesc,
                                                  platform::CancellationToken token,
                                                  FailureHandler onFailed) {
    co_await SendReport(BuildBeginRequest(matchDesc), "begin", std::move(token), std::move(onFailed));
}

platform::Task<void> Analytics::EndMatchRoutine(SkillzMatchDesc match, int32_t score, int32_t playTime,
                                                platform::CancellationToken token, FailureHandler onFailed) {
    co_await SendReport(BuildEndRequest(match, score, playTime), "end", std::move(token),
                        std::move(onFailed));
}

namespace {
// Why a report did not arrive; empty when it did. An HTTP error status counts although the
// answer is parsed all the same: the server took nothing.
std::string WhyNotDelivered(const ServerReply& reply) {
    if (reply.response.isNetworkError) return reply.response.error;
    if (reply.response.isHttpError) return reply.response.error;
    if (!reply.envelope.Parsed())
        return "the answer is not the server's JSON (" + reply.envelope.parseError + ")";
    if (!reply.envelope.error.empty()) return "the server answered: " + reply.envelope.error;
    return {};
}
}  // namespace

platform::Task<void> Analytics::SendReport(platform::HttpRequest request, std::string_view report,
                                           platform::CancellationToken token, FailureHandler onFailed) {
    if (platform::HttpClient::TryCurrent() == nullptr) {
        // A set-up fault rather than a network one: say so even with the leveled log switched off.
        platform::PlatformLog::Warning("[" + std::string(CATEGORY) +
                                       "] No HTTP client on this thread; the match " + std::string(report) +
                                       " report was not sent");
        if (onFailed) onFailed("no HTTP client");
        co_return;
    }
    const std::string what(report);
    // A network error's text and a non-empty envelope error reach the platform log there.
    ServerReply reply =
        co_await ServerRequest::SendAndLog(std::move(request), std::string(CATEGORY), std::move(token));
    const std::string why = WhyNotDelivered(reply);
    if (why.empty()) {
        Logging::Log::Debug(CATEGORY, "Match " + what + " reported");
        co_return;
    }
    if (onFailed) onFailed(why);
}

}  // namespace VorbelGames::Server::Skillz
