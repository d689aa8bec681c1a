// The state machine: SetStatus and the entry action of every state.
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_PopupOpener.h"
#include "game/play/InGame_ResultView.h"
#include "game/play/InGame_Theme.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/rules/TQ_DataManager.h"
#include "game/shell/feedback/AudioHelper.h"
#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

using Helper::AudioHelper;
using Helper::Bgm;
using Helper::Fx;

void InGame_Ui::SetStatus(eInGameStatus status) {
    // A second end of play (the clear request after a time over, say) changes nothing.
    if (status == eInGameStatus::GameOver && nowStatus != eInGameStatus::Play &&
        nowStatus != eInGameStatus::AllGeneratedBingoBall_Wait)
        return;
    nowStatus = status;
    _statusHistory.push_back(static_cast<int32_t>(status));
    if (_parts.btnPause != nullptr) _parts.btnPause->GetNode().SetActive(status == eInGameStatus::Play);
    if (status == eInGameStatus::Play && _firstPlayTime < 0) _firstPlayTime = EventTime().gameTime;
    if (_observer != nullptr) _observer->OnState(EventTime(), status);
    switch (status) {
        case eInGameStatus::Tutorial: EnterTutorial(); break;
        case eInGameStatus::ShowNumbers: EnterShowNumbers(); break;
        case eInGameStatus::Luck: EnterLuck(); break;
        case eInGameStatus::Start: EnterStart(); break;
        case eInGameStatus::Play: EnterPlay(); break;
        case eInGameStatus::AllGeneratedBingoBall_Wait: break;
        case eInGameStatus::GameOver: EnterGameOver(); break;
        case eInGameStatus::Result: EnterResult(); break;
    }
}

void InGame_Ui::SetStateShowNumbers() { SetStatus(eInGameStatus::ShowNumbers); }

void InGame_Ui::EnterTutorial() {
    if (_popupOpener != nullptr) {
        _popupOpener->OpenTutorial(*this);
        return;
    }
    // Without a view to show it, the tutorial cannot hold the game: go on to the numbers.
    VorbelGames::Logging::Log::Warning("InGame_Ui", "No tutorial view to open; showing the numbers");
    SetStateShowNumbers();
}

void InGame_Ui::EnterShowNumbers() {
    if (_parts.content != nullptr) {
        _parts.content->alpha = 1;
        _parts.content->blocksRaycasts = true;
    }
    bingoCardInfo.ShowCardNumbers();
    DelayGame(SHOW_NUMBERS_TIME, [this] { SetStatus(eInGameStatus::Luck); });
}

void InGame_Ui::SetLuckBannerHeight(float scaleY, float seconds) {
    if (_parts.luckBanner == nullptr) return;
    platform::Node& banner = *_parts.luckBanner;
    banner.SetActive(true);
    InGame_ViewKit::KillTweens(banner);
    auto tween = InGame_ViewKit::ScaleYTo(banner, scaleY, seconds);
    if (scaleY <= 0) {
        platform::WeakNode weak = banner.shared_from_this();
        tween->OnComplete([weak] {
            if (auto n = weak.lock()) n->SetActive(false);
        });
    }
}

void InGame_Ui::EnterLuck() {
    theme->SetStartThemeDetailAni();
    AudioHelper::Play(Bgm::bgm_ingame);
    DelayGame(LUCK_REVEAL_DELAY, [this] {
        AudioHelper::Play(Fx::ready);
        SetLuckBannerHeight(1, LUCK_BANNER_TWEEN_TIME);
        bingoCardInfo.ShowLuck();
    });
    DelayGame(LUCK_TIME, [this] {
        SetLuckBannerHeight(0, LUCK_BANNER_TWEEN_TIME);
        SetStatus(eInGameStatus::Start);
    });
}

void InGame_Ui::EnterStart() {
    AudioHelper::Play(Fx::start);
    if (_parts.startAni == nullptr) {
        OnCompleteStartAni();
        return;
    }
    platform::Node& ani = *_parts.startAni;
    ani.SetActive(true);
    ani.Transform().localScale = {0.2f, 0.2f, 1};
    InGame_ViewKit::ScaleTo(ani, {1, 1, 1}, START_ANI_TIME)
        ->SetEase(platform::Ease::OutElastic)
        ->OnComplete([this] { OnCompleteStartAni(); });
}

void InGame_Ui::OnCompleteStartAni() {
    if (_parts.startAni != nullptr) _parts.startAni->SetActive(false);
    DelayGame(START_TO_PLAY_DELAY, [this] { SetStatus(eInGameStatus::Play); });
}

void InGame_Ui::EnterPlay() {
    isPlayTimeFlow = true;
    GenerateBingoNumber();
}

void InGame_Ui::EnterGameOver() {
    AudioHelper::Stop(Bgm::bgm_ingame);
    AudioHelper::Stop(Fx::tictoc);
    bingoBallInfo->SetActiveFlowTime(false);
    bingoBallInfo->SetUsingItem(Game_Enum::eItemType::Item_LockBingoBallTime, false);
    isPlayTimeFlow = false;
    SetTimeWarning(false);
    if (_observer != nullptr) {
        const InGame_EndReason reason = gameOverFromPause ? InGame_EndReason::Quit
                                        : isClear         ? InGame_EndReason::Cleared
                                                          : InGame_EndReason::TimeOver;
        _observer->OnEnd(EventTime(), reason, data->remainTime.Get());
    }
    if (gameOverFromPause) {
        if (_parts.timeOverAni != nullptr) _parts.timeOverAni->SetActive(false);
        SetStatus(eInGameStatus::Result);
    } else if (isClear) {
        DelayGame(CLEAR_TO_RESULT_TIME, [this] { SetStatus(eInGameStatus::Result); });
    } else {
        AudioHelper::Play(Fx::times_up);
        if (_parts.timeOverAni != nullptr) {
            platform::Node& ani = *_parts.timeOverAni;
            ani.SetActive(true);
            ani.Transform().localScale = {0.2f, 0.2f, 1};
            InGame_ViewKit::ScaleTo(ani, {1, 1, 1}, 0.6f)->SetEase(platform::Ease::OutBack);
        }
        DelayGame(TIME_OVER_TO_RESULT_TIME, [this] { SetStatus(eInGameStatus::Result); });
    }
}

void InGame_Ui::EnterResult() {
    bingoBallInfo->SetFever(false);
    if (_parts.content != nullptr) {
        _parts.content->alpha = 0;
        _parts.content->blocksRaycasts = false;
    }
    if (_parts.timeOverAni != nullptr) _parts.timeOverAni->SetActive(false);
    if (_observer != nullptr) _observer->OnResult(EventTime(), ComputeFinalScore());
    if (popupResult != nullptr) popupResult->SetResult(false);
}
