/*
 * Turns the state of a match into SHA-256 input, so that two runs can be compared by a short
 * value. The helpers in the unnamed namespace each feed one part of the state into a hash they are
 * handed. The deal and ball digests create their own hash and return it as hex, while
 * InGame_PutCoreState only feeds the caller's hash and leaves finishing it to the caller. The
 * order and width of the Put calls are the format itself: adding, dropping or moving one changes
 * the resulting digests, and they no longer compare with those made before.
 */
#include "game/core/InGame_MatchDigest.h"

#include <cctype>

#include "game/core/InGame_MatchCore.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "platform/core/Time.h"
#include "platform/crypto/Sha256.h"

namespace {

// The length goes first so that neighbouring lists cannot run together: {1},{2,3} feeds 1,1,2,2,3
// while {1,2},{3} feeds 2,1,2,1,3. An empty list still feeds its 0.
void PutList(platform::Sha256& sha, const std::vector<int32_t>& values) {
    sha.PutU32(static_cast<uint32_t>(values.size()));
    for (int32_t v : values) sha.PutI32(v);
}

// The counts are widened to 64 bits because long has 32 bits on some platforms and 64 on others.
// The time scale comes from the global time state, not from the clock passed in.
void PutClock(platform::Sha256& sha, const InGame_PlayClock& clock) {
    sha.PutU64(static_cast<uint64_t>(clock.frames));
    sha.PutU64(static_cast<uint64_t>(clock.steps));
    sha.PutDouble(platform::Time::State().timeScale);
}

// The status history is fed besides the current status, so two matches that reached the same
// status by different routes give different digests.
void PutFlow(platform::Sha256& sha, const InGame_MatchCore& core) {
    sha.PutI32(static_cast<int32_t>(core.nowStatus));
    sha.PutBool(core.isPlayTimeFlow);
    sha.PutBool(core.isTimeWarning);
    sha.PutBool(core.isRemain3sVib);
    sha.PutBool(core.isRemain2sVib);
    sha.PutBool(core.isRemain1sVib);
    sha.PutBool(core.isClear);
    sha.PutBool(core.gameOverFromPause);
    sha.PutFloat(core.nextBingoBallRemainTime);
    PutList(sha, core.GetStatusHistory());
}

// The remaining numbers are fed in their stored order, so the same pool in another order counts as
// a different state.
void PutData(platform::Sha256& sha, const TQ_DataManager& d) {
    sha.PutI32(static_cast<int32_t>(d.playCardType));
    sha.PutFloat(d.PLAY_TIME.Get());
    sha.PutFloat(d.BINGO_BALL_TIME.Get());
    sha.PutFloat(d.remainTime.Get());
    sha.PutI32(d.playScore.Get());
    sha.PutI32(d.totalSpeedScore.Get());
    sha.PutI32(d.totalLuckScore.Get());
    sha.PutI32(d.totalBingoCount.Get());
    sha.PutI32(d.totalCoverAllCount.Get());
    sha.PutI32(d.totalPenaltyScore.Get());
    PutList(sha, d.GetRemainNumbers());
    // The letters are not int32_t values, so PutList cannot take them; this writes the same layout
    // by hand, the count and then each value.
    sha.PutU32(static_cast<uint32_t>(d.GetRemoveBingoLetter().size()));
    for (auto letter : d.GetRemoveBingoLetter()) sha.PutI32(static_cast<int32_t>(letter));
    sha.PutI32(d.GetBingoLetterSameCheckCount());
}

// Cards in play are the first ones (card i plays when i is below the card count).
int32_t ActiveCards(const InGame_BingoCardInfo& cards) {
    // Counting stops at the first inactive card, which relies on the active ones standing at the
    // front.
    int32_t count = 0;
    while (count < InGame_BingoCardInfo::CARD_COUNT && cards.IsActiveCard(count)) ++count;
    return count;
}

// The card count comes first, and cards that are not in play are left out, so whatever they hold
// cannot make two equal matches differ.
void PutCards(platform::Sha256& sha, const InGame_BingoCardInfo& cards) {
    sha.PutI32(ActiveCards(cards));
    for (int32_t c = 0; c < ActiveCards(cards); ++c) {
        const InGame_BingoCard& card = cards.bingoCards[static_cast<size_t>(c)];
        for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT; ++i) {
            const InGame_BingoCardNumber& cell = card.GetCell(i);
            sha.PutI32(cell.GetNumber());
            sha.PutI32(cell.GetOriginalNumber());
            sha.PutBool(cell.CheckMarked());
            sha.PutBool(cell.CheckBingo());
            sha.PutBool(cell.IsLuck());
        }
        // Claimed lines are fed in list order, so the order of claiming counts as well as the set
        // of lines.
        PutList(sha, card.bingoLinkedList);
    }
}

