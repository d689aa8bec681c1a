/*
 * Shows fever: the gauge on the bars, the fever look and text, and two figures that run back and
 * forth. Init resets the bars, ShowValue feeds them, ShowFever switches the mode, and
 * ShowFeverTextLater starts the delayed text and the run. ShowFever(true) has to come before
 * ShowFeverTextLater, because the delayed text checks _shown. The run restarts itself without end
 * until ShowFever kills its tweens.
 */
#include "game/play/InGame_FeverInfo.h"

#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/services/feedback/AudioHelper.h"
#include "platform/ui/Image.h"

void InGame_FeverBar::SetValue(float ratio) {
    // Held to the range 0 to 1, so a ratio of 1.2 fills the bar and -0.1 empties it.
    if (_parts.fill != nullptr) _parts.fill->fillAmount = ratio < 0 ? 0 : (ratio > 1 ? 1 : ratio);
}

void InGame_FeverBar::SetFeverLook(bool on) {
    if (_parts.effect != nullptr) _parts.effect->SetActive(on);
    if (_parts.feverText != nullptr) {
        _parts.feverText->SetActive(on);
        if (on) {
            _parts.feverText->Transform().localScale = {0.2f, 0.2f, 1};
            InGame_ViewKit::ScaleTo(*_parts.feverText, {1, 1, 1}, 0.4f)->SetEase(platform::Ease::OutBack);
        }
    }
}

float InGame_FeverBar::GetValue() const {
    return _parts.fill != nullptr ? _parts.fill->fillAmount : 0.0f;
}
bool InGame_FeverBar::IsEffectShown() const {
    return _parts.effect != nullptr && _parts.effect->activeSelf();
}

void InGame_FeverInfo::Init(InGame_Ui& inGameUi) {
    _inGameUi = &inGameUi;
    for (InGame_FeverBar* bar : _parts.bars) {
        if (bar == nullptr) continue;
        bar->SetValue(0);
        bar->SetFeverLook(false);
    }
}

void InGame_FeverInfo::ShowValue(float ratio) {
    for (InGame_FeverBar* bar : _parts.bars)
        if (bar != nullptr) bar->SetValue(ratio);
}

void InGame_FeverInfo::ShowFever(bool on) {
    _turns = 0;
    _shown = on;
    for (platform::Node* figure : {_parts.timerFigure, _parts.rabbitFigure}) {
        if (figure == nullptr) continue;
        // Killed when switching on as well as off, so the completion of an older run cannot start
        // a second chain beside the new one.
        InGame_ViewKit::KillTweens(*figure);
        figure->SetActive(on);
    }
    if (!on) {
        if (_parts.feverTextObj != nullptr) _parts.feverTextObj->SetActive(false);
        return;
    }
    Helper::AudioHelper::Play(Helper::Fx::fever);
    for (InGame_FeverBar* bar : _parts.bars)
        if (bar != nullptr) bar->SetFeverLook(true);
}

void InGame_FeverInfo::ShowFeverTextLater() {
    if (_inGameUi != nullptr)
        _inGameUi->DelayGame(FEVER_TEXT_DELAY, [this] {
            // Fever may end during the delay, so the flag is read when the delay is over, not when
            // it is set up.
            if (_shown && _parts.feverTextObj != nullptr) _parts.feverTextObj->SetActive(true);
        });
    // The figures start at once, without waiting for the text.
    Run(true);
}

// Both figures run one way; when the rabbit arrives both turn around and run back, for ever.
void InGame_FeverInfo::Run(bool forward) {
    // Both figures are needed, since the rabbit's arrival turns the two of them.
    if (_parts.timerFigure == nullptr || _parts.rabbitFigure == nullptr) return;
    const float sign = forward ? 1.0f : -1.0f;
    for (platform::Node* figure : {_parts.timerFigure, _parts.rabbitFigure}) {
        figure->Transform().localEulerAngles.y = forward ? 0.0f : 180.0f;
        figure->Transform().localScale.x = sign;  // the turn as the flat view shows it
    }
    // The target is mirrored around 0: the forward leg ends at plus TIMER_RUN_X, the way back at
    // minus. This tween has no completion step, so the timer figure's arrival starts nothing.
    InGame_ViewKit::MoveXTo(*_parts.timerFigure, sign * TIMER_RUN_X, TIMER_RUN_TIME)
        ->SetEase(platform::Ease::Linear);
    InGame_ViewKit::MoveXTo(*_parts.rabbitFigure, sign * RABBIT_RUN_X, RABBIT_RUN_TIME)
        ->SetEase(platform::Ease::Linear)
        ->OnComplete([this, forward] {
            // Counts the rabbit's arrivals since the last ShowFever call, which sets it to 0.
            ++_turns;
            Run(!forward);
        });
}

bool InGame_FeverInfo::IsFeverTextShown() const {
    return _parts.feverTextObj != nullptr && _parts.feverTextObj->activeSelf();
}
bool InGame_FeverInfo::AreCharactersShown() const {
    // The rabbit answers for both figures, as ShowFever switches them together.
    return _parts.rabbitFigure != nullptr && _parts.rabbitFigure->activeSelf();
}
