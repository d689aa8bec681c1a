/*
 * Builds the tutorial popup's node tree and drives its pages. CreateView gives the nodes fixed
 * names and Awake looks the same names up, so the two must change together. From then on `step`
 * decides what is shown: the buttons move it and SetStep redraws the page from it. OnPush and
 * OnPop bracket one showing and pair the pausing of game time with its resuming.
 */
#include "game/shell/popups/TutorialPopupController.h"
#include "game/services/feedback/LocalizeHelper.h"

#include <string>

#include "VorbelSDK.Runtime/Utility/TextFormat.h"
#include "VorbelSDK.Runtime/Utility/Util.h"
#include "game/rules/TQ_DataManager.h"
#include "game/services/feedback/AudioHelper.h"
#include "game/services/feedback/TQ_Localization.h"
#include "game/services/navigation/NavigationRoutes.h"
#include "game/shell/popups/InGameUiLink.h"
#include "game/shell/popups/ShellViewKit.h"
#include "platform/ui/TemplateCatalog.h"

using namespace ShellViewKit;
using Helper::AudioHelper;
using Helper::ParameterKey;
using VorbelGames::Utility::TextFormat;
using VorbelGames::Utility::Util;

namespace {

struct ItemInfo {
    const char* sprite;
    const char* name;  // the node names' suffix and the caption's term
};

// One page of item information: four power-ups with their names, two by two.
void BuildBoostsPage(platform::Node& root, const std::string& name, const std::array<ItemInfo, 4>& items) {
    platform::Node& page = Stretch(Child(root, name));
    for (size_t i = 0; i < items.size(); ++i) {
        // The index fills the grid row by row: i = 2 is even and not below 2, so it lands at x
        // 330, y 930, the left cell of the lower row.
        const float x = i % 2 == 0 ? 330.0f : 750.0f;
        const float y = i < 2 ? 640.0f : 930.0f;
        AddImage(page, std::string("Glow_") + items[i].name, "Ui/Common/glow", x, y - 25, 260, 260,
                 platform::Color{1, 0.85f, 0.4f, 0.55f});
        AddImage(page, std::string("Icon_") + items[i].name, items[i].sprite, x, y - 25, 170, 170);
        AddText(page, std::string("Name_") + items[i].name, Helper::LocalizeHelper::FromUI(items[i].name), x,
                y + 95, 380, 56,
                {38, Palette::INK, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    }
}

}  // namespace

platform::NodePtr TutorialPopupController::CreateView() {
    platform::NodePtr root = platform::Node::Create("TutorialPopup");
    AddBackdrop(*root);
    AddImage(*root, "Panel", "Ui/Common/panel", 540, 960, 960, 1520);
    // The page ribbons carry the titles; the label stays for a template that wants one.
    AddText(*root, "Text_Title", Helper::LocalizeHelper::FromUI("Tutorial_Title"), 540, 275, 700, 70,
            {46, Palette::INK_SOFT, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold})
        .GetNode()
        .SetActive(false);
    AddImage(*root, "Image_Title", "Ui/Tutorial/tutorial_title_0", 540, 330, 640, 130);
    AddImage(*root, "Image_Tutorial", "Ui/Tutorial/tutorial_img_0", 540, 760, 560, 560);
    // Both item pages are built up front in the same area; SetStep shows this one at step 3 and
    // the other at step 4.
    BuildBoostsPage(*root, "BoostsInfo_0",
                    {{{"Ui/Item/Item_AddTime", "Item_AddTime"},
                      {"Ui/Item/Item_FreeMarking", "Item_FreeMarking"},
                      {"Ui/Item/Item_GoldenBall", "Item_GoldenBall"},
                      {"Ui/Item/Item_BallBooster", "Item_BallBooster"}}});
    BuildBoostsPage(*root, "BoostsInfo_1",
                    {{{"Ui/Item/Item_Wind", "Item_Wind"},
                      {"Ui/Item/Item_Joker", "Item_Joker"},
                      {"Ui/Item/Item_Cannon", "Item_Cannon"},
                      {"Ui/Item/Item_LockBingoBallTime", "Item_LockBingoBallTime"}}});
    // Tip and page number start empty because SetStep fills them on every page change, the first
    // one included.
    platform::Text& tip = AddText(*root, "Text_Tip", "", 540, 1190, 840, 250, {40, Palette::INK});
    tip.lineSpacing = 1.15f;
    AddText(*root, "Text_Page", "", 540, 1375, 300, 60,
            {40, Palette::INK_SOFT, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    AddButton(*root, "Btn_Pre", "Ui/Common/btn_blue", 300, 1545, 360, 130,
              Helper::LocalizeHelper::FromUI("Tutorial_Prev"), 50);
    AddButton(*root, "Btn_Next", "Ui/Common/btn_green", 780, 1545, 360, 130,
              Helper::LocalizeHelper::FromUI("Tutorial_Next"), 50);
    // Added after the whole tree is built, so the parts that Awake looks up by name already exist
    // whenever it runs.
    root->AddComponent<TutorialPopupController>();
    return root;
}

void TutorialPopupController::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

void TutorialPopupController::Awake() {
    PopupController::Awake();
    const platform::Node& root = GetNode();
    imageTitle = &FindPart<platform::Image>(root, "Image_Title");
    imageTutorial = &FindPart<platform::Image>(root, "Image_Tutorial");
    boostsInfo = {&FindPart<platform::Node>(root, "BoostsInfo_0"),
                  &FindPart<platform::Node>(root, "BoostsInfo_1")};
    textTitle = &FindPart<platform::Text>(root, "Text_Title");
    textTip = &FindPart<platform::Text>(root, "Text_Tip");
    textPage = &FindPart<platform::Text>(root, "Text_Page");
    btnPre = &FindPart<platform::Button>(root, "Btn_Pre");
    btnNext = &FindPart<platform::Button>(root, "Btn_Next");
    // The label is reached by path inside the button, since SetStep rewrites it when the last page
    // is reached or left.
    textNext = &FindPart<platform::Text>(root, "Btn_Next/Text");
    btnPre->onClick.AddListener([this] { OnBtnPre(); });
    btnNext->onClick.AddListener([this] { OnBtnNext(); });
}

void TutorialPopupController::OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) {
    PopupController::OnPush(parameters);
    // Falls back to true: a caller that passes no flag is treated as the title, so game time and
    // the tutorial flag stay untouched.
    isFromTitle = parameters->GetValueOrDefault<bool>(ParameterKey::IS_FROM_TITLE, true, true);
    _inGameUi = InGameUiLink::FromParameters(*parameters, ParameterKey::INGAME_UI);
    // OnPop tests the same two conditions before it resumes time. Neither may change while the
    // popup is open, or time would stay paused.
    if (!isFromTitle && TQ_DataManager::IsFirstTutorial()) Util::PauseTime();
    // Starts over at the first page, whatever page an earlier showing ended on.
    step = 0;
    SetStep();
}

// Redraws everything that depends on `step`, so callers only set a value from 0 to MAX_STEP - 1
// and call this.
void TutorialPopupController::SetStep() {
    imageTitle->sprite = "Ui/Tutorial/tutorial_title_" + std::to_string(step);
    // Comes after the sprite change, so that the size follows the new picture and not the previous
    // one.
    imageTitle->SetNativeSize();
    // Steps 0, 1, 2 and 5 show a picture, steps 3 and 4 an item page, so exactly one of the three
    // areas is visible at a time.
    const bool picture = step < 3 || step == 5;
    imageTutorial->GetNode().SetActive(picture);
    if (picture) {
        imageTutorial->sprite = "Ui/Tutorial/tutorial_img_" + std::to_string(step);
        imageTutorial->SetNativeSize();
    }
    boostsInfo[0]->SetActive(step == 3);
    boostsInfo[1]->SetActive(step == 4);
    TQ::TQ_Localization& texts = TQ::TQ_Localization::Instance();
    textTip->text = texts.GetTextTutorial("Tutorial_Tip" + std::to_string(step));
    // `step` counts from 0 and the display from 1: step 2 reads "3/6".
    textPage->text = TextFormat::Format("{0}/{1}", step + 1, MAX_STEP);
    // Step 5 is the last of six; the label changes there because OnBtnNext closes the popup
    // instead of paging on.
    textNext->text = texts.GetTextTutorial(
        step == MAX_STEP - 1 ? "Exit" : Helper::LocalizeHelper::FromUI("Tutorial_Next"));
    btnPre->GetNode().SetActive(step > 0);
}

void TutorialPopupController::OnBtnPre() {
    AudioHelper::PlayUiButtonSound();
    // Holds the lower bound even if a click arrives on the first page, where the button is hidden;
    // -1 would end up in the sprite and text names.
    if (step <= 0) return;
    --step;
    SetStep();
}

void TutorialPopupController::OnBtnNext() {
    AudioHelper::PlayUiButtonSound();
    // With MAX_STEP at 6, step 4 still moves on to 5, and a click at 5 closes.
    if (step >= MAX_STEP - 1) {
        OnClickClose();
        return;
    }
    ++step;
    SetStep();
}

void TutorialPopupController::OnPop() {
    PopupController::OnPop();
    // A showing from the title leaves the flag as it is, so the first match still gets its own
    // tutorial.
    if (isFromTitle) return;
    // Read before the flag is cleared below; the other way round, time would never resume and the
    // numbers would not be shown.
    if (TQ_DataManager::IsFirstTutorial()) {
        Util::ResumeTime();
        if (_inGameUi) _inGameUi->SetStateShowNumbers();
    }
    TQ_DataManager::SetIsFirstTutorial(false);
}
