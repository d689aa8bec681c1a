#pragma once
// A match played on the match core alone: no node tree, no views, no result panel; a headless loop
// (1/60 s a frame) runs the core's fixed step, timers and start animation. It ends at Result.
//
// Only the idle bot plays here so far (it never taps); its event log equals the whole
// application's up to the result (the application's log then adds the result panel's "submit").
#include "app/common/HeadlessMatch.h"

namespace app {

// True for the bots that can play on the core alone.
bool PlaysOnCore(const std::string& bot);

// Prepares this thread's services and plays the match on the core; `frames` counts the frames to
// Result. Throws std::invalid_argument for a bot that cannot play on the core.
MatchOutcome PlayCoreMatch(const HeadlessMatchSetup& setup);

}  // namespace app
