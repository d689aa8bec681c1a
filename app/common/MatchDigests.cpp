/*
 * Builds the digest records that let two runs of one match be compared, and times the repeated
 * ones. State hashes are taken from the match core and, when a UI is given, from the play layer
 * too. PlayMark holds the loop's counters at Play, and MakeHash subtracts them from the current
 * ones.
 */
#include "app/common/MatchDigests.h"

#include <cmath>

#include "game/core/InGame_MatchCore.h"
#include "game/core/InGame_MatchDigest.h"
#include "game/play/InGame_PlayDigest.h"
#include "game/play/InGame_Receipt.h"
#include "platform/core/Time.h"
#include "platform/crypto/Sha256.h"

namespace app {

ReceiptRecord MakeReceipt(const InGame_MatchCore& core, const std::string& player) {
    ReceiptRecord r;
    r.version = InGame_Receipt::BuildVersion();
    r.deal = InGame_DealDigest(core);
    r.code = InGame_ShortDigest(r.deal);
    r.player = player;
    return r;
}

PlayMark PlayMark::Now() {
    const platform::TimeState& time = platform::Time::State();
    return {time.frameCount, time.fixedStepCount};
}

HashRecord MakeHash(const InGame_MatchCore& core, const InGame_Ui* ui, const PlayMark& play, bool end) {
    HashRecord h;
    const PlayMark now = PlayMark::Now();
    h.end = end;
    platform::Sha256 coreSha;
    // Counting from Play leaves out the frames before it: Play at frame 100 and a hash at 160 give
    // 60.
    InGame_PutCoreState(coreSha, core, {now.frame - play.frame, now.step - play.step});
    h.core = platform::Sha256::Hex(coreSha.Finish());
    if (ui != nullptr) {
        platform::Sha256 playSha;
        InGame_PutPlayState(playSha, *ui);
        h.play = platform::Sha256::Hex(playSha.Finish());
    }
    return h;
}

MatchReceipt OutcomeReceipt(const InGame_MatchCore& core, const GameParamList& params) {
    MatchReceipt r;
    r.params = params;
    r.version = InGame_Receipt::BuildVersion();
    r.deal = InGame_DealDigest(core);
    r.balls = InGame_BallsDigest(core.GetDrawnBalls());
    return r;
}

namespace {
// Frame times are sums of 1/60 s: a whole second may come out a hair below its value.
constexpr double SLACK = 1e-6;
}  // namespace

bool SecondClock::WouldBeDue(double sincePlay) const {
    // A NaN must be refused first, as its comparison is false and the negation would report it
    // due.
    return !std::isnan(sincePlay) && !(sincePlay + SLACK < _next);
}

bool SecondClock::Due(double sincePlay) {
    if (!WouldBeDue(sincePlay)) return false;
    // With _next at 3, 2.9999999 is due and sets 4; a jump to 5.2 is due once and sets 6.
    _next = std::floor(sincePlay + SLACK) + 1;
    return true;
}

}  // namespace app
