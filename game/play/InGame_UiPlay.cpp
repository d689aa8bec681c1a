// The play step on the fixed step, the time display and its warning, pause and resume.
#include <cmath>

#include <fmt/format.h>

#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_FeverInfo.h"
#include "game/play/InGame_ItemController.h"
#include "game/play/InGame_PopupOpener.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "game/shell/feedback/AudioHelper.h"
#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

using Helper::AudioHelper;

void InGame_Ui::FixedUpdate() {
    const float dt = platform::Time::deltaTime();
    PlayStep(dt);
    if (bingoBallInfo != nullptr) bingoBallInfo->FixedStep(dt);
    if (itemInfo != nullptr) itemInfo->FixedStep(dt);
}

void InGame_Ui::PlayStep(float deltaTime) {
    if (!isPlayTimeFlow) return;
    data->remainTime -= deltaTime;
    const float remain = data->remainTime.Get();
    const auto warningLimit = static_cast<float>(Game_Constant::WARNING_LIMIT_REMAIN_TIME);
    if (remain <= 0) {
        data->remainTime = 0.0f;
        isPlayTimeFlow = false;
        isClear = false;
        SetStatus(eInGameStatus::GameOver);
    } else if (!isTimeWarning && remain <= warningLimit) {
        PlayHaptic("WarningRemainTime10");
        SetTimeWarning(true);
    } else if (remain <= 1 && !isRemain1sVib) {
        isRemain1sVib = true;
        PlayHaptic("WarningRemainTimeCount");
    } else if (remain <= 2 && !isRemain2sVib) {
        isRemain2sVib = true;
        PlayHaptic("WarningRemainTimeCount");
    } else if (remain <= 3 && !isRemain3sVib) {
        isRemain3sVib = true;
        PlayHaptic("WarningRemainTimeCount");
    }
    RefreshTimeDisplay();
    if (nextBingoBallRemainTime > 0) {
        nextBingoBallRemainTime -= deltaTime;
        if (nextBingoBallRemainTime <= 0) GenerateBingoNumber();
    }
    feverInfo->FixedStep(deltaTime);
}

std::string InGame_Ui::FormatTime(float remainSeconds) {
    const auto whole = static_cast<int32_t>(remainSeconds);  // the fraction cut off
    if (IsFineTime(remainSeconds))
        return fmt::format("{}:{:05.2f}", whole / 60, std::fmod(static_cast<double>(remainSeconds), 60.0));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void InGame_Ui::RefreshTimeDisplay() {
    const float remain = data != nullptr ? data->remainTime.Get() : 0.0f;
    const bool fine = IsFineTime(remain);
    if (_parts.timeBgFine != nullptr) _parts.timeBgFine->SetActive(fine);
    if (_parts.timeBgNormal != nullptr) _parts.timeBgNormal->SetActive(!fine);
    if (_parts.textTime != nullptr) _parts.textTime->text = FormatTime(remain);
}

std::string InGame_Ui::GetTimeText() const { return _parts.textTime != nullptr ? _parts.textTime->text : std::string(); }

bool InGame_Ui::IsFineTimeShown() const { return _parts.timeBgFine != nullptr && _parts.timeBgFine->activeSelf(); }

void InGame_Ui::SetTimeWarning(bool on) {
    isTimeWarning = on;
    if (_parts.warningObj != nullptr) _parts.warningObj->SetActive(on);
    platform::Node* pulse = _parts.timePulse;
    if (on) {
        AudioHelper::Play(Helper::Fx::tictoc);
        isRemain3sVib = false;
        isRemain2sVib = false;
        isRemain1sVib = false;
        if (pulse != nullptr) {
            InGame_ViewKit::KillTweens(*pulse);
            pulse->Transform().localScale = {1, 1, 1};
            InGame_ViewKit::ScaleTo(*pulse, {1.15f, 1.15f, 1}, 0.5f)->SetLoops(-1, platform::LoopType::Yoyo);
        }
    } else {
        AudioHelper::Stop(Helper::Fx::tictoc);
        if (pulse != nullptr) {
            InGame_ViewKit::KillTweens(*pulse);
            pulse->Transform().localScale = {1, 1, 1};
        }
    }
}

void InGame_Ui::AddRemainTime(float seconds) {
    if (_parts.effects != nullptr) _parts.effects->SpawnAddTime(static_cast<int32_t>(seconds));
    data->remainTime += seconds;
    if (_observer != nullptr) _observer->OnTimeAdd(EventTime(), seconds);
    if (seconds > 0 && isTimeWarning &&
        data->remainTime.Get() > static_cast<float>(Game_Constant::WARNING_LIMIT_REMAIN_TIME))
        SetTimeWarning(false);
    RefreshTimeDisplay();
}

void InGame_Ui::SetNextBingoBallTime() {
    const float ballTime = data->BINGO_BALL_TIME.Get();
    nextBingoBallRemainTime = feverInfo->isFever ? ballTime * 0.5f + Game_Constant::BINGO_BALL_SHOW_ANI_TIME
                                                 : ballTime + Game_Constant::BINGO_BALL_SHOW_ANI_TIME;
}

void InGame_Ui::AllGeneratedBingoBall() {
    SetStatus(eInGameStatus::AllGeneratedBingoBall_Wait);
    DelayGame(ALL_BALLS_WAIT_TIME, [this] { SetGameClear(); });
}

// A refused end request (outside Play and the all-balls wait) leaves the end flags as they were, so
// that a later end of another kind is not taken for this one.
bool InGame_Ui::CanEndPlay() const {
    return nowStatus == eInGameStatus::Play || nowStatus == eInGameStatus::AllGeneratedBingoBall_Wait;
}

void InGame_Ui::SetGameClear() {
    if (!CanEndPlay()) return;
    isClear = true;
    SetStatus(eInGameStatus::GameOver);
}

void InGame_Ui::GameOverFromPause() {
    if (!CanEndPlay()) return;
    isClear = false;
    gameOverFromPause = true;
    SetStatus(eInGameStatus::GameOver);
}

void InGame_Ui::OnBtnPause() {
    if (_popupOpener != nullptr && _popupOpener->IsPauseOpen()) return;
    if (nowStatus != eInGameStatus::Play || IsItemUsing()) return;
    if (_popupOpener == nullptr) {
        VorbelGames::Logging::Log::Warning("InGame_Ui", "No pause view to open");
        return;
    }
    if (isTimeWarning) AudioHelper::Stop(Helper::Fx::tictoc);
    AudioHelper::PlayUiButtonSound();
    _popupOpener->OpenPause(*this);
}

void InGame_Ui::ResumeInGame() {
    AudioHelper::Play(Helper::Bgm::bgm_ingame);
    if (isTimeWarning) AudioHelper::Play(Helper::Fx::tictoc);
}

void InGame_Ui::SetActiveFeverAni(bool active) {
    if (_parts.feverAni == nullptr) return;
    platform::Node& ani = *_parts.feverAni;
    InGame_ViewKit::KillTweens(ani);
    ani.SetActive(active);
    if (!active) return;
    ani.Transform().localScale = {0.2f, 0.2f, 1};
    platform::WeakNode weak = ani.shared_from_this();
    InGame_ViewKit::ScaleTo(ani, {1, 1, 1}, 0.5f)->SetEase(platform::Ease::OutBack);
    DelayGame(2.0f, [weak] {
        if (auto n = weak.lock()) n->SetActive(false);
    });
}

bool InGame_Ui::IsItemUsing() const { return itemInfo != nullptr && itemInfo->IsItemUsing(); }
