/*
 * Builds one view that holds both a title form and an in-game form, and runs it between OnPush and
 * OnPop. CreateView names the nodes and Awake finds them again by the same names to wire the
 * listeners, so a renamed node has to change in both places. OnPush holds the time, loads the
 * stored settings into the controls and picks the form. The control handlers then pass each change
 * both to ConfigHelper and to the audio or vibration helper, and OnPop saves and lets the time run
 * again.
 */
#include "game/shell/popups/PausePopupController.h"
#include "game/services/feedback/LocalizeHelper.h"

#include <cmath>
#include <stdexcept>

#include "VorbelSDK.Runtime/Utility/TextFormat.h"
#include "VorbelSDK.Runtime/Utility/Util.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "game/services/feedback/AudioHelper.h"
#include "game/services/feedback/ConfigHelper.h"
#include "game/services/feedback/MMVibrationHelper.h"
#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/popups/InGameUiLink.h"
#include "game/shell/popups/ShellViewKit.h"
#include "platform/ui/TemplateCatalog.h"

using namespace ShellViewKit;
using Helper::AudioHelper;
using Helper::ConfigHelper;
using Helper::NavigationHelper;
using Helper::ParameterKey;
using VorbelGames::Utility::TextFormat;
using VorbelGames::Utility::Util;

