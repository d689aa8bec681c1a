/*
 * Builds the result panel's nodes in code and turns the logic's calls into changes on them. Build
 * creates the tree, then the logic, then connects the two; Init must follow before SetResult,
 * because the logic refuses a result without a host and data. Control flows back to the logic at
 * two points: the tap on the submit button and the end of the last row's slide. Visibility is
 * switched on the content node, so the component's own node stays active while the panel is
 * hidden.
 */
#include "game/play/result/InGame_PopupResultPanel.h"
#include "game/services/feedback/LocalizeHelper.h"

#include "game/play/InGame_Ui.h"
#include "game/play/result/InGame_ResultObserver.h"
#include "game/play/result/InGame_ResultViewParts.h"
#include "game/play/result/Result_BestRecordPanel.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace InGame_ResultViewParts;
using platform::Color;
using platform::TextAnchor;

namespace {

// Positions below are offsets from the parent's centre, so half of a width or height marks an
// edge.
constexpr float PANEL_WIDTH = 960;
constexpr float PANEL_HEIGHT = 1580;
constexpr float LINE_WIDTH = 860;
constexpr float LINE_HEIGHT = 80;

// The name is used three times: in the row's node name, in the value text's node name and in the
// localization key of the caption. The line field picks the slot in texts.
struct LineLayout {
    InGame_ResultLine line;
    const char* name;
    const char* caption;
    unsigned valueColor;
};
// The order here is the order on screen from top to bottom and also the order in which the rows
// slide in. These six rows and the best-record row exactly fill scoreListAni, so another entry
// needs a larger array there.
constexpr LineLayout LINES[] = {
    {InGame_ResultLine::Marking, "Marking", "Marking", 0xFFFFFF},
    {InGame_ResultLine::Speed, "Speed", "Speed Bonus", 0xFFFFFF},
    {InGame_ResultLine::Luck, "Luck", "Lucky Bonus", 0xFFFFFF},
    {InGame_ResultLine::Bingo, "Bingo", "Bingo", 0xFFFFFF},
    {InGame_ResultLine::CoverallTime, "CoverallTime", "Cover-all Time", 0xFFFFFF},
    {InGame_ResultLine::Penalty, "Penalty", "Penalty", 0xFF7A7A},
};

}  // namespace

InGame_PopupResultPanel& InGame_PopupResultPanel::Build(platform::Node& parent, platform::MainLoop& loop) {
    platform::Node& node = *parent.CreateChild("InGame_PopupResult");
    node.Transform().Stretch();
    auto* view = node.AddComponent<InGame_PopupResultPanel>();
    // The tree must exist before SetView below, which asks at once for the best-record views, and
    // before the listener is added to the button.
    view->BuildTree();
    view->_logic = std::make_unique<InGame_PopupResult>(loop);
    view->_logic->SetView(view);
    InGame_PopupResult* logic = view->_logic.get();
    view->btnSubmitScore->onClick.AddListener([logic] { logic->OnClick_SkillzSubmitScore(); });
    view->SetPanelActive(false);
    view->RewindSubmitButtonAni();
    return *view;
}

InGame_PopupResultPanel& InGame_PopupResultPanel::Install(InGame_Ui& inGameUi, platform::MainLoop& loop) {
    platform::Node& view = inGameUi.GetNode();
    platform::Node* layer = view.FindChild("ResultLayer");
    // Without a "ResultLayer" child the panel is built directly under the game view.
    InGame_PopupResultPanel& panel = Build(layer != nullptr ? *layer : view, loop);
    inGameUi.SetResultView(&panel);
    return panel;
}

void InGame_PopupResultPanel::Init(InGame_Ui& inGameUi) {
    // The logic keeps only a pointer to the host, so the panel owns it. _host is declared before
    // _logic and is therefore destroyed after it, which keeps the host alive while the logic's
    // destructor runs its record check.
    _host = std::make_unique<InGame_UiResultHost>(inGameUi);
    // A match observer that also listens to the result gets its events without more wiring.
    if (auto* observer = dynamic_cast<InGame_ResultObserver*>(inGameUi.GetObserver()))
        _logic->SetObserver(observer);
    // A controller without its own match data falls back to the shared instance.
    _logic->Init(*_host, inGameUi.data != nullptr ? *inGameUi.data : TQ_DataManager::Instance());
}

