#pragma once
// The state digest of a match on the whole game: the match core's state (InGame_PutCoreState,
// the ball feed and the items included), then what only the play layer holds: the random stream
// the views alone draw from (InGame_PresentationStream).
#include <string>

namespace platform {
class Sha256;
}
class InGame_Ui;

// Feeds the presentation stream's state.
void InGame_PutPlayState(platform::Sha256& sha, const InGame_Ui& ui);