namespace {

// These rows hang on the root rather than in a form's group, so they stay visible whichever of the
// two forms OnPush hides.
void BuildSettingRows(platform::Node& root) {
    const TextStyle label{44, Palette::WHITE, platform::TextAnchor::MiddleLeft, platform::FontStyle::Bold};
    AddText(root, "Label_Sfx", Helper::LocalizeHelper::FromUI("Settings_Sound"), 300, 720, 300, 60, label);
    // The sound slider alone gets a PointerUpEvent, because Awake binds the sample sound to its
    // release; the music slider needs none.
    AddSlider(root, "Slider_Sfx", 690, 720, 420).GetNode().AddComponent<PointerUpEvent>();
    AddText(root, "Label_Music", Helper::LocalizeHelper::FromUI("Settings_Music"), 300, 830, 300, 60, label);
    AddSlider(root, "Slider_Music", 690, 830, 420);
    AddText(root, "Label_Vibration", Helper::LocalizeHelper::FromUI("Settings_Vibration"), 300, 940, 300, 60,
            label);
    AddToggle(root, "Toggle_Vibration", 555, 940);
}

// The name becomes part of the child names: "Time" gives "Text_TimeValue", the path Awake looks up
// under ForInGame. The value starts empty and is filled by ShowInGameState.
void BuildValueBox(platform::Node& group, const std::string& name, const std::string& caption, float x) {
    AddImage(group, "Box_" + name, "Ui/Common/panel", x, 545, 380, 170);
    AddText(group, "Label_" + name, caption, x, 495, 340, 50,
            {34, Palette::INK_SOFT, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    AddText(group, "Text_" + name + "Value", "", x, 570, 340, 80,
            {62, Palette::INK, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
}

void BuildInGameForm(platform::Node& root) {
    // The group stretches over the root, so the positions inside it are still those of the
    // reference canvas.
    platform::Node& group = Stretch(Child(root, "ForInGame"));
    AddText(group, "Title", Helper::LocalizeHelper::FromUI("Pause_Title"), 540, 405, 700, 100,
            {76, Palette::GOLD, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    BuildValueBox(group, "Time", Helper::LocalizeHelper::FromUI("Pause_TimeLeft"), 335);
    BuildValueBox(group, "Score", Helper::LocalizeHelper::FromUI("Pause_Score"), 745);
    AddButton(group, "Btn_Tutorial", "Ui/Common/btn_blue", 540, 1100, 620, 120,
              Helper::LocalizeHelper::FromUI("Tutorial_Title"), 46);
    AddButton(group, "Btn_Quit", "Ui/Common/btn_red", 540, 1245, 620, 120,
              Helper::LocalizeHelper::FromUI("Exit_Title"), 46);
    AddButton(group, "Btn_Resume", "Ui/Common/btn_green", 540, 1400, 620, 140,
              Helper::LocalizeHelper::FromUI("Pause_Resume"), 56);
}

void BuildTitleForm(platform::Node& root) {
    platform::Node& group = Stretch(Child(root, "ForTitle"));
    AddText(group, "Title", Helper::LocalizeHelper::FromUI("Settings_Title"), 540, 405, 700, 100,
            {76, Palette::GOLD, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    AddImage(group, "Icon", "Ui/Common/icon_settings", 540, 540, 140, 140, Palette::GOLD);
    // Shares its name with the in-game form's tutorial button; the group's name in the path tells
    // them apart in Awake.
    AddButton(group, "Btn_Tutorial", "Ui/Common/btn_blue", 540, 1130, 620, 120,
              Helper::LocalizeHelper::FromUI("Tutorial_Title"), 46);
    AddButton(group, "Btn_Close", "Ui/Common/btn_green", 540, 1330, 620, 140,
              Helper::LocalizeHelper::FromUI("Settings_Ok"), 56);
}

}  // namespace

platform::NodePtr PausePopupController::CreateView() {
    platform::NodePtr root = platform::Node::Create("PausePopup");
    AddBackdrop(*root);
    AddImage(*root, "Panel", "Ui/Common/panel_dark", 540, 960, 920, 1260);
    BuildSettingRows(*root);
    BuildInGameForm(*root);
    BuildTitleForm(*root);
    // Created empty, as the build version is known only to the controller; OnPush writes it.
    AddText(*root, "Text_Version", "", 540, 1530, 800, 50, {30, platform::Color::FromRgb(0xB8A9E0)});
    root->AddComponent<PausePopupController>();
    return root;
}

void PausePopupController::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

// The cast drops the fraction, so 75.8 becomes 75 and shows 75 / 60 = 1 and 75 % 60 = 15, "1:15".
// Below ten seconds the fraction matters to the player, so fmod keeps it: 9.5 gives "0:09.50".
std::string PausePopupController::FormatRemainTime(float seconds) {
    const int whole = static_cast<int>(seconds);
    if (seconds < 10) return TextFormat::Format("{0}:{1:0#.00}", whole / 60, std::fmod(seconds, 60.0f));
    return TextFormat::Format("{0}:{1:0#}", whole / 60, whole % 60);
}

// The vibration helper is required, since VibrateToggle_ValueChanged uses it without a check;
// failing here shows the missing binding before the toggle is touched. The version is optional,
// and without one _buildVersion keeps its default value.
void PausePopupController::Inject(platform::DiContainer& container) {
    _vibrationHelper = container.TryResolve<Helper::MMVibrationHelper>();
    if (!_vibrationHelper)
        throw std::logic_error("PausePopupController: the container binds no MMVibrationHelper");
    if (auto version = container.TryResolve<Tarnok::BuildVersion>()) _buildVersion = *version;
}

// FindPart throws when a node or its component is absent, so a mismatch with CreateView shows up
// here and the pointers can be used unchecked afterwards.
void PausePopupController::Awake() {
    PopupController::Awake();
    const platform::Node& root = GetNode();
    sfxSlider = &FindPart<platform::Slider>(root, "Slider_Sfx");
    musicSlider = &FindPart<platform::Slider>(root, "Slider_Music");
    vibrateToggle = &FindPart<platform::Toggle>(root, "Toggle_Vibration");
    forInGameObj = &FindPart<platform::Node>(root, "ForInGame");
    btnTutorialForInGame = &FindPart<platform::Button>(root, "ForInGame/Btn_Tutorial");
    btnQuit = &FindPart<platform::Button>(root, "ForInGame/Btn_Quit");
    btnResume = &FindPart<platform::Button>(root, "ForInGame/Btn_Resume");
    textTimeValue = &FindPart<platform::Text>(root, "ForInGame/Text_TimeValue");
    textScoreValue = &FindPart<platform::Text>(root, "ForInGame/Text_ScoreValue");
    forTitleObj = &FindPart<platform::Node>(root, "ForTitle");
    btnTutorial = &FindPart<platform::Button>(root, "ForTitle/Btn_Tutorial");
    btnClose = &FindPart<platform::Button>(root, "ForTitle/Btn_Close");
    textVersion = &FindPart<platform::Text>(root, "Text_Version");

    sfxSlider->onValueChanged.AddListener([this](float v) { SfxSlider_ValueChanged(v); });
    FindPart<PointerUpEvent>(root, "Slider_Sfx").onPointerUp.AddListener([this] { SfxSlider_OnPointerUp(); });
    musicSlider->onValueChanged.AddListener([this](float v) { MusicSlider_ValueChanged(v); });
    vibrateToggle->onValueChanged.AddListener([this](bool v) { VibrateToggle_ValueChanged(v); });
    btnResume->onClick.AddListener([this] { OnBtnResumeGame(); });
    // Close and resume share one handler, which tells the two forms apart by isFromTitle.
    btnClose->onClick.AddListener([this] { OnBtnResumeGame(); });
    btnQuit->onClick.AddListener([this] { OnBtnQuit(); });
    btnTutorialForInGame->onClick.AddListener([this] { OnBtnTutorial(); });
    btnTutorial->onClick.AddListener([this] { OnBtnTutorial(); });
}

// Needs non-null parameters. Without IS_FROM_TITLE the popup opens in its title form, and the
// in-game link may be null in either form.
void PausePopupController::OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) {
    PopupController::OnPush(parameters);
    isFromTitle = parameters->GetValueOrDefault<bool>(ParameterKey::IS_FROM_TITLE, true, true);
    inGameUi = InGameUiLink::FromParameters(*parameters, ParameterKey::INGAME_UI);
    // Paired with ResumeTime in OnPop; a path that skipped one of them would leave the time state
    // unbalanced.
    Util::PauseTime();
    // Without notifying: opening the popup must not echo the stored values back (nor vibrate).
    sfxSlider->SetValueWithoutNotify(ConfigHelper::SfxVolume());
    musicSlider->SetValueWithoutNotify(ConfigHelper::MusicVolume());
    vibrateToggle->SetIsOnWithoutNotify(ConfigHelper::Vibration());
    // The silent set above also skips the toggle's own caption listener, so the ON or OFF caption
    // has to be brought in line by hand.
    ShowToggleCaption(*vibrateToggle);
    textVersion->text =
        TextFormat::Format("Ver {0} ({1})", _buildVersion.bundleVersion, _buildVersion.bundleCode);
    forTitleObj->SetActive(isFromTitle);
    forInGameObj->SetActive(!isFromTitle);
    // The match data is read for the in-game form alone; from the title the two value boxes are
    // hidden.
    if (!isFromTitle) ShowInGameState();
}

// Read once per opening: the figures are a snapshot and are not refreshed while the popup stays
// up.
void PausePopupController::ShowInGameState() {
    const TQ_DataManager& data = TQ_DataManager::Instance();
    textTimeValue->text = FormatRemainTime(data.remainTime);
    // Without a controller the cards are unknown: the totals alone, no marks.
    const FinalScore score = inGameUi ? inGameUi->ComputeFinalScore() : TQ_Score::ComputeFinalScore(data, 0);
    textScoreValue->text = TQ_Util::GetThousandCommaText(score.total);
}

// Saving once here covers every change made while the popup was open, so dragging a slider does
// not call Save at each step.
void PausePopupController::OnPop() {
    PopupController::OnPop();
    ConfigHelper::Save();
    Util::ResumeTime();
}

// Runs for each step of a drag: the first call records the setting, the second changes the volume
// being heard.
void PausePopupController::SfxSlider_ValueChanged(float value) {
    ConfigHelper::SetSfxVolume(value);
    AudioHelper::SetFxVolume(value);
}

// Played on release, after the value changes of the drag have set the volume, so the player hears
// a sample at the chosen level.
void PausePopupController::SfxSlider_OnPointerUp() {
    AudioHelper::PlayUiButtonSound();
}

void PausePopupController::MusicSlider_ValueChanged(float value) {
    ConfigHelper::SetMusicVolume(value);
    AudioHelper::SetBgmVolume(value);
}

// The helper is switched before the sample is asked for, so SetActivePlay finds it already on.
// Switching off plays nothing.
void PausePopupController::VibrateToggle_ValueChanged(bool value) {
    ConfigHelper::SetVibration(value);
    _vibrationHelper->SetActive(value);
    if (value) _vibrationHelper->SetActivePlay();
}

// The match is told to resume before the popup closes. In the title form, or without a controller,
// closing is all that happens.
void PausePopupController::OnBtnResumeGame() {
    AudioHelper::PlayUiButtonSound();
    if (!isFromTitle && inGameUi) inGameUi->ResumeInGame();
    OnClickClose();
}

// Needs no isFromTitle check, as the button belongs to the in-game form. The game over is
// requested first, then the popup closes; with no controller it just closes.
void PausePopupController::OnBtnQuit() {
    if (inGameUi) inGameUi->GameOverFromPause();
    OnClickClose();
}

// Pushes the tutorial without closing this popup, and hands isFromTitle on so the tutorial is told
// which form it was opened from.
void PausePopupController::OnBtnTutorial() {
    AudioHelper::PlayUiButtonSound();
    auto parameters = NavigationHelper::SpawnParam();
    parameters->Set(ParameterKey::IS_FROM_TITLE, isFromTitle);
    NavigationHelper::PushPopup(Helper::Popup::TutorialPopup, parameters);
}
