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

HashRecord MakeHash(const InGame_MatchCore& core, const InGame_Ui* ui, bool end) {
    HashRecord h;
    const platform::TimeState& time = platform::Time::State();
    h.frame = time.frameCount;
    h.step = time.fixedStepCount;
    h.end = end;
    platform::Sha256 coreSha;
    InGame_PutCoreState(coreSha, core);
    h.core = platform::Sha256::Hex(coreSha.Finish());
    if (ui != nullptr) {
        platform::Sha256 playSha;
        InGame_PutPlayState(playSha, *ui);
        h.play = platform::Sha256::Hex(playSha.Finish());
    }
    return h;
}

bool SecondClock::Due(double sincePlay) {
    // Frame times are sums of 1/60 s: a whole second may come out a hair below its value.
    constexpr double SLACK = 1e-6;
    if (std::isnan(sincePlay) || sincePlay + SLACK < _next) return false;
    _next = std::floor(sincePlay + SLACK) + 1;
    return true;
}

}  // namespace app
