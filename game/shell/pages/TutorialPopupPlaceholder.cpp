/*
 * Builds the tutorial popup and ties its closing to the game's start. On a first tutorial inside a
 * game, OnPush holds time, and OnPop releases it and moves the game on to showing its numbers. The
 * first-tutorial flag decides both halves, so it has to keep its value between push and pop.
 * Opened from the title, the popup only shows its picture and tip and leaves time and flag
 * untouched.
 */
#include "game/shell/pages/TutorialPopupPlaceholder.h"
#include "game/services/feedback/LocalizeHelper.h"

#include "VorbelSDK.Runtime/Utility/Util.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/rules/TQ_DataManager.h"
#include "game/services/feedback/AudioHelper.h"
#include "game/services/navigation/NavigationRoutes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateCatalog.h"
#include "platform/ui/Text.h"

using namespace InGame_ViewKit;
using platform::Color;

platform::NodePtr TutorialPopupPlaceholder::CreateView() {
    platform::NodePtr root = platform::Node::Create("TutorialPopup");
    root->Transform().Stretch();
    // Covers the whole 1080 by 1920 layout and takes touches, which keeps the game below from
    // being pressed.
    AddImage(*root, "Backdrop", "", 540, 960, 1080, 1920, Color{0, 0, 0, 0.6f}).raycastTarget = true;
    AddImage(*root, "Panel", "Ui/Common/panel", 540, 900, 900, 1000, Color::FromRgb(0x3B2A6B));
    AddText(*root, "Title", Helper::LocalizeHelper::FromUI("Tutorial_Title"), 540, 500, 800, 100, 72,
            Color::FromRgb(0xFFD54F));
    AddImage(*root, "Image", "Ui/Tutorial/tutorial_img_0", 540, 820, 700, 460);
    AddText(*root, "Tip", Helper::LocalizeHelper::FromUI("Tutorial_Short"), 540, 1120, 840, 80, 38);
    platform::Button& close =
        AddButton(*root, "Btn_TutorialClose", "Ui/Common/btn_green", 540, 1280, 520, 120, [] {});
    AddCaption(close.GetNode(), Helper::LocalizeHelper::FromUI("Tutorial_Start"), 52);
    auto* popup = root->AddComponent<TutorialPopupPlaceholder>();
    // Closing only asks for the pop; the game's next step is left to OnPop, so it also happens
    // when the popup is popped some other way.
    close.onClick.AddListener([popup] {
        Helper::AudioHelper::PlayUiButtonSound();
        popup->OnClickClose();
    });
    return root;
}

void TutorialPopupPlaceholder::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

void TutorialPopupPlaceholder::OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) {
    PopupController::OnPush(parameters);
    // Missing parameters count as opened from the title, the case that changes nothing in the
    // game.
    _isFromTitle =
        parameters ? parameters->GetValueOrDefault<bool>(Helper::ParameterKey::IS_FROM_TITLE, true) : true;
    _inGameUi = parameters
                    ? parameters->GetValueOrDefault<InGame_Ui*>(Helper::ParameterKey::INGAME_UI, nullptr)
                    : nullptr;
    if (!_isFromTitle && TQ_DataManager::IsFirstTutorial()) VorbelGames::Utility::Util::PauseTime();
}

void TutorialPopupPlaceholder::OnPop() {
    PopupController::OnPop();
    if (_isFromTitle) return;
    // The same test as in OnPush, so time is resumed here for the case in which it was paused
    // there.
    if (TQ_DataManager::IsFirstTutorial()) {
        VorbelGames::Utility::Util::ResumeTime();
        if (_inGameUi != nullptr) _inGameUi->SetStateShowNumbers();
    }
    // Cleared last, because the check above still needs the old value.
    TQ_DataManager::SetIsFirstTutorial(false);
}
