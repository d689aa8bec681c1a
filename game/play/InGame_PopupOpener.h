#pragma once
// The views the in-game controller opens above the game page: the pause view and the first-time
// tutorial. The game page provides them (through the navigator); tests provide their own.
class InGame_Ui;

class InGame_PopupOpener {
public:
    virtual ~InGame_PopupOpener() = default;
    // Opens the pause view in its in-game form ("is_from_title" false, "ingame_ui" the controller).
    // The view freezes game time while open; resume calls ResumeInGame, quit GameOverFromPause.
    virtual void OpenPause(InGame_Ui& inGameUi) = 0;
    virtual bool IsPauseOpen() const = 0;
    // Opens the tutorial in its in-game form; closing it calls SetStateShowNumbers.
    virtual void OpenTutorial(InGame_Ui& inGameUi) = 0;
};