void InGame_PopupResultPanel::BuildTree() {
    platform::Node& root = GetNode();
    content = root.CreateChild("Content").get();
    content->Transform().Stretch();
    contentGroup = content->AddComponent<platform::CanvasGroup>();

    // The dim blocks every touch meant for the game below.
    platform::Image& dim = AddImage(*content, "Dim", "", 0, 0, 0, 0, Color{0.05f, 0.02f, 0.12f, 0.78f});
    // The zero size given above does not matter, because the image is stretched over the whole
    // content node.
    dim.GetNode().Transform().Stretch();
    dim.raycastTarget = true;

    panel = &AddNode(*content, "Panel", 0, 30, PANEL_WIDTH, PANEL_HEIGHT);
    AddPanel(*panel, "Bg", "Ui/Common/panel_dark", 0, 0, PANEL_WIDTH, PANEL_HEIGHT);
    // The ribbon's centre lies at 790 - 20 = 770 and its height is 150, so it reaches from 695 to
    // 845 and sticks out over the panel's top edge at 790.
    platform::Image& ribbon =
        AddPanel(*panel, "Title", "Ui/Common/btn_purple", 0, PANEL_HEIGHT / 2 - 20, 620, 150);
    AddText(ribbon.GetNode(), "Caption", Helper::LocalizeHelper::FromUI("Result_Title"), 0, 6, 600, 110, 78,
            Color::white());

    BuildTotal(*panel);
    BuildLines(*panel);
    BuildSubmit(*panel);

    cheatObj = &AddNode(*panel, "CheatPanel", 0, -PANEL_HEIGHT / 2 + 40, 400, 60);
    AddText(*cheatObj, "Text", "DEV", 0, 0, 400, 60, 30, Color::FromRgb(0x80DEEA));
    cheatObj->SetActive(false);

    // Small, at the foot of the panel (under it the notices of a failed report would cover it):
    // what a player quotes to have the match checked.
    receiptText = &AddText(*panel, "textReceipt", "", 0, -PANEL_HEIGHT / 2 + 48, PANEL_WIDTH, 76, 24,
                           Color{1, 1, 1, 0.7f}, TextAnchor::MiddleCenter, platform::FontStyle::Normal);
}

void InGame_PopupResultPanel::BuildTotal(platform::Node& parent) {
    AddText(parent, "TotalCaption", Helper::LocalizeHelper::FromUI("Result_TotalScore"), 0, 620, 700, 64, 44,
            Color::FromRgb(0xFFD54F));
    AddImage(parent, "TotalGlow", "Ui/Common/glow", 0, 505, 760, 230, Color{1.0f, 0.84f, 0.31f, 0.35f});
    platform::Text& total = AddText(parent, "textTotalScore", "0", 0, 505, 900, 160, 132, Color::white());
    // Long totals shrink to fit the 900 wide box, down to size 60, instead of running out of it.
    total.resizeTextForBestFit = true;
    total.resizeTextMinSize = 60;
    total.resizeTextMaxSize = 132;
    texts[static_cast<size_t>(InGame_ResultLine::Total)] = &total;
}

void InGame_PopupResultPanel::BuildLines(platform::Node& parent) {
    for (size_t i = 0; i < std::size(LINES); ++i) {
        const LineLayout& layout = LINES[i];
        // Rows are 92 apart, which is the height of 80 plus a gap of 12. They run from 360 down to
        // 360 - 5 * 92 = -100 for the penalty.
        const float y = 360.0f - static_cast<float>(i) * 92.0f;
        platform::Node& row =
            AddNode(parent, std::string("Line_") + layout.name, 0, y, LINE_WIDTH, LINE_HEIGHT);
        // ReplayScoreListAni fetches this group from each row and uses it without a null check, so
        // every node in scoreListAni needs one.
        row.AddComponent<platform::CanvasGroup>();
        AddPanel(row, "Bg", "Ui/Common/rounded", 0, 0, LINE_WIDTH, LINE_HEIGHT, Color{1, 1, 1, 0.1f});
        AddImage(row, "Dot", "Ui/Common/circle", -LINE_WIDTH / 2 + 36, 0, 22, 22, Color::FromRgb(0xFFD54F));
        AddText(row, "Caption", Helper::LocalizeHelper::FromUI(std::string("Result_") + layout.name),
                -LINE_WIDTH / 2 + 70 + 250, 0, 500, 70, 42, Color::FromRgb(0xE8E0FF), TextAnchor::MiddleLeft,
                platform::FontStyle::Normal);
        // The box is 400 wide and centred at 430 - 30 - 200 = 200, so the right-aligned number
        // ends at 400, 30 inside the row's edge.
        texts[static_cast<size_t>(layout.line)] =
            &AddText(row, std::string("text") + layout.name + "Score", "0", LINE_WIDTH / 2 - 30 - 200, 0, 400,
                     70, 50, Color::FromRgb(layout.valueColor), TextAnchor::MiddleRight);
        scoreListAni[i] = &row;
    }
    // Centred at -300 with a height of 260, this row spans -170 to -430 and so clears the penalty
    // row, which ends at -140.
    platform::Node& records = AddNode(parent, "BestRecords", 0, -300, LINE_WIDTH + 60, 260);
    records.AddComponent<platform::CanvasGroup>();
    // The three panels stand at -310, 0 and 310. Their index is the record type that
    // BestRecordView looks up.
    for (size_t i = 0; i < bestRecords.size(); ++i)
        bestRecords[i] = &Result_BestRecordPanel::Build(records, "BestRecord_" + std::to_string(i),
                                                        (static_cast<float>(i) - 1.0f) * 310.0f, 0);
    // The records take the last slot, so the end of their slide is what tells the logic that the
    // score lines are done.
    scoreListAni.back() = &records;
}

