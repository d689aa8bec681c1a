/*
 * Shows a choice of tournaments and reports the one pressed. CreateView makes a button per entry
 * of TOURNAMENTS under one list node, and Awake walks that list to give each button a click
 * handler. A press sets the result to Ok, closes the popup and leaves the name in
 * SelectedTournamentName; the close button goes through SetCloseButton instead.
 */
#include "game/shell/popups/TournamentPopupController.h"
#include "game/services/feedback/LocalizeHelper.h"

#include "game/shell/popups/ShellViewKit.h"
#include "platform/ui/TemplateCatalog.h"

using namespace ShellViewKit;
using VorbelGames::Navigation::DialogResult;

namespace {
struct Entry {
    const char* label;  // terms of the captions
    const char* detail;
    const char* sprite;
};
// Each entry becomes one button, 210 lower than the last: 850, then 1060. With a height of 170
// that leaves a gap of 40, and the second ends at 1145, inside the panel's lower edge at 1210.
constexpr Entry TOURNAMENTS[] = {{"Tournament_Classic", "Tournament_ClassicDetail", "Ui/Common/btn_blue"},
                                 {"Tournament_Expert", "Tournament_ExpertDetail", "Ui/Common/btn_purple"}};
}  // namespace

platform::NodePtr TournamentPopupController::CreateView() {
    platform::NodePtr root = platform::Node::Create("TournamentPopup");
    AddBackdrop(*root);
    AddImage(*root, "Panel", "Ui/Common/panel_dark", 540, 880, 860, 660);
    AddText(*root, "Text_Title", Helper::LocalizeHelper::FromUI("Tournament_Choose"), 540, 655, 760, 90,
            {54, Palette::GOLD, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    platform::Node& list = Stretch(Child(*root, "Tournaments"));
    float y = 850;
    for (const Entry& entry : TOURNAMENTS) {
        platform::Button& button = AddButton(list, "Btn_Tournament", entry.sprite, 540, y, 680, 170,
                                             Helper::LocalizeHelper::FromUI(entry.label), 50);
        // Lifts the caption to make room for the detail line. This relies on a non-empty caption,
        // as AddButton makes the label only then.
        CaptionOf(button.GetNode())->Transform().anchoredPosition = {0, 22};
        // Place measures from the reference centre, so (540, 1000) is 40 below the middle of the
        // button.
        AddText(button.GetNode(), "Detail", Helper::LocalizeHelper::FromUI(entry.detail), 540, 1000, 600, 50,
                {34, Palette::WHITE});
        y += 210;
    }
    platform::Button& close = AddButton(*root, "Btn_Close", "Ui/Common/circle", 925, 590, 96, 96);
    close.image()->color = platform::Color::FromRgb(0xE8413A);
    AddImage(close.GetNode(), "Icon", "Ui/Common/icon_close", 540, 960, 60, 60);
    root->AddComponent<TournamentPopupController>();
    return root;
}

void TournamentPopupController::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

// Keeps the text before the first space; without a space, find returns npos and substr yields the
// whole label.
std::string TournamentPopupController::TournamentNameOf(const std::string& label) {
    return label.substr(0, label.find(' '));
}

void TournamentPopupController::Awake() {
    PopupController::Awake();
    SetCloseButton(FindPart<platform::Button>(GetNode(), "Btn_Close"));
    // The buttons share one name, so they are reached as children of the list and not by path.
    for (const platform::NodePtr& child : FindPart<platform::Node>(GetNode(), "Tournaments").Children()) {
        auto* button = child->GetComponent<platform::Button>();
        platform::Text* label = CaptionOf(*child);
        // Children without a button or a caption are not choices and get no handler.
        if (!button || !label) continue;
        tournamentButtons.push_back(button);
        // The name is worked out now and copied into the handler, so later changes to the caption
        // do not affect it.
        button->onClick.AddListener([this, name = TournamentNameOf(label->text)] {
            SetResult(DialogResult::Ok);
            OnClickClose();
            SelectedTournamentName = name;
        });
    }
}
