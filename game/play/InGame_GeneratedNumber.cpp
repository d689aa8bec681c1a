/*
 * Switches one board entry between its three looks. SetUp gives the uncalled look, SetNewest marks
 * the entry as the latest call and starts its pulse, and SetEarlier takes the newest mark away
 * again but leaves the called one. The pulse is a chain of short tweens that restarts itself for
 * as long as isEnableAni is true.
 */
#include "game/play/InGame_GeneratedNumber.h"

#include <string>

#include "game/play/InGame_ViewKit.h"
#include "game/rules/Game_Enum.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

const std::array<platform::Color, 3> InGame_GeneratedNumber::colorNumber{platform::Color::FromRgb(0x9E9EB8),
                                                                         platform::Color::FromRgb(0xFFFFFF),
                                                                         platform::Color::FromRgb(0x3A2A55)};

void InGame_GeneratedNumber::SetUp(int32_t number) {
    _number = number;
    isChecked = false;
    isEnableAni = true;
    // A pulse still running from earlier use would go on scaling the entry, and would restart at
    // its end because isEnableAni is true again.
    InGame_ViewKit::KillTweens(GetNode());
    GetNode().Transform().localScale = {1, 1, 1};
    if (_parts.newestMark != nullptr) _parts.newestMark->SetActive(false);
    if (_parts.calledMark != nullptr) _parts.calledMark->SetActive(false);
    const std::string sprite = "Ui/GeneratedNumbers/top_num_bg_" +
                               Game_Enum::ToName(TQ_DataManager::GetBingoLetterFromNumber(number));
    if (_parts.background != nullptr) _parts.background->sprite = sprite;
    // The called mark is the letter's background at full strength.
    if (_parts.calledMark != nullptr)
        if (auto* image = _parts.calledMark->GetComponent<platform::Image>()) image->sprite = sprite;
    // Numbers count from zero inside and from one on screen: 0 reads "1" and 74 reads "75".
    if (_parts.numberText != nullptr) _parts.numberText->text = std::to_string(number + 1);
    SetColor(0);
}

void InGame_GeneratedNumber::SetNewest() {
    isChecked = true;
    isEnableAni = true;
    if (_parts.calledMark != nullptr) _parts.calledMark->SetActive(true);
    if (_parts.newestMark != nullptr) _parts.newestMark->SetActive(true);
    SetColor(1);
    Pulse();
}

// Does not kill the running pulse: it completes its way back to scale one, then Pulse finds
// isEnableAni false and starts no other.
void InGame_GeneratedNumber::SetEarlier() {
    isEnableAni = false;
    if (_parts.newestMark != nullptr) _parts.newestMark->SetActive(false);
    SetColor(2);
}

// While the entry is the newest, its pulse restarts each time it completes.
void InGame_GeneratedNumber::Pulse() {
    platform::Node& node = GetNode();
    InGame_ViewKit::KillTweens(node);
    node.Transform().localScale = {1, 1, 1};
    if (!isEnableAni) return;
    // Two loops of 0.3 s, up to 1.25 and back, make one pulse of 0.6 s.
    InGame_ViewKit::ScaleTo(node, {1.25f, 1.25f, 1}, PULSE_TIME * 0.5f)
        ->SetLoops(2, platform::LoopType::Yoyo)
        ->OnComplete([this] { Pulse(); });
}

void InGame_GeneratedNumber::SetColor(int32_t index) {
    _colorIndex = index;
    // The index is not checked, so callers must keep it within 0 to 2.
    if (_parts.numberText != nullptr) _parts.numberText->color = colorNumber[static_cast<size_t>(index)];
}

bool InGame_GeneratedNumber::IsNewestMarkShown() const {
    return _parts.newestMark != nullptr && _parts.newestMark->activeSelf();
}
bool InGame_GeneratedNumber::IsCalledMarkShown() const {
    return _parts.calledMark != nullptr && _parts.calledMark->activeSelf();
}
