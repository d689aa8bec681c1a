/*
 * Shows the final score on a panel when a match ends. Init hides the panel and clears the last
 * result; SetResult then takes the score from the controller, writes its parts and clears the ball
 * feed and the number board.
 */
#include "game/play/InGame_ResultSummary.h"

#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_GeneratedNumberInfo.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_Util.h"
#include "game/services/feedback/AudioHelper.h"
#include "platform/ui/Text.h"

void InGame_ResultSummary::Init(InGame_Ui& inGameUi) {
    _inGameUi = &inGameUi;
    _hasResult = false;
    _score = {};
    if (_parts.panel != nullptr) _parts.panel->SetActive(false);
}

// The outcome flag is ignored, so a cleared and an uncleared match get the same panel. Before Init
// there is no controller and the call does nothing.
void InGame_ResultSummary::SetResult(bool /*isClear*/) {
    if (_inGameUi == nullptr) return;
    Helper::AudioHelper::Play(Helper::Fx::result);
    _inGameUi->SetTimeWarning(false);
    _score = _inGameUi->ComputeFinalScore();
    _hasResult = true;
    // Every text is optional: a part left null is skipped and the others are still written.
    auto show = [](platform::Text* text, int32_t value) {
        if (text != nullptr) text->text = TQ_Util::GetThousandCommaText(value);
    };
    show(_parts.textTotalScore, _score.total);
    show(_parts.textMarkingScore, _score.marking);
    show(_parts.textSpeedScore, _score.speed);
    show(_parts.textLuckScore, _score.luck);
    show(_parts.textBingoScore, _score.bingo);
    show(_parts.textCoverallTimeScore, _score.coverAllTime);
    show(_parts.textPenaltyScore, _score.penalty);
    if (_parts.panel != nullptr) _parts.panel->SetActive(true);
    if (_inGameUi->bingoBallInfo != nullptr) _inGameUi->bingoBallInfo->DespawnAllBingoBall();
    if (_inGameUi->generatedNumberInfo != nullptr) _inGameUi->generatedNumberInfo->DespawnAll();
}

bool InGame_ResultSummary::IsShown() const {
    return _parts.panel != nullptr && _parts.panel->activeSelf();
}
