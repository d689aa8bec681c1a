// The clock as it shows: the time display, its warning and alarms, added time; pause and resume.
#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_ItemController.h"
#include "game/play/InGame_PopupOpener.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/services/feedback/AudioHelper.h"
#include "platform/ui/Text.h"

using Helper::AudioHelper;

namespace {

// "M:SS.hh" as "{}:{:05.2f}" writes it, without the formatter (the fine clock is written every
// step): for seconds in [0, 60) whose hundredths are not within a hair of a rounding tie, where
// rounding the scaled value to the nearest is what the exact decimal rounding gives. Nothing
// otherwise: the formatter decides.
std::optional<std::string> FineTimeText(int32_t minutes, double seconds) {
    if (minutes < 0 || minutes > 9 || !(seconds >= 0 && seconds < 60)) return std::nullopt;
    const double scaled = seconds * 100;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    if (std::abs(fraction - 0.5) < 1e-6) return std::nullopt;
    const auto hundredths = static_cast<int32_t>(below) + (fraction > 0.5 ? 1 : 0);  // up to 6000
    const int32_t whole = hundredths / 100, cents = hundredths % 100;
    std::string text = "0:00.00";
    text[0] = static_cast<char>('0' + minutes);
    text[2] = static_cast<char>('0' + whole / 10);
    text[3] = static_cast<char>('0' + whole % 10);
    text[5] = static_cast<char>('0' + cents / 10);
    text[6] = static_cast<char>('0' + cents % 10);
    return text;
}

}  // namespace

std::string InGame_Ui::FormatTime(float remainSeconds) {
    const auto whole = static_cast<int32_t>(remainSeconds);  // the fraction cut off
    if (IsFineTime(remainSeconds)) {
        const double seconds = std::fmod(static_cast<double>(remainSeconds), 60.0);
        if (auto text = FineTimeText(whole / 60, seconds)) return *std::move(text);
        return fmt::format("{}:{:05.2f}", whole / 60, seconds);
    }
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void InGame_Ui::RefreshTimeDisplay(float remain) {
    const bool fine = IsFineTime(remain);
    if (_parts.timeBgFine != nullptr) _parts.timeBgFine->SetActive(fine);
    if (_parts.timeBgNormal != nullptr) _parts.timeBgNormal->SetActive(!fine);
    if (_parts.textTime == nullptr) return;
    // Above the fine limit the text changes once a second, so it is formatted only when the
    // second changes (and nothing else wrote the text meanwhile).
    const auto whole = static_cast<int32_t>(remain);
    std::string& text = _parts.textTime->text;
    if (!fine && whole == _shownTimeSecond && text == _shownTimeText) return;
    text = FormatTime(remain);
    _shownTimeSecond = fine ? -1 : whole;
    _shownTimeText = text;
}

void InGame_Ui::OnRemainTimeChanged(float remainSeconds) {
    RefreshTimeDisplay(remainSeconds);
}

void InGame_Ui::OnRemainAlarm(int32_t secondsLeft) {
    PlayHaptic(secondsLeft > 3 ? "WarningRemainTime10" : "WarningRemainTimeCount");
}

std::string InGame_Ui::GetTimeText() const {
    return _parts.textTime != nullptr ? _parts.textTime->text : std::string();
}

bool InGame_Ui::IsFineTimeShown() const {
    return _parts.timeBgFine != nullptr && _parts.timeBgFine->activeSelf();
}

void InGame_Ui::OnTimeWarning(bool on) {
    if (_parts.warningObj != nullptr) _parts.warningObj->SetActive(on);
    platform::Node* pulse = _parts.timePulse;
    if (on) {
        AudioHelper::Play(Helper::Fx::tictoc);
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

void InGame_Ui::OnTimeAdded(float seconds) {
    if (_parts.effects != nullptr) _parts.effects->SpawnAddTime(static_cast<int32_t>(seconds));
}

void InGame_Ui::OnBtnPause() {
    if (_popupOpener != nullptr && _popupOpener->IsPauseOpen()) return;
    if (!_core.CanPause()) return;
    if (_popupOpener == nullptr) {
        VorbelGames::Logging::Log::Warning("InGame_Ui", "No pause view to open");
        return;
    }
    if (_core.isTimeWarning) AudioHelper::Stop(Helper::Fx::tictoc);
    AudioHelper::PlayUiButtonSound();
    _popupOpener->OpenPause(*this);
}

void InGame_Ui::ResumeInGame() {
    AudioHelper::Play(Helper::Bgm::bgm_ingame);
    if (_core.isTimeWarning) AudioHelper::Play(Helper::Fx::tictoc);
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

bool InGame_Ui::IsItemUsing() const {
    return _core.isItemUsing;
}
