/*
 * Lets popups talk to the game through one interface, whichever of two pointer types was passed.
 * FromParameters wraps a game controller in a forwarding link or hands on a ready link; the
 * forwarding calls add no logic.
 */
#include "game/shell/popups/InGameUiLink.h"

#include "game/play/InGame_Ui.h"

std::shared_ptr<InGameUiLink> InGameUiLink::FromParameters(
    const VorbelGames::Navigation::Parameters& parameters, const std::string& key) {
    const std::any* value = parameters.Find(key);
    if (value) {
        // any_cast on a pointer yields null for another type instead of throwing, so both types
        // can be tried in turn.
        if (InGame_Ui* const* game = std::any_cast<InGame_Ui*>(value))
            return *game ? std::make_shared<InGame_UiLink>(**game) : nullptr;
        if (InGameUiLink* const* link = std::any_cast<InGameUiLink*>(value))
            return *link ? std::shared_ptr<InGameUiLink>(std::shared_ptr<void>(), *link) : nullptr;
    }
    // Absent: the parameters' warning and none; of another type: their cast failure.
    InGame_Ui* game = parameters.GetValue<InGame_Ui*>(key, true);
    return game ? std::make_shared<InGame_UiLink>(*game) : nullptr;
}

void InGame_UiLink::ResumeInGame() {
    _inGameUi.ResumeInGame();
}

void InGame_UiLink::GameOverFromPause() {
    _inGameUi.GameOverFromPause();
}

void InGame_UiLink::SetStateShowNumbers() {
    _inGameUi.SetStateShowNumbers();
}

FinalScore InGame_UiLink::ComputeFinalScore() const {
    return _inGameUi.ComputeFinalScore();
}
