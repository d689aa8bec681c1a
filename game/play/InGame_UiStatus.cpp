// What each state of the match shows: the core decides the state and its timers, this shows it.
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_PopupOpener.h"
#include "game/play/InGame_ResultView.h"
#include "game/play/InGame_Theme.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/services/feedback/AudioHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

using Helper::AudioHelper;
using Helper::Bgm;
using Helper::Fx;

// The pause button belongs to Play alone: entering another status hides it again, so outside Play
// there is nothing to press.
void InGame_Ui::OnStatusSet(eInGameStatus status) {
    if (_parts.btnPause != nullptr) _parts.btnPause->GetNode().SetActive(status == eInGameStatus::Play);
}

// False means no popup opener was set and no tutorial was opened, so the caller must not wait for
// one.
bool InGame_Ui::OpenTutorial() {
    if (_popupOpener == nullptr) return false;
    _popupOpener->OpenTutorial(*this);
    return true;
}

void InGame_Ui::OnShowNumbers() {
    // Undoes the hiding done in Init. Alpha and raycasts change together, so a card that cannot be
    // seen cannot be pressed either.
    if (_parts.content != nullptr) {
        _parts.content->alpha = 1;
        _parts.content->blocksRaycasts = true;
    }
}

void InGame_Ui::SetLuckBannerHeight(float scaleY, float seconds) {
    if (_parts.luckBanner == nullptr) return;
    platform::Node& banner = *_parts.luckBanner;
    banner.SetActive(true);
    // A tween still running on the banner is stopped first; otherwise an opening and a closing
    // could both write its y scale.
    InGame_ViewKit::KillTweens(banner);
    auto tween = InGame_ViewKit::ScaleYTo(banner, scaleY, seconds);
    // When closing, the node stays active until the tween ends, so the shrinking is seen.
    if (scaleY <= 0) {
        // Held weakly because the view may be destroyed before the tween completes; lock() then
        // yields null and nothing is touched.
        platform::WeakNode weak = banner.shared_from_this();
        tween->OnComplete([weak] {
            if (auto n = weak.lock()) n->SetActive(false);
        });
    }
}

void InGame_Ui::OnLuck() {
    theme->SetStartThemeDetailAni();
    AudioHelper::Play(Bgm::bgm_ingame);
}

void InGame_Ui::OnLuckReveal() {
    AudioHelper::Play(Fx::ready);
    SetLuckBannerHeight(1, LUCK_BANNER_TWEEN_TIME);
}

void InGame_Ui::OnLuckEnd() {
    SetLuckBannerHeight(0, LUCK_BANNER_TWEEN_TIME);
}

void InGame_Ui::OnStart() {
    AudioHelper::Play(Fx::start);
    if (_parts.startAni == nullptr) return;
    platform::Node& ani = *_parts.startAni;
    ani.SetActive(true);
    // Reset on every call, so the animation grows from a fifth of its size even if an earlier
    // match left it at full scale.
    ani.Transform().localScale = {0.2f, 0.2f, 1};
    InGame_ViewKit::ScaleTo(ani, {1, 1, 1}, START_ANI_TIME)->SetEase(platform::Ease::OutElastic);
}

void InGame_Ui::OnStartEnded() {
    if (_parts.startAni != nullptr) _parts.startAni->SetActive(false);
}

void InGame_Ui::OnPlayEnding() {
    AudioHelper::Stop(Bgm::bgm_ingame);
    AudioHelper::Stop(Fx::tictoc);
}

void InGame_Ui::OnQuit() {
    if (_parts.timeOverAni != nullptr) _parts.timeOverAni->SetActive(false);
}

void InGame_Ui::OnTimeOver() {
    AudioHelper::Play(Fx::times_up);
    if (_parts.timeOverAni == nullptr) return;
    platform::Node& ani = *_parts.timeOverAni;
    ani.SetActive(true);
    ani.Transform().localScale = {0.2f, 0.2f, 1};
    InGame_ViewKit::ScaleTo(ani, {1, 1, 1}, 0.6f)->SetEase(platform::Ease::OutBack);
}

void InGame_Ui::OnResultShowing() {
    bingoBallInfo->SetFever(false);
    // The same hidden state as after Init; OnShowNumbers brings the content back in the next game.
    if (_parts.content != nullptr) {
        _parts.content->alpha = 0;
        _parts.content->blocksRaycasts = false;
    }
    if (_parts.timeOverAni != nullptr) _parts.timeOverAni->SetActive(false);
}

void InGame_Ui::OnResultShown() {
    if (popupResult != nullptr) popupResult->SetResult(false);
}
