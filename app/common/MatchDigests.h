#pragma once
// The match's receipt and state digests as the event log writes them, for a match on the whole
// application and on the match core alone. Digests are SHA-256 (see game/core/InGame_MatchDigest.h).
#include <string>

#include "app/common/EventLogWriter.h"

class InGame_MatchCore;
class InGame_Ui;

namespace app {

// The packaged build's version, the deal's digest and short code, and who played.
ReceiptRecord MakeReceipt(const InGame_MatchCore& core, const std::string& player);
// The state digests now; `ui` adds the play layer's (none on the core alone).
HashRecord MakeHash(const InGame_MatchCore& core, const InGame_Ui* ui, bool end);

// When the next per-second digest is due: at every whole second of game time since Play.
class SecondClock {
public:
    // True once `sincePlay` has reached the next whole second (and then not again until the next).
    bool Due(double sincePlay);

private:
    double _next = 0;
};

}  // namespace app