void InGame_PopupResultPanel::BuildSubmit(platform::Node& parent) {
    // The button face and the time bar share this parent, so one scale and one active flag show or
    // hide them together.
    submitButtonAni = &AddNode(parent, "SubmitButton", 0, -585, 560, 230);
    platform::Image& face =
        AddPanel(*submitButtonAni, "btnSubmitScore", "Ui/Common/btn_green", 0, 30, 540, 150);
    face.raycastTarget = true;
    btnSubmitScore = face.GetNode().AddComponent<platform::Button>();
    btnSubmitScore->SetTargetGraphic(&face);
    AddText(face.GetNode(), "Caption", Helper::LocalizeHelper::FromUI("Result_Submit"), 0, 6, 520, 110, 68,
            Color::white());
    AddPanel(*submitButtonAni, "TimeBarBg", "Ui/Common/gauge_bg", 0, -80, 540, 34);
    submitTimeBar = &AddImage(*submitButtonAni, "submitTimeBar", "Ui/Game/time_fill", 0, -80, 526, 22);
    // Filled horizontally from the left, the bar empties from its right end as the fill falls from
    // 1 to 0.
    submitTimeBar->type = platform::Image::Type::Filled;
    submitTimeBar->fillMethod = platform::Image::FillMethod::Horizontal;
    submitTimeBar->fillOrigin = static_cast<int>(platform::Image::OriginHorizontal::Left);
}

void InGame_PopupResultPanel::SetPanelActive(bool active) {
    content->SetActive(active);
}

void InGame_PopupResultPanel::ReplayShowAni() {
    // Tweens left from an earlier show are stopped first, so that they do not work against the new
    // ones on the same nodes.
    platform::Tween::KillTarget(TokenOf(*panel));
    platform::Tween::KillTarget(TokenOf(*content));
    ScaleFromTo(*panel, {0.7f, 0.7f, 1}, {1, 1, 1}, 0.35f, platform::Ease::OutBack);
    FadeFromTo(*contentGroup, 0, 1, 0.2f);
}

void InGame_PopupResultPanel::SetCheatActive(bool active) {
    cheatObj->SetActive(active);
}

void InGame_PopupResultPanel::ReplayScoreListAni() {
    for (size_t i = 0; i < scoreListAni.size(); ++i) {
        platform::Node& row = *scoreListAni[i];
        platform::Tween::KillTarget(TokenOf(row));
        // The first row starts at 0.35 s. The seventh starts at 0.35 + 6 * 0.1 = 0.95 s and ends
        // 0.25 s later, so the logic hears of the end after about 1.2 s.
        const float delay = LINE_FIRST_DELAY + LINE_STAGGER * static_cast<float>(i);
        FadeFromTo(*row.GetComponent<platform::CanvasGroup>(), 0, 1, LINE_TIME)->SetDelay(delay);
        auto slide = MoveXFromTo(row, -120, 0, LINE_TIME);
        slide->SetDelay(delay);
        // Only the last row's slide carries the callback, which gives one report for the whole
        // list.
        if (i + 1 == scoreListAni.size()) {
            InGame_PopupResult* logic = _logic.get();
            slide->OnComplete([logic] { logic->OnComplete_LastScoreAni(); });
        }
    }
}

void InGame_PopupResultPanel::SetLineText(InGame_ResultLine line, const std::string& text) {
    // Each value before Count needs its text built beforehand: BuildTotal fills the slot for the
    // total, BuildLines the other six.
    texts[static_cast<size_t>(line)]->text = text;
}

void InGame_PopupResultPanel::SetReceiptText(const std::string& text) {
    receiptText->text = text;
}

void InGame_PopupResultPanel::SetSubmitTimeBar(float fill) {
    submitTimeBar->fillAmount = fill;
}

void InGame_PopupResultPanel::RewindSubmitButtonAni() {
    // Rewound, the button is hidden and cannot take a tap.
    platform::Tween::KillTarget(TokenOf(*submitButtonAni));
    // Zero is also the scale from which PlaySubmitButtonAni grows the button.
    submitButtonAni->Transform().localScale = {0, 0, 1};
    submitButtonAni->SetActive(false);
}

void InGame_PopupResultPanel::PlaySubmitButtonAni() {
    submitButtonAni->SetActive(true);
    ScaleFromTo(*submitButtonAni, {0, 0, 1}, {1, 1, 1}, 0.3f, platform::Ease::OutBack);
}

Result_BestRecordView* InGame_PopupResultPanel::BestRecordView(Game_Enum::eBestRecordType recordType) {
    const auto i = static_cast<size_t>(recordType);
    // A type outside the three panels yields null, which the interface allows for a record without
    // a view.
    return i < bestRecords.size() ? bestRecords[i] : nullptr;
}
