#pragma once
// The state digest of a match on the whole game: the match core's state (InGame_PutCoreState),
// then what the play layer still holds of the rules: the ball feed (each ball's timer, the
// ball-timer lock) and the items (gauge, slots, counts, selection timers).
#include <string>

namespace platform {
class Sha256;
}
class InGame_Ui;

// Feeds the ball feed's and the items' state, in that order.
void InGame_PutPlayState(platform::Sha256& sha, const InGame_Ui& ui);
