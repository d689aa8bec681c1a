#include "game/play/InGame_FeverInfo.h"

#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "game/shell/feedback/AudioHelper.h"
#include "platform/ui/Image.h"

void InGame_FeverBar::SetValue(float ratio) {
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

float InGame_FeverBar::GetValue() const { return _parts.fill != nullptr ? _parts.fill->fillAmount : 0.0f; }
bool InGame_FeverBar::IsEffectShown() const { return _parts.effect != nullptr && _parts.effect->activeSelf(); }

void InGame_FeverInfo::Init(InGame_Ui& inGameUi) {
    _inGameUi = &inGameUi;
    maxFever = inGameUi.data->playCardType == Game_Enum::ePlayCardType::Card1 ? Game_Constant::MAX_FEVER_FOR_1CARD
                                                                               : Game_Constant::MAX_FEVER_FOR_2CARD;
    nowFever = 0;
    SetActiveFever(false);
    for (InGame_FeverBar* bar : _parts.bars) {
        if (bar == nullptr) continue;
        bar->SetValue(0);
        bar->SetFeverLook(false);
    }
}

void InGame_FeverInfo::FixedStep(float deltaTime) {
    if (!isFever) AddFever(deltaTime * FEVER_PER_SECOND);
}

void InGame_FeverInfo::AddFeverForUseItem() {
    if (!isFever) AddFever(Game_Constant::ADD_FEVER_FOR_USE_ITEM);
}

void InGame_FeverInfo::AddFever(float amount) {
    if (isFever) return;
    nowFever += amount;
    ShowValue();
    if (nowFever / maxFever >= 1.0f) SetActiveFever(true);
}

void InGame_FeverInfo::ShowValue() {
    const float ratio = maxFever > 0 ? nowFever / maxFever : 0.0f;
    for (InGame_FeverBar* bar : _parts.bars)
        if (bar != nullptr) bar->SetValue(ratio);
}

void InGame_FeverInfo::SetActiveFever(bool active) {
    _turns = 0;
    for (platform::Node* figure : {_parts.timerFigure, _parts.rabbitFigure}) {
        if (figure == nullptr) continue;
        InGame_ViewKit::KillTweens(*figure);
        figure->SetActive(active);
    }
    if (!active) {
        isFever = false;
        nowFever = 0;
        if (_parts.feverTextObj != nullptr) _parts.feverTextObj->SetActive(false);
        return;
    }
    isFever = true;
    Helper::AudioHelper::Play(Helper::Fx::fever);
    for (InGame_FeverBar* bar : _parts.bars)
        if (bar != nullptr) bar->SetFeverLook(true);
    if (_inGameUi != nullptr) {
        if (_inGameUi->bingoBallInfo != nullptr) _inGameUi->bingoBallInfo->SetFever(true);
        _inGameUi->SetActiveFeverAni(true);
        if (InGame_MatchObserver* observer = _inGameUi->GetObserver()) observer->OnFever(_inGameUi->EventTime());
        _inGameUi->DelayGame(FEVER_TEXT_DELAY, [this] {
            if (isFever && _parts.feverTextObj != nullptr) _parts.feverTextObj->SetActive(true);
        });
    }
    Run(true);
}

// Both figures run one way; when the rabbit arrives both turn around and run back, for ever.
void InGame_FeverInfo::Run(bool forward) {
    if (_parts.timerFigure == nullptr || _parts.rabbitFigure == nullptr) return;
    const float sign = forward ? 1.0f : -1.0f;
    for (platform::Node* figure : {_parts.timerFigure, _parts.rabbitFigure}) {
        figure->Transform().localEulerAngles.y = forward ? 0.0f : 180.0f;
        figure->Transform().localScale.x = sign;  // the turn as the flat view shows it
    }
    InGame_ViewKit::MoveXTo(*_parts.timerFigure, sign * TIMER_RUN_X, TIMER_RUN_TIME)->SetEase(platform::Ease::Linear);
    InGame_ViewKit::MoveXTo(*_parts.rabbitFigure, sign * RABBIT_RUN_X, RABBIT_RUN_TIME)
        ->SetEase(platform::Ease::Linear)
        ->OnComplete([this, forward] {
            ++_turns;
            Run(!forward);
        });
}

bool InGame_FeverInfo::IsFeverTextShown() const { return _parts.feverTextObj != nullptr && _parts.feverTextObj->activeSelf(); }
bool InGame_FeverInfo::AreCharactersShown() const {
    return _parts.rabbitFigure != nullptr && _parts.rabbitFigure->activeSelf();
}
