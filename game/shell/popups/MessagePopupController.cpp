/*
 * Shows a configurable message dialog and reports which button was chosen. Awake finds the parts
 * once and attaches the handlers; each push then sets texts, visible buttons and captions from its
 * parameters, and lays the visible buttons out in a row. A press stores its result first and then
 * pops the popup. The back key stands in for one of the visible buttons, so it gives the same
 * result as a press on that button.
 */
#include "game/shell/popups/MessagePopupController.h"

#include <any>
#include <vector>

#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/popups/ShellViewKit.h"
#include "platform/ui/TemplateCatalog.h"

using namespace ShellViewKit;
using Helper::NavigationHelper;
using Helper::ParameterKey;
using VorbelGames::Navigation::DialogResult;
using VorbelGames::Navigation::TransitionType;

namespace {
// Shared by the three answer buttons. ArrangeButtons changes only their x and width, so height and
// row stay as CreateView set them.
constexpr float BUTTON_ROW_Y = 1125;
constexpr float BUTTON_HEIGHT = 110;
constexpr float BUTTON_GAP = 30;
}  // namespace

platform::NodePtr MessagePopupController::CreateView() {
    platform::NodePtr root = platform::Node::Create("MessagePopup");
    AddBackdrop(*root);
    AddImage(*root, "Panel", "Ui/Common/panel", 540, 960, 800, 620);
    // Ribbon and text share this node, so OnPush can hide both with one call when there is no
    // title.
    platform::Node& title = Stretch(Child(*root, "Title"));
    AddImage(title, "Ribbon", "Ui/Common/rounded", 540, 715, 560, 96, platform::Color::FromRgb(0x8E4FD6));
    AddText(title, "Text_Title", "", 540, 715, 540, 80,
            {48, Palette::WHITE, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    platform::Text& explain = AddText(*root, "Text_Explain", "", 540, 920, 700, 260, {42, Palette::INK});
    explain.lineSpacing = 1.1f;
    // The three answer buttons start at the same x; their final place and width come from
    // ArrangeButtons on each push.
    AddButton(*root, "Btn_Cancel", "Ui/Common/btn_gray", 540, BUTTON_ROW_Y, 200, BUTTON_HEIGHT, "Cancel", 40);
    AddButton(*root, "Btn_Other1", "Ui/Common/btn_blue", 540, BUTTON_ROW_Y, 200, BUTTON_HEIGHT, "", 40);
    AddButton(*root, "Btn_Ok", "Ui/Common/btn_green", 540, BUTTON_ROW_Y, 280, BUTTON_HEIGHT, "Ok", 40);
    platform::Button& close = AddButton(*root, "Btn_Close", "Ui/Common/circle", 905, 690, 96, 96);
    close.image()->color = platform::Color::FromRgb(0xE8413A);
    AddImage(close.GetNode(), "Icon", "Ui/Common/icon_close", 540, 960, 60, 60);
    // Added last, because Awake looks up the parts created above.
    root->AddComponent<MessagePopupController>();
    return root;
}

void MessagePopupController::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

void MessagePopupController::Awake() {
    PopupController::Awake();
    const platform::Node& root = GetNode();
    titleObj = &FindPart<platform::Node>(root, "Title");
    titleLabel = &FindPart<platform::Text>(root, "Title/Text_Title");
    explainLabel = &FindPart<platform::Text>(root, "Text_Explain");
    cancelButton = &FindPart<platform::Button>(root, "Btn_Cancel");
    okButton = &FindPart<platform::Button>(root, "Btn_Ok");
    other1Button = &FindPart<platform::Button>(root, "Btn_Other1");
    closeButton = &FindPart<platform::Button>(root, "Btn_Close");
    SetCloseButton(*closeButton);
    cancelButton->onClick.AddListener([this] { OnClickCancel(); });
    okButton->onClick.AddListener([this] { OnClickOk(); });
    other1Button->onClick.AddListener([this] { OnClickOther1(); });
}

void MessagePopupController::OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) {
    PopupController::OnPush(parameters);
    // The parameters are read without a null check, so a push must supply them, if only for the
    // text to show.
    const auto& p = *parameters;
    SetActiveBackKey(p.GetValueOrDefault<bool>(KEY_ACTIVE_BACK, true, false));
    const std::string title = p.GetValueOrDefault<std::string>(ParameterKey::TITLE, "", false);
    titleObj->SetActive(!title.empty());
    titleLabel->text = title;
    explainLabel->text = p.GetValue<std::string>(ParameterKey::EXPLAIN, true);
    closeButton->GetNode().SetActive(p.GetValueOrDefault<bool>(KEY_CLOSE, false, false));
    // By default only OK is visible; Cancel and the third button appear when the parameters ask
    // for them.
    SetUpButton(p, ParameterKey::OK, *okButton, true, "Ok");
    SetUpButton(p, ParameterKey::CANCEL, *cancelButton, false, "Cancel");
    SetUpButton(p, KEY_OTHER1, *other1Button, false, "");
    _activeLastView = p.GetValueOrDefault<bool>(ParameterKey::ACTIVE_LAST_VIEW, true, false);
    // Runs after the three SetUpButton calls, since it reads which buttons they left active.
    ArrangeButtons();
}

// One parameter controls both visibility and caption. If it is absent, the defaults hold; a bool
// shows or hides the button with its default caption; any other value is read as the caption and
// shows the button. For Cancel, true gives a button reading "Cancel", the string "Later" gives one
// reading "Later", and no value hides it.
bool MessagePopupController::SetUpButton(const VorbelGames::Navigation::Parameters& parameters,
                                         const char* key, platform::Button& button, bool shownByDefault,
                                         const std::string& defaultCaption) {
    bool shown = shownByDefault;
    std::string caption = defaultCaption;
    if (const std::any* value = parameters.Find(key)) {
        if (const bool* flag = std::any_cast<bool>(value)) {
            shown = *flag;
        } else {
            shown = true;
            caption = parameters.GetValue<std::string>(key, false);
        }
    }
    button.GetNode().SetActive(shown);
    // The caption is written even for a hidden button, so no text from an earlier push remains.
    if (platform::Text* label = CaptionOf(button.GetNode())) label->text = caption;
    return shown;
}

void MessagePopupController::ArrangeButtons() {
    // Left to right: cancel, the third button, OK.
    std::vector<platform::Button*> shown;
    for (platform::Button* button : {cancelButton, other1Button, okButton})
        if (button->GetNode().activeSelf()) shown.push_back(button);
    // A lone button gets the single width, two or more the multi width.
    const float width = shown.size() < 2 ? singleButtonSize : multiButtonSize;
    for (platform::Button* button : {cancelButton, other1Button, okButton})
        button->Transform().sizeDelta.x = width;
    if (shown.empty()) return;
    const float count = static_cast<float>(shown.size());
    // Centres the row on x = 0. With three buttons of width 200, for example, the row is 3 * 200 +
    // 2 * 30 = 660 wide, so the first centre is -330 + 100 = -230 and the next ones are 0 and 230.
    // A single button lands on 0.
    const float rowWidth = count * width + (count - 1) * BUTTON_GAP;
    float x = -rowWidth / 2 + width / 2;
    for (platform::Button* button : shown) {
        button->Transform().anchoredPosition.x = x;
        x += width + BUTTON_GAP;
    }
}

void MessagePopupController::OnClickOk() {
    // The result is stored before the pop begins, so it is in place by the time the popup closes.
    // The pop's task is not awaited.
    SetResult(DialogResult::Ok);
    NavigationHelper::Pop(_activeLastView, TransitionType::None).Forget();
}

void MessagePopupController::OnClickCancel() {
    SetResult(DialogResult::Cancel);
    // Cancel passes true here and ignores the ACTIVE_LAST_VIEW parameter, which OK and the third
    // button follow.
    NavigationHelper::Pop(true, TransitionType::None).Forget();
}

void MessagePopupController::OnClickOther1() {
    SetResult(DialogResult::Other1);
    NavigationHelper::Pop(_activeLastView, TransitionType::None).Forget();
}

// Takes the first visible choice in the order close, cancel, OK. With OK alone on show, the back
// key therefore confirms. The third button is not considered, so if it is the only one visible the
// key does nothing.
void MessagePopupController::OnBackKey() {
    if (closeButton->GetNode().activeInHierarchy())
        OnClickClose();
    else if (cancelButton->GetNode().activeInHierarchy())
        OnClickCancel();
    else if (okButton->GetNode().activeInHierarchy())
        OnClickOk();
}
