/*
 * Runs the rating panel once its parts exist. Awake ties the buttons to the handlers, a star tap
 * redraws the row and picks which buttons are offered, and submit or close stores the answer and
 * then runs the owner's close action. The panel never hides or destroys itself, so that is up to
 * the action. Single parts may be null and are then skipped, but the entries of both star lists
 * must not be.
 */
#include "VorbelSDK.Runtime/Review/AppReviewPanel.h"

#include "VorbelSDK.Runtime/Review/StoreReview.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "platform/prefs/PlayerPrefs.h"

namespace VorbelGames::Server {
namespace {

void Show(platform::Button* button, bool visible) {
    if (button) button->GetNode().SetActive(visible);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void AppReviewPanel::Awake() {
    // Listeners hold the panel weakly: a button outliving a destroyed panel does nothing.
    std::weak_ptr<AppReviewPanel> self = std::static_pointer_cast<AppReviewPanel>(shared_from_this());
    // The zero-based index is captured by value, so the fifth star calls OnClickStar(4).
    for (size_t i = 0; i < _parts.starButton.size(); ++i)
        _parts.starButton[i]->onClick.AddListener([self, i] {
            if (auto panel = self.lock()) panel->OnClickStar(static_cast<int>(i));
        });
    // Turns a member function into a listener. The locked pointer also keeps the panel alive until
    // the handler returns, even if the close action drops the last other owner.
    auto on = [self](void (AppReviewPanel::*handler)()) {
        return [self, handler] {
            if (auto panel = self.lock()) (panel.get()->*handler)();
        };
    };
    if (_parts.submitButton) _parts.submitButton->onClick.AddListener(on(&AppReviewPanel::OnClickSubmit));
    if (_parts.closeButton) _parts.closeButton->onClick.AddListener(on(&AppReviewPanel::OnClickClose));
    if (_parts.onlyCloseButton)
        _parts.onlyCloseButton->onClick.AddListener(on(&AppReviewPanel::OnClickClose));
    Show(_parts.submitButton, false);
    Show(_parts.closeButton, false);
    Show(_parts.onlyCloseButton, true);
}

void AppReviewPanel::SetPanelString(const std::string& titleString, const std::string& subTitleString,
                                    const std::string& closeButtonString,
                                    const std::string& submitButtonString) {
    SetText(_parts.titleText, titleString);
    SetText(_parts.subTitleText, subTitleString);
    SetText(_parts.closeButtonText, closeButtonString);
    SetText(_parts.onlyCloseButtonText, closeButtonString);
    SetText(_parts.submitButtonText, submitButtonString);
}

void AppReviewPanel::OnClickStar(int index) {
    // All stars go dark first so that a lower choice can take stars back: after five, a tap on the
    // second (index 1) leaves two lit.
    for (platform::Image* star : _parts.starOnImgs) star->GetNode().SetActive(false);
    for (int i = 0; i <= index && i < static_cast<int>(_parts.starOnImgs.size()); ++i)
        _parts.starOnImgs[static_cast<size_t>(i)]->GetNode().SetActive(true);
    // Index 3 is the fourth star: index 2 keeps the lone close button, index 3 swaps it for the
    // pair.
    const bool offerRating = index >= 3;
    Show(_parts.submitButton, offerRating);
    Show(_parts.closeButton, offerRating);
    Show(_parts.onlyCloseButton, !offerRating);
}

void AppReviewPanel::OnClickSubmit() {
    // Stored before the close action runs, so an action that reads the preference already sees the
    // new answer.
    platform::PlayerPrefs::SetInt(SubmitCheckPrefsName, PREFS_RATED);
    IAppFacts& app = ServerHelper::AppFacts();
    app.OpenUrl(Store::StoreReview::StoreDetailsLink(app.ApplicationIdentifier()));
    RunCloseAction();
}

void AppReviewPanel::OnClickClose() {
    // Both close buttons end here, so closing after choosing four or five stars still stores
    // PREFS_CLOSED.
    platform::PlayerPrefs::SetInt(SubmitCheckPrefsName, PREFS_CLOSED);
    RunCloseAction();
}

void AppReviewPanel::RunCloseAction() {
    // A copy: the action may well destroy this panel.
    if (auto action = _closeButtonAction) action();
}

}  // namespace VorbelGames::Server
