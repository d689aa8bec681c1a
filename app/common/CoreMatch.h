#pragma once
// A match played on the match core alone: no node tree, no views, no result panel; a headless loop
// (1/60 s a frame) runs the core's fixed step, timers and start animation. It ends at Result.
//
// The idle, perfect and human bots play here: they look at the core as the screen would show it
// and tap through it (CoreBotScreen). The event log equals the whole application's up to the
// result (the application's log then adds the result panel's "submit"). The monkey's taps need
// the layout of the whole screen: it plays on the whole application only.
#include "app/common/HeadlessMatch.h"

namespace app {

// The frame in which a hosted match sets its game up (the frames before it load the game scene
// and push the game page).
inline constexpr long HOSTED_SET_UP_FRAME = 13;

// True for the bots that can play on the core alone.
bool PlaysOnCore(const std::string& bot);

// Prepares this thread's services and plays the match on the core; `frames` counts the frames to
// Result. Throws std::invalid_argument for a bot that cannot play on the core.
MatchOutcome PlayCoreMatch(const HeadlessMatchSetup& setup);

}  // namespace app
