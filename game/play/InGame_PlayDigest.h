#pragma once
// The state digest of a match on the whole game: the match core's state (InGame_PutCoreState),
// then what the play layer still holds of the rules: the ball feed (each ball's timer, the
// ball-timer lock), the items (gauge, slots, counts, selection timers) and the random stream only
// the views draw from (InGame_PresentationStream).
#include <string>

namespace platform {
class Sha256;
}
class InGame_Ui;

// Feeds the ball feed's state, the items' and the presentation stream's, in that order.
void InGame_PutPlayState(platform::Sha256& sha, const InGame_Ui& ui);
