/*
 * Keeps one of the background items visible and forwards the loop start to it. Init must run
 * before SetTheme, which hands the stored controller on to the items. The shake moves its own
 * target node, whichever theme is shown.
 */
#include "game/play/InGame_Theme.h"

#include "game/play/InGame_ThemeItem.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"

void InGame_Theme::Init(InGame_Ui& inGameUi) {
    _inGameUi = &inGameUi;
    _shakes = 0;
    for (InGame_ThemeItem* item : _parts.themeItems)
        if (item != nullptr) item->Show(inGameUi, false);
}

void InGame_Theme::SetTheme(int32_t index) {
    themeType = static_cast<Game_Enum::eThemeType>(index);
    // Hide the others first, then show the chosen one (which draws its detail).
    for (size_t i = 0; i < _parts.themeItems.size(); ++i)
        if (_parts.themeItems[i] != nullptr && static_cast<int32_t>(i) != index)
            _parts.themeItems[i]->Show(*_inGameUi, false);
    if (InGame_ThemeItem* item = GetShownItem()) item->Show(*_inGameUi, true);
}

// An index outside the array gives null, which callers skip: after SetTheme(3) all three items are
// hidden and StartLoop is not called.
InGame_ThemeItem* InGame_Theme::GetShownItem() const {
    const auto index = static_cast<size_t>(themeType);
    return index < _parts.themeItems.size() ? _parts.themeItems[index] : nullptr;
}

void InGame_Theme::SetStartThemeDetailAni() {
    if (InGame_ThemeItem* item = GetShownItem()) item->StartLoop();
}

void InGame_Theme::PlayShakeAni() {
    ++_shakes;
    if (_parts.shakeTarget == nullptr) return;
    platform::Node& node = *_parts.shakeTarget;
    // Finish a shake still running before starting another, so that the new one does not begin
    // from a displaced position.
    platform::Tween::CompleteTarget(InGame_ViewKit::TokenOf(node));
    InGame_ViewKit::ShakePosition(node, SHAKE_TIME, SHAKE_STRENGTH, 30);
}
