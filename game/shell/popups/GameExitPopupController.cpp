/*
 * Asks for confirmation before the application ends. CreateView builds the panel with its two
 * buttons, and Awake finds these by name and attaches the handlers. OK asks the application to
 * quit and does not close the popup itself, while Cancel closes only the popup.
 */
#include "game/shell/popups/GameExitPopupController.h"
#include "game/services/feedback/LocalizeHelper.h"

#include "game/services/feedback/AudioHelper.h"
#include "game/shell/core/AppHelper.h"
#include "game/shell/popups/ShellViewKit.h"
#include "platform/ui/TemplateCatalog.h"

using namespace ShellViewKit;

platform::NodePtr GameExitPopupController::CreateView() {
    platform::NodePtr root = platform::Node::Create("GameExitPopup");
    AddBackdrop(*root);
    AddImage(*root, "Panel", "Ui/Common/panel", 540, 960, 840, 600);
    AddText(*root, "Text_Title", Helper::LocalizeHelper::FromUI("Exit_Title"), 540, 760, 700, 90,
            {64, Palette::INK, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    AddText(*root, "Text_Explain", Helper::LocalizeHelper::FromUI("Exit_Explain"), 540, 900, 720, 120,
            {44, Palette::INK_SOFT});
    // The buttons sit evenly around the middle at 540: the centres 345 and 735 are each 195 away,
    // and at a width of 320 they leave a gap of 70.
    AddButton(*root, "Btn_Cancel", "Ui/Common/btn_gray", 345, 1110, 320, 120, "CANCEL", 44);
    AddButton(*root, "Btn_Ok", "Ui/Common/btn_red", 735, 1110, 320, 120,
              Helper::LocalizeHelper::FromUI("Exit_Quit"), 44);
    // Comes after the buttons, since Awake expects to find both under this root.
    root->AddComponent<GameExitPopupController>();
    return root;
}

void GameExitPopupController::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

void GameExitPopupController::Awake() {
    PopupController::Awake();
    // These names must match the ones given in CreateView.
    btnOk = &FindPart<platform::Button>(GetNode(), "Btn_Ok");
    btnCancel = &FindPart<platform::Button>(GetNode(), "Btn_Cancel");
    btnOk->onClick.AddListener([this] { OnBtnOk(); });
    btnCancel->onClick.AddListener([this] { OnBtnCancel(); });
}

void GameExitPopupController::OnBtnOk() {
    Helper::AudioHelper::PlayUiButtonSound();
    Helper::AppHelper::Quit();
}

void GameExitPopupController::OnBtnCancel() {
    Helper::AudioHelper::PlayUiButtonSound();
    OnClickClose();
}
