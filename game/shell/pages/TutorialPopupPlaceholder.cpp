#include "game/shell/pages/TutorialPopupPlaceholder.h"

#include <utility>

#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/rules/TQ_DataManager.h"
#include "game/shell/feedback/AudioHelper.h"
#include "game/shell/pages/PausePopupPlaceholder.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace InGame_ViewKit;
using platform::Color;

TutorialPopupPlaceholder& TutorialPopupPlaceholder::Build(platform::Node& parent) {
    platform::Node& root = Child(parent, "TutorialPopup");
    root.Transform().Stretch();
    platform::Image& backdrop = AddImage(root, "Backdrop", "", 540, 960, 1080, 1920, Color{0, 0, 0, 0.6f});
    backdrop.raycastTarget = true;
    AddImage(root, "Panel", "Ui/Common/panel", 540, 900, 900, 1000, Color::FromRgb(0x3B2A6B));
    AddText(root, "Title", "HOW TO PLAY", 540, 500, 800, 100, 72, Color::FromRgb(0xFFD54F));
    AddImage(root, "Image", "Ui/Tutorial/tutorial_img_0", 540, 820, 700, 460);
    AddText(root, "Tip", "Daub the called numbers fast, then press BINGO!", 540, 1120, 840, 80, 38);
    auto* popup = root.AddComponent<TutorialPopupPlaceholder>();
    platform::Button& close = AddButton(root, "Btn_TutorialClose", "Ui/Common/btn_green", 540, 1280, 520, 120, [popup] { popup->OnBtnClose(); });
    AddCaption(close.GetNode(), "START", 52);
    root.SetActive(false);
    return *popup;
}

void TutorialPopupPlaceholder::Open(InGame_Ui& inGameUi) {
    _inGameUi = &inGameUi;
    _open = true;
    _pausedTime = TQ_DataManager::IsFirstTutorial();
    if (_pausedTime) platform::Time::SetTimeScale(PausePopupPlaceholder::PAUSED_TIME_SCALE);
    GetNode().SetActive(true);
    GetNode().SetAsLastSibling();
}

void TutorialPopupPlaceholder::OnBtnClose() {
    if (!_open) return;
    Helper::AudioHelper::PlayUiButtonSound();
    _open = false;
    GetNode().SetActive(false);
    InGame_Ui* inGameUi = std::exchange(_inGameUi, nullptr);
    if (_pausedTime) {
        platform::Time::SetTimeScale(1.0);
        if (inGameUi != nullptr) inGameUi->SetStateShowNumbers();
    }
    TQ_DataManager::SetIsFirstTutorial(false);
}
