#pragma once
// A match-flow test bed: a headless loop with an HTTP client and a loopback game server, fixed
// application facts, a memory preference store, a fresh tournament lobby, match data and match
// flow controller, a scene router that records the changes, a fixed calendar day, and every
// failure of a forgotten task collected. Everything per thread is put back afterwards.
#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "game/match/SkillzGameController.h"
#include "game/match/SkillzSceneRouter.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/core/Awaitables.h"
#include "platform/core/Task.h"
#include "platform/core/ThreadServices.h"
#include "platform/tournament/TournamentLobby.h"
#include "tests/VorbelSDK.Runtime/Server/ServerTestSupport.h"

namespace matchtest {

// Records each scene change; each takes one frame, as a navigator's would at least.
class RecordingRouter final : public SkillzSceneRouter {
public:
    std::vector<std::string> changes;
    std::function<void(const std::string&)> onChange;  // runs when a change completes

    platform::Task<void> ChangeToBlankScene() override { return Change("blank"); }
    platform::Task<void> ChangeToGameScene() override { return Change("game"); }
    platform::Task<void> ChangeToTitleScene() override { return Change("title"); }

private:
    platform::Task<void> Change(std::string name) {
        co_await platform::NextFrame();
        changes.push_back(name);
        if (onChange) onChange(name);
    }
};

class UnobservedFailures {
public:
    UnobservedFailures() {
        _previous = platform::TaskRuntime::SetUnobservedExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                messages.emplace_back(ex.what());
            } catch (...) {
                messages.emplace_back("unknown failure");
            }
        });
    }
    ~UnobservedFailures() { platform::TaskRuntime::SetUnobservedExceptionHandler(std::move(_previous)); }
    std::vector<std::string> messages;

private:
    platform::TaskRuntime::Handler _previous;
};

inline constexpr std::chrono::year_month_day TODAY{std::chrono::year{2024}, std::chrono::month{7},
                                                   std::chrono::day{15}};

struct MatchFixture : servertest::SdkFixture {
    UnobservedFailures failures;
    nettest::HttpTestServer server;
    std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();

    MatchFixture() {
        VorbelGames::ServerHelper::SetUrl(server.Url());
        server.Answer("PUT", "/api/skillz/match/begin", {200, R"({"data":"ok","error":""})"});
        server.Answer("PUT", "/api/skillz/match/end", {200, R"({"data":"ok","error":""})"});
        Controller().SetSceneRouter(router);
        Controller().SetDateSource([] { return TODAY; });
    }
    ~MatchFixture() { platform::ThreadServices::ResetAll(); }

    static SkillzGameController& Controller() { return SkillzGameController::Instance(); }
    static platform::tournament::TournamentLobby& Lobby() {
        return platform::tournament::TournamentLobby::Current();
    }

    // Launches the lobby through the controller, as the title page's start does.
    void Launch() {
        auto toGame = Controller().ToGame("Simulated");
        loop.RunUntil([&] { return toGame.IsCompleted(); }, 10);
        toGame.GetResult();
    }
    bool WaitForRequests(const std::string& path, size_t count, double seconds = 5.0) {
        return RunUntil([&] { return server.RequestCount(path) >= count; }, seconds);
    }
    std::vector<nettest::RecordedRequest> RequestsTo(const std::string& path) const {
        std::vector<nettest::RecordedRequest> out;
        for (auto& r : server.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
};

inline constexpr const char* BEGIN_PATH = "/api/skillz/match/begin";
inline constexpr const char* END_PATH = "/api/skillz/match/end";

}  // namespace matchtest
