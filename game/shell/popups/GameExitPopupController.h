#pragma once
// The exit confirmation of the title: OK ends the application, Cancel (or the back key) closes it.
#include "platform/ui/Button.h"
#include "vorbel.navigation.runtime/PopupController.h"

class GameExitPopupController : public VorbelGames::Navigation::PopupController {
public:
    static constexpr const char* TEMPLATE_NAME = "Views/GameExitPopup";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    platform::Button* btnOk = nullptr;
    platform::Button* btnCancel = nullptr;

    void OnBtnOk();
    void OnBtnCancel();

protected:
    void Awake() override;
};
