#pragma once
// A minimal pause view for the game page until the pause popup of the shell exists: it freezes
// game time while open, shows the time left and the current total, and offers resume and quit.
// The back key resumes, as a popup's default back key closes it.
#include "platform/ui/Node.h"

namespace platform {
class Text;
}
class InGame_Ui;

class PausePopupPlaceholder final : public platform::Component {
public:
    // The game's time scale while a pause view is open.
    static constexpr double PAUSED_TIME_SCALE = 0.00001;

    static PausePopupPlaceholder& Build(platform::Node& parent);

    void Open(InGame_Ui& inGameUi);
    bool IsOpen() const { return _inGameUi != nullptr; }
    void OnBtnResumeGame();
    void OnBtnQuit();
    void OnBackKey() { OnBtnResumeGame(); }

private:
    void Close();

    InGame_Ui* _inGameUi = nullptr;
    platform::Text* _textTimeValue = nullptr;
    platform::Text* _textScoreValue = nullptr;
};
