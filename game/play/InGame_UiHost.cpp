// What the cards ask of the controller: the speed bonus, the running score, delays, the items,
// and the sounds, haptics and effects of a mark or a bingo call.
#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_ItemController.h"
#include "game/play/InGame_Theme.h"
#include "game/play/InGame_Ui.h"
#include "game/services/feedback/AudioHelper.h"
#include "game/services/feedback/MMVibrationHelper.h"

// More than a query: each call runs the core's PaySpeedBonus and plays the sound for the type it
// returns, so asking twice for one mark would repeat both.
SpeedBonus InGame_Ui::GetSpeedBonus(int32_t number) {
    const SpeedBonus speed = _core.PaySpeedBonus(number);
    Helper::AudioHelper::PlayToStringName(TQ_Score::SoundForSpeedType(speed.type));
    return speed;
}

// The speed type is part of the card interface but is dropped here; the core takes the points
// alone.
void InGame_Ui::AddPlayScore(int32_t add, int32_t /*speedBonusType*/) {
    _core.AddPlayScore(add);
}

void InGame_Ui::Delay(float seconds, std::function<void()> work) {
    _core.Delay(seconds, std::move(work));
}

bool InGame_Ui::IsCannonAiming() const {
    return _core.IsCannonAiming();
}

int32_t InGame_Ui::GetFreeMarkingCount() const {
    return _core.GetFreeMarkingCount();
}

void InGame_Ui::UseFreeMarking() {
    _core.CheckUsingItem();
}

void InGame_Ui::OnCorrectMark(int32_t number) {
    _core.OnCorrectMark(number);
}

void InGame_Ui::SetItemInteractableForAllMarked() {
    _core.SetItemInteractableForAllMarked();
}

void InGame_Ui::PlaySound(std::string_view name) {
    Helper::AudioHelper::PlayToStringName(name);
}

void InGame_Ui::StopSound(std::string_view name) {
    Helper::AudioHelper::StopToStringCombine(name);
}

void InGame_Ui::PlayHaptic(std::string_view name) {
    // Without a helper, haptics are silently off, and even an unknown name is not logged.
    if (_vibrationHelper == nullptr) return;
    // Names must match exactly, including case. The two warning names come from OnRemainAlarm: 4
    // seconds left gives WarningRemainTime10, 3 gives WarningRemainTimeCount. Any other name is
    // logged and otherwise ignored.
    if (name == "WrongDaub") {
        _vibrationHelper->WrongDaub();
    } else if (name == "WrongBingo") {
        _vibrationHelper->WrongBingo();
    } else if (name == "WarningRemainTime10") {
        _vibrationHelper->WarningRemainTime10();
    } else if (name == "WarningRemainTimeCount") {
        _vibrationHelper->WarningRemainTimeCount();
    } else {
        VorbelGames::Logging::Log::Warning("InGame_Ui", "No haptic named " + std::string(name));
    }
}

void InGame_Ui::PlayThemeShake() {
    theme->PlayShakeAni();
}

// Queues the points without a pop-up, unlike ShowAddBingoPopup.
void InGame_Ui::OnCoverAll(const InGame_BingoCard& card) {
    _core.QueueBingoPoints(card);
}

void InGame_Ui::ShowAddBingoPopup(const InGame_BingoCard& card, int32_t lines) {
    if (_parts.effects != nullptr) _parts.effects->SpawnAddBingo(lines);
    // A call with 0 lines still spawns the pop-up but must not queue points, since no line was
    // completed.
    if (lines > 0) _core.QueueBingoPoints(card);
}
