#pragma once
// The SDK's own rating panel: five star buttons, and below them either a lone close button (three
// stars or fewer) or submit and close (four or five). Submit sends the player to the store's page
// of this application; both remember the answer under "ShowReviewPopup" in the device preferences.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace VorbelGames::Server {

class AppReviewPanel : public platform::Component {
public:
    static constexpr const char* SubmitCheckPrefsName = "ShowReviewPopup";
    static constexpr int PREFS_RATED = 2;
    static constexpr int PREFS_CLOSED = 0;

    // The panel's parts, as its template made them (all on the panel's own subtree).
    struct Parts {
        platform::Text* titleText = nullptr;
        platform::Text* subTitleText = nullptr;
        platform::Text* closeButtonText = nullptr;
        platform::Text* onlyCloseButtonText = nullptr;
        platform::Text* submitButtonText = nullptr;
        std::vector<platform::Button*> starButton;  // one per star, in order
        std::vector<platform::Image*> starOnImgs;   // the lit stars, same order
        platform::Button* closeButton = nullptr;
        platform::Button* onlyCloseButton = nullptr;
        platform::Button* submitButton = nullptr;
    };

    explicit AppReviewPanel(Parts parts) : _parts(std::move(parts)) {}

    // The close text goes to both close buttons.
    void SetPanelString(const std::string& titleString, const std::string& subTitleString,
                        const std::string& closeButtonString, const std::string& submitButtonString);
    // Run after either button (submit or close).
    void SetReviewPanel(std::function<void()> closeButtonAction) {
        _closeButtonAction = std::move(closeButtonAction);
    }

    // Lights stars 0..index; from the fourth star on, offers submit and close instead of close alone.
    void OnClickStar(int index);
    void OnClickSubmit();
    void OnClickClose();

    const Parts& parts() const { return _parts; }

protected:
    // Wires the buttons and shows the lone close button.
    void Awake() override;

private:
    void RunCloseAction();

    Parts _parts;
    std::function<void()> _closeButtonAction;
};

}  // namespace VorbelGames::Server
