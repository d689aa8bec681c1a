#include "app/common/HeadlessRoad.h"

#include <chrono>
#include <thread>

#include "game/shell/app/ShellApplication.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"

namespace app {

RoadOutcome PlayHeadlessRoad(const HeadlessRoadSetup& setup, const RoadProbe& probe) {
    RoadOutcome outcome;
    if (setup.road.bot.empty()) {
        outcome.error = "a headless road needs a bot";
        return outcome;
    }
    platform::ThreadServices::ResetAll();
    if (setup.prepareThread) setup.prepareThread();
    platform::HeadlessLoop headless;
    RoadSession session(headless.Loop(), setup.road);
    if (setup.road.tournament >= session.App().LobbyScreen().Tournaments().size()) {
        outcome.error = "--tournament: the lobby has no tournament " + std::to_string(setup.road.tournament);
        outcome.badSetup = true;
        return outcome;
    }
    session.Start();
    // The guard counts the frames of the road's own work. Frames spent while a request is under
    // way do not count: each request ends by itself (answer, failure or time-out) after a span of
    // real time, which a loop that never sleeps would otherwise spend as countless frames.
    const long limit = setup.maxFramesPerMatch * (setup.road.matches + 1);
    long frames = 0;
    long counted = 0;
    bool stopped = false;
    while (!session.IsDone() && counted < limit) {
        headless.Step();
        ++frames;
        if (!session.RequestsPending()) ++counted;
        session.AfterFrame();
        if (!session.StopError().empty()) {
            outcome.frames = frames;
            outcome.error = session.StopError();
            return outcome;
        }
        if (probe && !probe(session)) {
            stopped = true;
            break;
        }
        // Nothing is left but the answers: wait for them without burning a core.
        if (session.OnlyWaitingForRequests()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    outcome.matches = session.Outcomes();
    outcome.frames = frames;
    if (stopped) {
        outcome.ok = true;
        return outcome;
    }
    if (!session.IsDone()) {
        outcome.error = "stuck: the road did not come back to the title after " + std::to_string(counted) +
                        " frames of its own (" + std::to_string(frames) + " in all)";
        return outcome;
    }
    outcome.ok = static_cast<int>(outcome.matches.size()) == setup.road.matches;
    if (!outcome.ok) outcome.error = "the bot played " + std::to_string(outcome.matches.size()) + " matches";
    for (const MatchOutcome& m : outcome.matches) {
        if (m.ok) continue;
        outcome.ok = false;
        outcome.error = "a match failed: " + m.error;
    }
    return outcome;
}

}  // namespace app
