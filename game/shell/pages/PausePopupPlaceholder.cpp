#include "game/shell/pages/PausePopupPlaceholder.h"

#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/rules/TQ_Util.h"
#include "game/shell/feedback/AudioHelper.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace InGame_ViewKit;
using platform::Color;

PausePopupPlaceholder& PausePopupPlaceholder::Build(platform::Node& parent) {
    platform::Node& root = Child(parent, "PausePopup");
    root.Transform().Stretch();
    // The backdrop takes every touch, so nothing below is pressed while the view is open.
    platform::Image& backdrop = AddImage(root, "Backdrop", "", 540, 960, 1080, 1920, Color{0, 0, 0, 0.6f});
    backdrop.raycastTarget = true;
    AddImage(root, "Panel", "Ui/Common/panel", 540, 900, 820, 760, Color::FromRgb(0x3B2A6B));
    AddText(root, "Title", "PAUSE", 540, 620, 600, 110, 84, Color::FromRgb(0xFFD54F));
    AddText(root, "Label_Time", "TIME", 330, 760, 300, 60, 40);
    AddText(root, "Label_Score", "SCORE", 330, 860, 300, 60, 40);
    auto* popup = root.AddComponent<PausePopupPlaceholder>();
    popup->_textTimeValue = &AddText(root, "Text_TimeValue", "", 700, 760, 360, 70, 52);
    popup->_textScoreValue = &AddText(root, "Text_ScoreValue", "", 700, 860, 360, 70, 52);
    platform::Button& resume = AddButton(root, "Btn_Resume", "Ui/Common/btn_green", 540, 1010, 520, 120, [popup] { popup->OnBtnResumeGame(); });
    AddCaption(resume.GetNode(), "RESUME", 52);
    platform::Button& quit = AddButton(root, "Btn_Quit", "Ui/Common/btn_red", 540, 1150, 520, 120, [popup] { popup->OnBtnQuit(); });
    AddCaption(quit.GetNode(), "QUIT", 52);
    root.SetActive(false);
    return *popup;
}

void PausePopupPlaceholder::Open(InGame_Ui& inGameUi) {
    _inGameUi = &inGameUi;
    platform::Time::SetTimeScale(PAUSED_TIME_SCALE);
    _textTimeValue->text = inGameUi.GetTimeText();
    _textScoreValue->text = TQ_Util::GetThousandCommaText(inGameUi.ComputeFinalScore().total);
    GetNode().SetActive(true);
    GetNode().SetAsLastSibling();
}

void PausePopupPlaceholder::OnBtnResumeGame() {
    if (_inGameUi == nullptr) return;
    Helper::AudioHelper::PlayUiButtonSound();
    _inGameUi->ResumeInGame();
    Close();
}

void PausePopupPlaceholder::OnBtnQuit() {
    if (_inGameUi == nullptr) return;
    _inGameUi->GameOverFromPause();
    Close();
}

void PausePopupPlaceholder::Close() {
    _inGameUi = nullptr;
    GetNode().SetActive(false);
    platform::Time::SetTimeScale(1.0);
}
