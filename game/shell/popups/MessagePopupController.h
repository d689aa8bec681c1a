#pragma once
// The generic message box: an optional title, the message, up to three buttons (OK shown by
// default, Cancel and a third one when asked for, each with the caption passed for it) and an
// optional close button. One button is 280 wide; two or three are 200 wide each.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "vorbel.navigation.runtime/PopupController.h"

class MessagePopupController : public VorbelGames::Navigation::PopupController {
public:
    static constexpr const char* TEMPLATE_NAME = "Views/MessagePopup";
    static constexpr const char* KEY_ACTIVE_BACK = "active_back";
    static constexpr const char* KEY_CLOSE = "close";
    static constexpr const char* KEY_OTHER1 = "other1";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    platform::Node* titleObj = nullptr;
    platform::Text* titleLabel = nullptr;
    platform::Text* explainLabel = nullptr;
    platform::Button* cancelButton = nullptr;
    platform::Button* okButton = nullptr;
    platform::Button* other1Button = nullptr;
    platform::Button* closeButton = nullptr;
    float singleButtonSize = 280;
    float multiButtonSize = 200;

    void OnClickOk();
    void OnClickCancel();
    void OnClickOther1();

protected:
    void Awake() override;
    void OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) override;
    void OnBackKey() override;

private:
    // Shows the button when its key is there or its default says so; the key's value is the
    // caption (a true/false value only shows or hides it, keeping the default caption).
    bool SetUpButton(const VorbelGames::Navigation::Parameters& parameters, const char* key,
                     platform::Button& button, bool shownByDefault, const std::string& defaultCaption);
    void ArrangeButtons();

    bool _activeLastView = true;
};
