#pragma once
// A minimal tutorial popup for the game until the shell's tutorial exists: pushed as
// "TutorialPopup" with "is_from_title" and "ingame_ui", it holds game time on a first play;
// closing it lets the game show its numbers and clears the first-tutorial flag.
#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/PopupController.h"

class InGame_Ui;

class TutorialPopupPlaceholder final : public VorbelGames::Navigation::PopupController {
public:
    static constexpr const char* TEMPLATE_NAME = "Ui/Popup/tutorial_placeholder";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

protected:
    void OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) override;
    void OnPop() override;

private:
    InGame_Ui* _inGameUi = nullptr;
    bool _isFromTitle = true;
};