void PutStreams(platform::Sha256& sha) {
    // A stream's number is not fed; its position in this loop identifies it. Reordering the enum
    // would therefore change the digest even with the same generator states.
    for (int32_t i = 0; i < TQ_Util::STREAM_COUNT; ++i) {
        const auto type = static_cast<TQ_Util::eRandomType>(i);
        if (type != InGame_PresentationStream) InGame_PutStream(sha, type);
    }
}

// The number each cell was dealt: a cannon hit later clears a cell's number, not its deal.
int32_t DealtNumber(const InGame_BingoCardNumber& cell, int32_t index) {
    return index == InGame_BingoCard::CENTRE_INDEX ? -1 : cell.GetOriginalNumber();
}

// Times are fed as exact float bits, so a difference in the last bit of a ball's remaining time is
// enough to change the digest. The balls go in feed order, with their count first.
void PutFeed(platform::Sha256& sha, const InGame_BallFeed& feed) {
    sha.PutI32(feed.NewestNumber());
    sha.PutBool(feed.isLockBingoBallTime);
    sha.PutFloat(feed.maxItemLockTime);
    sha.PutFloat(feed.remainLockBingoBallTime);
    sha.PutU32(static_cast<uint32_t>(feed.Balls().size()));
    for (const InGame_FeedBall& ball : feed.Balls()) {
        sha.PutI32(ball.number);
        sha.PutI32(ball.steps);
        sha.PutBool(ball.paid);
        sha.PutBool(ball.grownIn);
        sha.PutBool(ball.leaving);
        sha.PutFloat(ball.timer.remainTime);
        sha.PutFloat(ball.timer.maxRemainTime);
        sha.PutBool(ball.timer.isFlowTime);
        sha.PutBool(ball.timer.isShowCompleteBingoBall);
    }
}

void PutTimer(platform::Sha256& sha, const InGame_SelectTimer& timer) {
    sha.PutI32(timer.maxFlowSelectTime);
    sha.PutFloat(timer.flowSelectTime);
    sha.PutBool(timer.isFlowSelectTime);
}

