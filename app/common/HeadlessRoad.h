#pragma once
// The road through the shell on a headless loop (a manual clock, 1/60 s a frame, never sleeping),
// driven by a bot: the title, the lobby, its matches, their results, back to the lobby, out to
// the title. It ends there once every request the run started has completed or failed.
#include <functional>
#include <string>
#include <vector>

#include "app/common/MatchOutcome.h"
#include "app/common/RoadSession.h"

namespace app {

struct HeadlessRoadSetup {
    RoadSetup road;
    // Frames for the start-up and for each match before the run counts as stuck; frames while a
    // request to the game server is under way do not count (the request time-out bounds those).
    long maxFramesPerMatch = 60L * 60 * 30;
    // What this run adds to the thread's services (a screen size, sprite metrics, null video
    // players), installed once they have been reset and before the shell is built.
    std::function<void()> prepareThread;
};

struct RoadOutcome {
    bool ok = false;  // the road came back to the title with every match played
    std::string error;
    bool badSetup = false;  // the setup cannot work (the error names the option)
    std::vector<MatchOutcome> matches;
    long frames = 0;
};

// Called after every frame; return false to stop the run there.
using RoadProbe = std::function<bool(RoadSession& session)>;

// Resets this thread's services, runs the road and returns how it went.
RoadOutcome PlayHeadlessRoad(const HeadlessRoadSetup& setup, const RoadProbe& probe = {});

}  // namespace app
