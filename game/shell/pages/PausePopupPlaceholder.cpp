/*
 * Builds the pause popup and runs it from push to pop. CreateView wires the two buttons to the
 * controller, and OnPush reads who opened the popup, stops game time and fills in the values.
 * Resume and quit first tell the in-game controller what was chosen, then close the popup; OnPop
 * lets time run again. Both buttons share the _closing flag, so one opening acts on one choice.
 */
#include "game/shell/pages/PausePopupPlaceholder.h"
#include "game/services/feedback/LocalizeHelper.h"

#include "VorbelSDK.Runtime/Utility/Util.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/rules/TQ_Util.h"
#include "game/services/feedback/AudioHelper.h"
#include "game/services/navigation/NavigationRoutes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateCatalog.h"
#include "platform/ui/Text.h"

using namespace InGame_ViewKit;
using platform::Color;

platform::NodePtr PausePopupPlaceholder::CreateView() {
    platform::NodePtr root = platform::Node::Create("PausePopup");
    root->Transform().Stretch();
    // The backdrop takes every touch, so nothing below is pressed while the popup is open.
    AddImage(*root, "Backdrop", "", 540, 960, 1080, 1920, Color{0, 0, 0, 0.6f}).raycastTarget = true;
    AddImage(*root, "Panel", "Ui/Common/panel", 540, 900, 820, 760, Color::FromRgb(0x3B2A6B));
    AddText(*root, "Title", Helper::LocalizeHelper::FromUI("Pause_Title"), 540, 620, 600, 110, 84,
            Color::FromRgb(0xFFD54F));
    AddText(*root, "Label_Time", Helper::LocalizeHelper::FromUI("Pause_Time"), 330, 760, 300, 60, 40);
    AddText(*root, "Label_Score", Helper::LocalizeHelper::FromUI("Pause_Score"), 330, 860, 300, 60, 40);
    platform::Text& time = AddText(*root, "Text_TimeValue", "", 700, 760, 360, 70, 52);
    platform::Text& score = AddText(*root, "Text_ScoreValue", "", 700, 860, 360, 70, 52);
    // The handler is empty because the controller does not exist yet; the real listeners are added
    // once it does.
    platform::Button& resume =
        AddButton(*root, "Btn_Resume", "Ui/Common/btn_green", 540, 1010, 520, 120, [] {});
    AddCaption(resume.GetNode(), Helper::LocalizeHelper::FromUI("Pause_Resume"), 52);
    platform::Button& quit = AddButton(*root, "Btn_Quit", "Ui/Common/btn_red", 540, 1150, 520, 120, [] {});
    AddCaption(quit.GetNode(), Helper::LocalizeHelper::FromUI("Pause_Quit"), 52);
    // The component, the two texts and the buttons all belong to the same root, so the plain
    // pointers kept here and captured by the listeners refer to parts of one view.
    auto* popup = root->AddComponent<PausePopupPlaceholder>();
    popup->_textTimeValue = &time;
    popup->_textScoreValue = &score;
    resume.onClick.AddListener([popup] { popup->OnBtnResumeGame(); });
    quit.onClick.AddListener([popup] { popup->OnBtnQuit(); });
    return root;
}

void PausePopupPlaceholder::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

void PausePopupPlaceholder::OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) {
    PopupController::OnPush(parameters);
    // Cleared on each push, so a popup that is pushed again takes presses again.
    _closing = false;
    // With no parameters, or without this key, the popup counts as opened from the title.
    _isFromTitle =
        parameters ? parameters->GetValueOrDefault<bool>(Helper::ParameterKey::IS_FROM_TITLE, true) : true;
    _inGameUi = parameters
                    ? parameters->GetValueOrDefault<InGame_Ui*>(Helper::ParameterKey::INGAME_UI, nullptr)
                    : nullptr;
    // Without a running game there is no clock to hold and no score to read, so time keeps running
    // and the value texts are left alone.
    if (_isFromTitle || _inGameUi == nullptr) return;
    VorbelGames::Utility::Util::PauseTime();
    _textTimeValue->text = _inGameUi->GetTimeText();
    _textScoreValue->text = TQ_Util::GetThousandCommaText(_inGameUi->ComputeFinalScore().total);
}

void PausePopupPlaceholder::OnPop() {
    PopupController::OnPop();
    VorbelGames::Utility::Util::ResumeTime();
}

void PausePopupPlaceholder::OnBtnResumeGame() {
    // A second press while the popup is closing is ignored, so a quick tap on both buttons cannot
    // resume the game and end it as well. The back key comes through here too.
    if (_closing) return;
    _closing = true;
    Helper::AudioHelper::PlayUiButtonSound();
    // The game is told before the close is requested; game time itself starts again in OnPop.
    if (!_isFromTitle && _inGameUi != nullptr) _inGameUi->ResumeInGame();
    OnClickClose();
}

void PausePopupPlaceholder::OnBtnQuit() {
    if (_closing) return;
    _closing = true;
    if (_inGameUi != nullptr) _inGameUi->GameOverFromPause();
    OnClickClose();
}
