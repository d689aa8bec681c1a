#pragma once
// A minimal pause popup for the game until the shell's pause popup exists: pushed as
// "PausePopup" with "is_from_title" and "ingame_ui", it holds game time while open, shows the time
// left and the current total, and offers resume and quit. Its back key resumes.
#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/PopupController.h"

namespace platform {
class Text;
}
class InGame_Ui;

class PausePopupPlaceholder final : public VorbelGames::Navigation::PopupController {
public:
    static constexpr const char* TEMPLATE_NAME = "Ui/Popup/pause_placeholder";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    void OnBtnResumeGame();
    void OnBtnQuit();
    InGame_Ui* GetInGameUi() const { return _inGameUi; }

protected:
    void OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) override;
    void OnPop() override;
    void OnBackKey() override { OnBtnResumeGame(); }

private:
    InGame_Ui* _inGameUi = nullptr;
    bool _isFromTitle = true;
    bool _closing = false;
    platform::Text* _textTimeValue = nullptr;
    platform::Text* _textScoreValue = nullptr;
};
