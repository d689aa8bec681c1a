#pragma once
// The match's receipt and state digests as the event log writes them, for a match on the whole
// application and on the match core alone. Digests are SHA-256 (see game/core/InGame_MatchDigest.h).
#include <string>

#include "app/common/EventLogWriter.h"
#include "app/common/MatchOutcome.h"

class InGame_MatchCore;
class InGame_Ui;

namespace app {

// The packaged build's version, the deal's digest and short code, and who played.
ReceiptRecord MakeReceipt(const InGame_MatchCore& core, const std::string& player);
// The frame and fixed step of the first Play, to count the digest's clock from.
struct PlayMark {
    long frame = 0;
    long step = 0;
    // Marks the loop's frame and step now.
    static PlayMark Now();
};

// The state digests now; `ui` adds the play layer's (none on the core alone).
HashRecord MakeHash(const InGame_MatchCore& core, const InGame_Ui* ui, const PlayMark& play, bool end);

// The outcome's receipt of a match set up on `core`, with its parameters as given.
MatchReceipt OutcomeReceipt(const InGame_MatchCore& core, const GameParamList& params);

// When the next per-second digest is due: at every whole second of game time since Play.
class SecondClock {
public:
    // True once `sincePlay` has reached the next whole second (and then not again until the next).
    bool Due(double sincePlay);
    // Whether Due would be true now, changing nothing.
    bool WouldBeDue(double sincePlay) const;

private:
    double _next = 0;
};

}  // namespace app