void PutItems(platform::Sha256& sha, const InGame_Items& items) {
    sha.PutU32(static_cast<uint32_t>(items.slots.size()));
    for (size_t i = 0; i < items.slots.size(); ++i) {
        sha.PutI32(static_cast<int32_t>(items.slots[i]));
        // The flag list may be shorter than the slot list. The size test runs before the read, and
        // a slot without a flag counts as not interactable.
        sha.PutBool(i < items.interactable.size() && items.interactable[i]);
    }
    PutList(sha, items.held);
    sha.PutI32(items.gaugeValue);
    sha.PutI32(items.addGaugeValue);
    sha.PutBool(items.isFlowAdd);
    sha.PutBool(items.isFullAni);
    for (int32_t value :
         {items.freeMarkingCount, items.maxFreeMarkingCount, items.goldenBallCount, items.maxGoldenBallCount,
          items.cannonCount, items.maxCannonCount, items.windUsingCount, items.boosterUsingCount})
        sha.PutI32(value);
    sha.PutBool(items.isWindUsing);
    sha.PutBool(items.isBallBoosterUsing);
    sha.PutBool(items.isJokerUsing);
    // Pointers avoid copying the timers. Their order here is part of the format, as is that of the
    // counters above.
    for (const InGame_SelectTimer* timer :
         {&items.freeMarkingTimer, &items.cannonTimer, &items.goldenBallTimer, &items.jokerTimer})
        PutTimer(sha, *timer);
    sha.PutBool(items.goldenBallOpen);
    PutList(sha, items.goldenBallNumbers);
    PutList(sha, items.goldenBallPicks);
    sha.PutI32(items.remainSelectCount);
    sha.PutI32(items.maxSelectCount);
    sha.PutBool(items.jokerClosing);
    PutList(sha, items.jokerNumbers);
    sha.PutI32(items.jokerPick);
    sha.PutBool(items.isFirstIndexCorrect);
    PutList(sha, items.cannonPath);
}

}  // namespace

// State and increment together fix every number the generator will give next; the draw count also
// records how far the stream has been used.
void InGame_PutStream(platform::Sha256& sha, Game_Enum::eRandomType type) {
    const platform::Pcg32::State state = TQ_Util::StreamState(type);
    sha.PutU64(state.state);
    sha.PutU64(state.increment);
    sha.PutU64(TQ_Util::DrawCount(type));
}

std::string InGame_DealDigest(const InGame_MatchCore& core) {
    platform::Sha256 sha;
    // The leading word keeps this digest apart from others that happen to feed the same numbers.
    sha.PutText("deal");
    const InGame_BingoCardInfo& cards = core.cards;
    sha.PutI32(ActiveCards(cards));
    for (int32_t c = 0; c < ActiveCards(cards); ++c)
        for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT; ++i)
            sha.PutI32(DealtNumber(cards.bingoCards[static_cast<size_t>(c)].GetCell(i), i));
    PutList(sha, core.GetLuck());
    // Without match data a -1 stands in, so the field is present either way.
    sha.PutI32(core.data != nullptr ? core.data->inGameBgType : -1);
    return platform::Sha256::Hex(sha.Finish());
}

// Order counts: {5,9} and {9,5} give different digests. An empty list still gives a full digest,
// made from the word and a count of 0.
std::string InGame_BallsDigest(const std::vector<int32_t>& balls) {
    platform::Sha256 sha;
    sha.PutText("balls");
    PutList(sha, balls);
    return platform::Sha256::Hex(sha.Finish());
}

std::string InGame_ShortDigest(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i < 8 && i < hex.size(); ++i) {
        // The dash is written only when a fifth digit follows, so "3f2a" gives "3F2A" without a
        // trailing dash, and an empty input gives an empty result.
        if (i == 4) out.push_back('-');
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, and char may be signed.
        out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(hex[i]))));
    }
    return out;
}

// The words between the parts mark where the feed and item state begin. Nothing is finished here,
// so the caller can feed more state into the same hash afterwards.
void InGame_PutCoreState(platform::Sha256& sha, const InGame_MatchCore& core, const InGame_PlayClock& clock) {
    sha.PutText("core");
    PutClock(sha, clock);
    PutFlow(sha, core);
    // Without match data this part is left out entirely, with no placeholder, unlike the theme in
    // InGame_DealDigest.
    if (core.data != nullptr) PutData(sha, *core.data);
    sha.PutBool(core.fever.isFever);
    sha.PutFloat(core.fever.maxFever);
    sha.PutFloat(core.fever.nowFever);
    PutCards(sha, core.cards);
    PutList(sha, core.GetDrawnBalls());
    sha.PutText("feed");
    PutFeed(sha, core.Feed());
    sha.PutText("items");
    PutItems(sha, core.Items());
    PutStreams(sha);
}
