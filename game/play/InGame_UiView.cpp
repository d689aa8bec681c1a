/*
 * Builds the node tree of the game screen and hands its pieces to the controller. Build creates
 * the layers back to front, and the helpers above it fill a shared InGame_Ui::Parts with pointers
 * to the nodes and components they make. Sibling order matters, since later siblings are drawn
 * over earlier ones. The controller component is added last, because its SetParts copies the
 * struct and hooks up the buttons, so every pointer must be in place by then. Positions are
 * centres in the parent's own coordinates, with y growing downwards.
 */
#include "game/play/InGame_UiView.h"
#include "game/services/feedback/LocalizeHelper.h"

#include <string>

#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_BingoCardView.h"
#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_FeverInfo.h"
#include "game/play/InGame_GeneratedNumberInfo.h"
#include "game/play/InGame_ResultSummary.h"
#include "game/play/InGame_Theme.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace InGame_ViewKit;
using platform::Color;
using platform::Node;

namespace {

const Color GOLD = Color::FromRgb(0xFFD54F);
const Color PANEL = Color::FromRgb(0x2A1B4D, 0.92f);

Node& Stretched(Node& parent, const std::string& name) {
    Node& node = Child(parent, name);
    node.Transform().Stretch();
    return node;
}

void BuildTopBar(Node& content, InGame_Ui::Parts& parts) {
    AddImage(content, "TopBar", "Ui/Common/panel_dark", 540, 78, 1064, 140, PANEL);
    // The click handler is empty on purpose: InGame_Ui::SetParts adds the real listener once the
    // controller exists. The same holds for the card change and ball toggle buttons.
    platform::Button& pause = AddButton(content, "Btn_Pause", "Ui/Common/btn_blue", 86, 78, 116, 116, [] {});
    AddImage(pause.GetNode(), "Icon", "Ui/Common/icon_pause", 58, 58, 64, 64);
    parts.btnPause = &pause;
    AddText(content, "ScoreLabel", Helper::LocalizeHelper::FromUI("Play_Score"), 540, 34, 300, 36, 28, GOLD);
    parts.textScore = &AddText(content, "Text_Score", "0", 540, 94, 560, 76, 64);
    // The clock's pieces hang under one 270 x 108 node, so a change of scale on timePulse carries
    // them all; their centre is therefore 135, 54.
    Node& time = Place(Child(content, "Time"), 900, 78, 270, 108);
    parts.timePulse = &time;
    // Larger than the box and added before its backgrounds, so it shows as a rim around them: (380
    // - 270) / 2 = 55 at the sides, (200 - 108) / 2 = 46 above and below.
    parts.warningObj =
        &AddImage(time, "Warning", "Ui/Common/glow", 135, 54, 380, 200, Color::FromRgb(0xFF1744, 0.85f))
             .GetNode();
    // This background and the red one after it fill the same rectangle, so what is seen depends on
    // which node is active.
    parts.timeBgNormal =
        &AddImage(time, "TimeBg", "Ui/Common/panel", 135, 54, 270, 108, Color::FromRgb(0x4A3A8A)).GetNode();
    parts.timeBgFine =
        &AddImage(time, "TimeBgFine", "Ui/Common/panel", 135, 54, 270, 108, Color::FromRgb(0xD32F2F))
             .GetNode();
    parts.textTime = &AddText(time, "Text_Time", "1:30", 135, 54, 270, 108, 60);
    // Bottom centre, under the bingo button and clear of the theme's characters at the left.
    parts.textDealCode =
        &AddText(content, "Text_DealCode", "", 540, 1892, 340, 40, 26, Color::FromRgb(0xFFFFFF, 0.6f),
                 platform::TextAnchor::MiddleCenter, platform::FontStyle::Normal);
}

void BuildCardArea(Node& content, InGame_Ui::Parts& parts) {
    Node& cards = Place(Child(content, "Cards"), 540, 1235, 1000, 1330);
    // Both cards are built on the same spot. The index matters: InGame_Ui::SetParts binds
    // cardViews[i] as card i, and ApplyCardChange picks between 0 and 1.
    for (int i = 0; i < 2; ++i) parts.cardViews[static_cast<size_t>(i)] = &InGame_UiView::BuildCard(cards, i);
    // A child of the content rather than of a card, so it stays in place whichever card is in
    // view.
    platform::Button& change =
        AddButton(content, "Btn_CardChange", "Ui/Common/btn_purple", 975, 1720, 170, 130, [] {});
    parts.btnCardChange = &change;
    parts.cardChangeImageUp =
        &AddImage(change.GetNode(), "ToCard2", "Ui/Common/icon_arrow_right", 85, 50, 60, 60).GetNode();
    parts.cardChangeImageDown =
        &AddImage(change.GetNode(), "ToCard1", "Ui/Common/icon_arrow_left", 85, 50, 60, 60).GetNode();
    // The arrow shown points at the other card; its caption says which one is in view.
    AddText(*parts.cardChangeImageUp, "Label", Helper::LocalizeHelper::FromUI("Play_Card1Of2"), 30, 80, 170,
            34, 24);
    AddText(*parts.cardChangeImageDown, "Label", Helper::LocalizeHelper::FromUI("Play_Card2Of2"), 30, 80, 170,
            34, 24);
}

// Fills two structs: parts for InGame_Ui and effects for the score and time popups. These nodes
// hang outside the content, so its alpha of 0 does not hide them. The banner and the animations
// are left active here; InGame_Ui::InitViewState switches them off.
void BuildOverlays(Node& root, InGame_Ui::Parts& parts, InGame_EffectPopups::Parts& effects) {
    Node& banner = Place(Child(root, "LuckBanner"), 540, 960, 1080, 380);
    AddImage(banner, "Bg", "Ui/Common/panel_dark", 540, 190, 1080, 380, Color::FromRgb(0x1B5E20, 0.92f));
    AddImage(banner, "Title", "Ui/Game/text_lucky", 540, 150, 620, 210);
    AddText(banner, "Text", Helper::LocalizeHelper::FromUI("Play_LuckyCells"), 540, 300, 900, 70, 48, GOLD);
    parts.luckBanner = &banner;
    parts.startAni = &AddImage(root, "StartAni", "Ui/Game/text_start", 540, 960, 760, 320).GetNode();
    parts.timeOverAni = &AddImage(root, "TimeOverAni", "Ui/Game/text_time_up", 540, 960, 860, 320).GetNode();
    parts.feverAni = &AddImage(root, "FeverAni", "Ui/Game/text_fever", 540, 760, 720, 260).GetNode();
    // Left of the score's digits, inside the top bar: a popup never covers the score it adds to.
    effects.addScoreAnchor = &Place(Child(root, "AddScoreAnchor"), 300, 100, 0, 0);
    // The anchors have no size and draw nothing; they only mark where popups appear.
    effects.addBingoAnchor = &Place(Child(root, "AddBingoAnchor"), 540, 1000, 0, 0);
    effects.addTimeAnchor = &Place(Child(root, "AddTimeAnchor"), 900, 170, 0, 0);
    parts.addTimeAnchor = effects.addTimeAnchor;
    // Last: a pick's points over the cells it marked sit above the cards and the banners.
    effects.cellScoreLayer = &Stretched(root, "CellScoreLayer");
}

// The component goes on the panel's parent, so switching the panel off does not switch off the
// component that has to show it again.
InGame_ResultSummary& BuildResult(Node& root) {
    Node& panel = Place(Child(root, "ResultPanel"), 540, 960, 920, 1160);
    AddImage(panel, "Bg", "Ui/Common/panel", 460, 580, 920, 1160, Color::FromRgb(0x3B2A6B));
    AddText(panel, "Title", Helper::LocalizeHelper::FromUI("Play_Result"), 460, 90, 700, 100, 80, GOLD);
    InGame_ResultSummary::Parts parts;
    parts.panel = &panel;
    // Runs in parallel with texts: entry i names the row whose number goes to texts[i], and also
    // forms the key "Result_" + label. Reorder or extend both arrays and the loop bound together.
    const char* labels[] = {"Marking", "Speed", "Luck", "Bingo", "CoverallTime", "Penalty"};
    platform::Text** texts[] = {&parts.textMarkingScore,      &parts.textSpeedScore,
                                &parts.textLuckScore,         &parts.textBingoScore,
                                &parts.textCoverallTimeScore, &parts.textPenaltyScore};
    for (int i = 0; i < 6; ++i) {
        // Rows are 110 apart: the first at 230, the last (i = 5) at 780, which leaves room for the
        // total's label at 930.
        const float y = 230 + 110 * static_cast<float>(i);
        AddText(panel, std::string("Label_") + labels[i],
                Helper::LocalizeHelper::FromUI(std::string("Result_") + labels[i]), 260, y, 380, 80, 44,
                Color::white(), platform::TextAnchor::MiddleLeft);
        *texts[i] = &AddText(panel, std::string("Text_") + labels[i], "0", 700, y, 340, 80, 48,
                             Color::white(), platform::TextAnchor::MiddleRight);
    }
    AddText(panel, "Label_Total", Helper::LocalizeHelper::FromUI("Play_Total"), 460, 930, 600, 70, 48, GOLD);
    parts.textTotalScore = &AddText(panel, "Text_Total", "0", 460, 1030, 800, 120, 96);
    auto* summary = panel.Parent()->AddComponent<InGame_ResultSummary>();
    summary->SetParts(parts);
    panel.SetActive(false);
    return *summary;
}

}  // namespace

