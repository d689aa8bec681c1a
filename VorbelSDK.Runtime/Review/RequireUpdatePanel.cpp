/*
 * Puts the update panel into one of two forms and hangs the caller's actions on the buttons that
 * form shows. SetUpdatePanel chooses by version state; each form then sets the texts, the
 * visibility of all three buttons and the listeners. Captions are separate: they stay as they were
 * until SetButtonString is called. Nothing here closes the panel after a press, so the actions
 * must do that.
 */
#include "VorbelSDK.Runtime/Review/RequireUpdatePanel.h"

#include "platform/core/PlatformLog.h"

namespace VorbelGames::Server {
namespace {

void Show(platform::Button* button, bool visible) {
    if (button) button->GetNode().SetActive(visible);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// An empty action is not added, because calling an empty std::function throws; the button then
// stays visible without a listener from this call.
void AddAction(platform::Button* button, RequireUpdatePanel::Action action) {
    if (button && action) button->onClick.AddListener(std::move(action));
}

}  // namespace

void RequireUpdatePanel::SetUpdatePanel(VorbelGames::VersionState versionState, const std::string& mainString,
                                        const std::string& subString, Action updateButtonAction,
                                        Action closeButtonAction) {
    switch (versionState) {
        case VorbelGames::VersionState::RequireForceUpdate:
            // The close action is dropped here, as this form has no visible button that could run
            // it.
            SetForceUpdatePanel(mainString, subString, std::move(updateButtonAction));
            return;
        case VorbelGames::VersionState::RequireUpdate:
            SetRequireUpdatePanel(mainString, subString, std::move(updateButtonAction),
                                  std::move(closeButtonAction));
            return;
        default:
            // Texts, buttons and listeners are left untouched, so the panel keeps whichever form
            // it had before.
            platform::PlatformLog::Info(std::string("VersionState is not correct: ") +
                                        ToString(versionState));
    }
}

void RequireUpdatePanel::SetRequireUpdatePanel(const std::string& mainString, const std::string& subString,
                                               Action updateButtonAction, Action closeButtonAction) {
    SetTexts(mainString, subString);
    // Each form sets all three buttons, not just its own, so a panel can change from one form to
    // the other.
    Show(_parts.updateButton, true);
    Show(_parts.closeButton, true);
    Show(_parts.onlyUpdateButton, false);
    AddAction(_parts.updateButton, std::move(updateButtonAction));
    AddAction(_parts.closeButton, std::move(closeButtonAction));
}

void RequireUpdatePanel::SetForceUpdatePanel(const std::string& mainString, const std::string& subString,
                                             Action updateButtonAction) {
    SetTexts(mainString, subString);
    Show(_parts.updateButton, false);
    Show(_parts.closeButton, false);
    Show(_parts.onlyUpdateButton, true);
    // The lone button keeps its own listeners: an action given to the other form's update button
    // does not run from here.
    AddAction(_parts.onlyUpdateButton, std::move(updateButtonAction));
}

void RequireUpdatePanel::SetButtonString(const std::string& updateString, const std::string& closeString) {
    SetButtonString(updateString, updateString, closeString);
}

void RequireUpdatePanel::SetButtonString(const std::string& updateString, const std::string& onlyUpdateString,
                                         const std::string& closeString) {
    SetText(_parts.updateButtonText, updateString);
    SetText(_parts.onlyUpdateButtonText, onlyUpdateString);
    SetText(_parts.closeButtonText, closeString);
}

void RequireUpdatePanel::SetTexts(const std::string& mainString, const std::string& subString) {
    SetText(_parts.mainText, mainString);
    SetText(_parts.subText, subString);
}

}  // namespace VorbelGames::Server
