#include "app/common/HeadlessRoad.h"

#include "game/shell/app/ShellApplication.h"
#include "platform/core/MainLoop.h"

namespace app {

RoadOutcome PlayHeadlessRoad(const HeadlessRoadSetup& setup, const RoadProbe& probe) {
    RoadOutcome outcome;
    if (setup.road.bot.empty()) {
        outcome.error = "a headless road needs a bot";
        return outcome;
    }
    ResetRoadThread();
    platform::HeadlessLoop headless;
    RoadSession session(headless.Loop(), setup.road);
    if (setup.road.tournament >= session.App().LobbyScreen().Tournaments().size()) {
        outcome.error = "--tournament: the lobby has no tournament " + std::to_string(setup.road.tournament);
        outcome.badSetup = true;
        return outcome;
    }
    session.Start();
    const long limit = setup.maxFramesPerMatch * (setup.road.matches + 1);
    long frames = 0;
    bool stopped = false;
    while (!session.IsDone() && frames < limit) {
        headless.Step();
        ++frames;
        session.AfterFrame();
        if (probe && !probe(session)) {
            stopped = true;
            break;
        }
    }
    outcome.matches = session.Outcomes();
    outcome.frames = frames;
    if (stopped) {
        outcome.ok = true;
        return outcome;
    }
    if (!session.IsDone()) {
        outcome.error = "stuck: the road did not come back to the title after " + std::to_string(frames) + " frames";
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