InGame_Ui& InGame_UiView::Build(Node& parent) {
    Node& root = Stretched(parent, "InGameUi");
    InGame_Ui::Parts parts;
    Node& themeLayer = Stretched(root, "ThemeLayer");
    Node& content = Stretched(root, "Content");
    // One CanvasGroup over the whole playing area lets InGame_Ui hide and block it in a single
    // step; the theme, the overlays and the result lie outside it.
    parts.content = content.AddComponent<platform::CanvasGroup>();
    // The content is passed as the node to shake, so the theme's backdrop is not the shake target.
    parts.theme = &BuildTheme(themeLayer, content);
    BuildTopBar(content, parts);
    // The feed and the board fill this same panel, and ApplyBallToggle shows one of them at a
    // time.
    Node& feedPanel = Place(Child(content, "FeedPanel"), 540, 302, 1044, 256);
    parts.bingoBallInfo = &BuildFeed(feedPanel);
    parts.generatedNumberInfo = &BuildBoard(feedPanel);
    // Added to the panel after the feed and the board, so it lies over both and can be pressed in
    // either view.
    parts.btnBallToggle =
        &AddButton(feedPanel, "Btn_BallToggle", "Ui/Common/btn_purple", 58, 128, 92, 92, [] {});
    AddImage(parts.btnBallToggle->GetNode(), "Icon", "Ui/Common/icon_arrow_right", 46, 46, 48, 48);
    // Must follow BuildFeed and BuildBoard: it adds a thin bar to feedPanel that their backgrounds
    // would otherwise cover.
    parts.feverInfo = &BuildFever(content, feedPanel);
    // Left empty here; the item controller finds the node by its name and builds into it.
    Place(Child(content, ITEM_AREA_NAME), 540, 540, 1044, 76);
    BuildCardArea(content, parts);
    Node& overlays = Stretched(root, "Overlays");
    InGame_EffectPopups::Parts effectParts;
    BuildOverlays(overlays, parts, effectParts);
    parts.effects = overlays.AddComponent<InGame_EffectPopups>();
    parts.effects->SetParts(effectParts);
    Node& resultLayer = Stretched(root, "ResultLayer");
    parts.resultView = &BuildResult(resultLayer);
    // The cover and the developer panel are built active too, and InitViewState hides them.
    parts.blackCover = &AddImage(root, "BlackCover", "", 540, 960, 1080, 1920, Color::black()).GetNode();
    parts.devPanel = &Place(Child(root, "DevPanel"), 540, 960, 600, 400);
    auto* ui = root.AddComponent<InGame_Ui>();
    // Throws std::logic_error if the feed, the board, the fever or the theme is missing, so those
    // must be built before this point.
    ui->SetParts(parts);
    return *ui;
}
