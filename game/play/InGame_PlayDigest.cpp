#include "game/play/InGame_PlayDigest.h"

#include "game/core/InGame_MatchDigest.h"

#include "game/play/InGame_BingoBall.h"
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_BingoBallTimeBar.h"
#include "game/play/InGame_ItemController.h"
#include "game/play/InGame_Ui.h"
#include "platform/crypto/Sha256.h"

namespace {

void PutFeed(platform::Sha256& sha, const InGame_BingoBallInfo& feed) {
    sha.PutI32(feed.nowNumber);
    sha.PutBool(feed.isLockBingoBallTime);
    sha.PutFloat(feed.maxItemLockTime);
    sha.PutFloat(feed.remainLockBingoBallTime);
    const auto balls = feed.GetBalls();
    sha.PutU32(static_cast<uint32_t>(balls.size()));
    for (const InGame_BingoBall* ball : balls) {
        sha.PutI32(ball->GetNumber());
        sha.PutI32(ball->GetAniCount());
        sha.PutBool(ball->HasPaidBonus());
        sha.PutBool(ball->IsGrownIn());
        const InGame_BingoBallTimeBar* bar = ball->GetTimeBar();
        sha.PutBool(bar != nullptr);
        if (bar == nullptr) continue;
        sha.PutFloat(bar->remainTime);
        sha.PutFloat(bar->maxRemainTime);
        sha.PutBool(bar->isFlowTime);
        sha.PutBool(bar->isShowCompleteBingoBall);
    }
}

}  // namespace

void InGame_PutPlayState(platform::Sha256& sha, const InGame_Ui& ui) {
    sha.PutText("feed");
    sha.PutBool(ui.bingoBallInfo != nullptr);
    if (ui.bingoBallInfo != nullptr) PutFeed(sha, *ui.bingoBallInfo);
    sha.PutText("items");
    sha.PutBool(ui.itemInfo != nullptr);
    if (ui.itemInfo != nullptr) ui.itemInfo->PutState(sha);
    sha.PutText("presentation stream");
    InGame_PutStream(sha, InGame_PresentationStream);
}
