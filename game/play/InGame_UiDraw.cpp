// What the core's balls, score and fever show: the feed and the board, the score text and its
// pop-up, the fever bars, figures and banner.
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_FeverInfo.h"
#include "game/play/InGame_GeneratedNumberInfo.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_Util.h"
#include "platform/ui/Text.h"

// One number feeds both the ball feed and the board. Neither pointer is checked, so both must be
// wired before the core draws.
void InGame_Ui::OnBallDrawn(int32_t number) {
    bingoBallInfo->SetBingoBall(number);
    generatedNumberInfo->SetCheckNumber(number);
}

void InGame_Ui::OnBallTimerStarted(int32_t number) {
    bingoBallInfo->OnBallTimerStarted(number);
}

void InGame_Ui::OnBallPaid(int32_t number, int32_t speedBonusType) {
    bingoBallInfo->OnBallPaid(number, speedBonusType);
}

void InGame_Ui::OnBallLock(bool on) {
    if (bingoBallInfo != nullptr) bingoBallInfo->ShowLock(on);
}

// The pop-up gets the increment and the text gets the new total: adding 500 to 12000 passes 500
// and 12500. The text goes through OnScoreSet, so both events format it alike.
void InGame_Ui::OnScoreAdded(int32_t add, int32_t score) {
    if (_parts.effects != nullptr) _parts.effects->SpawnAddScore(add);
    OnScoreSet(score);
}

void InGame_Ui::OnScoreSet(int32_t score) {
    if (_parts.textScore != nullptr) _parts.textScore->text = TQ_Util::GetThousandCommaText(score);
}

void InGame_Ui::OnFeverGauge(float ratio) {
    feverInfo->ShowValue(ratio);
}

void InGame_Ui::OnFever(bool on) {
    feverInfo->ShowFever(on);
    // The end of fever stops here. The banner needs no call to hide it, because SetActiveFeverAni
    // does so 2 game seconds after showing it.
    if (!on) return;
    if (bingoBallInfo != nullptr) bingoBallInfo->SetFever(true);
    SetActiveFeverAni(true);
    feverInfo->ShowFeverTextLater();
}
