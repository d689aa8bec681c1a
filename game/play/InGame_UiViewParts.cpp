// The parts of the game view: a card, the ball feed, the board, the fever gauge and the themes.
#include <string>
#include "game/services/feedback/LocalizeHelper.h"

#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_BingoCardNumberView.h"
#include "game/play/InGame_BingoCardView.h"
#include "game/play/InGame_FeverInfo.h"
#include "game/play/InGame_GeneratedNumberInfo.h"
#include "game/play/InGame_Theme.h"
#include "game/play/InGame_ThemeItem.h"
#include "game/play/InGame_UiView.h"
#include "game/play/InGame_ViewKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace InGame_ViewKit;
using platform::Color;
using platform::Node;

namespace {

// Indexed by column, 0 to 4. The letters are also part of sprite paths and node names, so changing
// one here changes which image is loaded.
const char* const LETTERS[] = {"B", "I", "N", "G", "O"};
const Color INK = Color::FromRgb(0x2B1B3D);
// Side of a cell; with the step of 176 from centre to centre, neighbours are 8 apart.
constexpr float CELL = 168;
constexpr float CELL_STEP = 176;

// Builds one cell hidden down to its plain look: background and number. The letter picks the
// column and the row counts from the top. The grid is centred on x = 500, so letter 0 is at 500 -
// 2 * 176 = 148 and letter 4 at 852; the rows run from y = 232 to 936.
InGame_BingoCardNumberView& BuildCell(Node& card, int letter, int row) {
    const float x = 500 + CELL_STEP * static_cast<float>(letter - 2);
    const float y = 232 + CELL_STEP * static_cast<float>(row);
    // The number in the name equals the cell's index in the card's array: letter 2, row 2 gives
    // 12, the centre cell.
    Node& cell = Place(Child(card, "Cell_" + std::to_string(letter * 5 + row)), x, y, CELL, CELL);
    InGame_BingoCardNumberView::Parts parts;
    parts.group = cell.AddComponent<platform::CanvasGroup>();
    // A fully transparent image as large as the cell gives the button its surface, while all that
    // is seen lives in the content node below it.
    auto* hit = cell.AddComponent<platform::Image>();
    hit->color = Color::clear();
    parts.button = cell.AddComponent<platform::Button>();
    // No tint or sprite swap on press; the cell's looks are left to its view.
    parts.button->transition = platform::Selectable::Transition::None;
    // A separate child for the visible parts, so scaling or moving them leaves the cell's touch
    // area as it is.
    Node& content = Child(cell, "Content");
    content.Transform().Stretch();
    parts.content = &content;
    const float c = CELL / 2;
    parts.background = &AddImage(content, "Bg", std::string("Ui/BingoNumbersCard/list_bg_") + LETTERS[letter],
                                 c, c, CELL, CELL);
    parts.numberText = &AddText(content, "Number", "", c, c + 2, CELL, CELL * 0.6f, 72, INK);
    // The mark is 0.92 of the cell, and its number is placed in the mark's own coordinates: 0.46
    // of the cell is half of the mark, and 0.47 sets the digits a touch lower. Being a child, this
    // second number appears and vanishes with the mark.
    Node& marked =
        AddImage(content, "Marked", "Ui/BingoNumbersCard/marked", c, c, CELL * 0.92f, CELL * 0.92f).GetNode();
    parts.markedMark = &marked;
    parts.markedNumberText =
        &AddText(marked, "Number", "", CELL * 0.46f, CELL * 0.47f, CELL, CELL * 0.6f, 64);
    parts.star =
        &AddImage(content, "Star", "Ui/BingoNumbersCard/star", c, c, CELL * 0.72f, CELL * 0.72f).GetNode();
    parts.bingoLook = &AddImage(content, "Bingo", "Ui/BingoNumbersCard/bingo", c, c, CELL, CELL).GetNode();
    // A small badge in the top right corner: centred at 140, 28 it spans 117 to 163 across and 5
    // to 51 down, inside the cell.
    parts.luckBack =
        &AddImage(content, "LuckBack", "Ui/BingoNumbersCard/luck", CELL - 28, 28, 46, 46).GetNode();
    Node& front =
        AddImage(content, "LuckFront", "Ui/BingoNumbersCard/luck_effect", c, c, CELL * 1.3f, CELL * 1.3f)
            .GetNode();
    // At 1.3 times the cell the effect reaches about 25 over each neighbour. Without this it could
    // take touches meant for them, or for its own cell.
    front.AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    parts.luckFront = &front;
    // The state looks start hidden, so a fresh cell shows its background and number until the view
    // switches one on.
    for (Node* n : {parts.markedMark, parts.star, parts.bingoLook, parts.luckBack, parts.luckFront})
        n->SetActive(false);
    auto* view = cell.AddComponent<InGame_BingoCardNumberView>();
    view->SetParts(parts);
    return *view;
}

}  // namespace

// The card fills a 1000 x 1330 area, the size of the parent that InGame_UiView::Build gives it, so
// both cards cover each other exactly. The grid takes the upper part, down to y = 1020, and the
// bingo button the space below.
InGame_BingoCardView& InGame_UiView::BuildCard(Node& parent, int index) {
    Node& card = Place(Child(parent, "Card_" + std::to_string(index)), 500, 665, 1000, 1330);
    AddImage(card, "CardBg", "Ui/BingoNumbersCard/card_bg", 500, 520, 964, 1044);
    // The headers use the same x formula as BuildCell, which keeps them centred over their
    // columns; change both together.
    for (int letter = 0; letter < 5; ++letter)
        AddImage(card, std::string("Header_") + LETTERS[letter],
                 std::string("Ui/BingoNumbersCard/header_") + LETTERS[letter],
                 500 + CELL_STEP * static_cast<float>(letter - 2), 84, 132, 110);
    InGame_BingoCardView::Parts parts;
    // Cells are stored column by column: 0 to 4 are the B column from top to bottom, 24 is the
    // last cell of O. Code that reads parts.cells depends on letter * 5 + row.
    for (int letter = 0; letter < 5; ++letter)
        for (int row = 0; row < 5; ++row)
            parts.cells[static_cast<size_t>(letter * 5 + row)] = &BuildCell(card, letter, row);
    platform::Button& bingo = AddButton(card, "Btn_Bingo", "", 500, 1150, 520, 170, [] {});
    // The button's own image is made invisible but stays as its surface; the picture is a child,
    // so it can be switched without disabling the button.
    bingo.GetComponent<platform::Image>()->color = Color::clear();
    parts.btnBingo = &bingo;
    parts.bingoButtonImage =
        &AddImage(bingo.GetNode(), "Image", "Ui/Game/btn_bingo", 260, 85, 520, 170).GetNode();
    // The ready look is added after the plain picture and is slightly larger, 540 x 180 against
    // 520 x 170, so it covers the plain one whole when active.
    Node& ready = Place(Child(bingo.GetNode(), "ReadyBingo"), 260, 85, 520, 170);
    AddImage(ready, "Glow", "Ui/Common/glow", 260, 85, 700, 320, Color::FromRgb(0xFFEB3B));
    AddImage(ready, "Button", "Ui/Game/btn_bingo", 260, 85, 540, 180);
    ready.SetActive(false);
    parts.readyBingo = &ready;
    // Centred on the card's background at 500, 520 and added after the cells, so it lies over the
    // grid.
    parts.coverallAni = &AddImage(card, "Coverall", "Ui/Game/text_coverall", 500, 520, 860, 320).GetNode();
    parts.coverallAni->SetActive(false);
    auto* view = card.AddComponent<InGame_BingoCardView>();
    view->SetParts(parts);
    return *view;
}

// Lays out the feed from the parent's sizeDelta, so the parent must already have been placed with
// a size, as Build does with its 1044 x 256 panel. A stretched parent would not give its real size
// here.
InGame_BingoBallInfo& InGame_UiView::BuildFeed(Node& parent) {
    const float w = parent.Transform().sizeDelta.x, h = parent.Transform().sizeDelta.y;
    Node& feed = Place(Child(parent, "BingoBallInfo"), w / 2, h / 2, w, h);
    InGame_BingoBallInfo::Parts parts;
    parts.contents = feed.AddComponent<platform::CanvasGroup>();
    // Index 0 is the normal background and index 1 the fever one; both fill the panel, so the
    // later one hides the first while it is active.
    parts.backgrounds[0] =
        &AddImage(feed, "Bg", "Ui/Common/panel", w / 2, h / 2, w, h, Color::FromRgb(0x5E35B1)).GetNode();
    parts.backgrounds[1] =
        &AddImage(feed, "BgFever", "Ui/Common/panel", w / 2, h / 2, w, h, Color::FromRgb(0xFF6D00)).GetNode();
    // Wider and taller than the panel, so the glow spills past its edges: for 1044 x 256 it is
    // about 1148 x 410.
    parts.feverEffect = &AddImage(feed, "FeverEffect", "Ui/Common/glow", w / 2, h / 2, w * 1.1f, h * 1.6f,
                                  Color::FromRgb(0xFFAB00, 0.6f))
                             .GetNode();
    // The newest ball sits at the row's origin on the right; older ones step left from it.
    Node& row = Place(Child(feed, "Row"), w - 130, h / 2, 0, 0);
    // Scales the balls and also the distance between them, since their steps from the origin are
    // measured inside this node.
    row.Transform().localScale = {1.5f, 1.5f, 1};
    parts.row = &row;
    Node& wind =
        AddImage(feed, "WindPanel", "Ui/Common/panel_dark", 150, 40, 160, 58, Color::FromRgb(0x00838F))
            .GetNode();
    AddImage(wind, "Icon", "Ui/Game/wind_mark", 34, 29, 50, 50);
    parts.windCountText = &AddText(wind, "Count", "0", 110, 29, 80, 50, 40);
    parts.windPanel = &wind;
    // Sits at the bottom left, below the wind panel: with h = 256 its centre is at y = 218, while
    // the wind panel ends at 69.
    Node& lock = AddImage(feed, "LockPanel", "Ui/Common/gauge_bg", 150, h - 38, 170, 34).GetNode();
    platform::Image& lockFill = AddImage(lock, "Fill", "Ui/Game/time_fill", 85, 17, 170, 34);
    // A filled image is cut off according to its fillAmount instead of being squeezed, so the bar
    // can run down without distorting the sprite.
    lockFill.type = platform::Image::Type::Filled;
    lockFill.fillMethod = platform::Image::FillMethod::Horizontal;
    // Centred on the bar's left end, so half of the icon hangs outside; added after the fill, it
    // stays on top of it.
    AddImage(lock, "Icon", "Ui/Game/lock_icon", 0, 17, 44, 44);
    parts.lockFill = &lockFill;
    parts.lockPanel = &lock;
    // The wind and lock panels start hidden.
    wind.SetActive(false);
    lock.SetActive(false);
    auto* info = feed.AddComponent<InGame_BingoBallInfo>();
    info->SetParts(parts);
    return *info;
}

// Builds the board over the same rectangle as the feed. It needs the parent's size in the same
// way, and it reserves the left edge for the toggle button that Build adds later.
InGame_GeneratedNumberInfo& InGame_UiView::BuildBoard(Node& parent) {
    const float w = parent.Transform().sizeDelta.x, h = parent.Transform().sizeDelta.y;
    Node& board = Place(Child(parent, "GeneratedNumberInfo"), w / 2, h / 2, w, h);
    InGame_GeneratedNumberInfo::Parts parts;
    parts.contents = board.AddComponent<platform::CanvasGroup>();
    AddImage(board, "Bg", "Ui/Common/panel", w / 2, h / 2, w, h, Color::FromRgb(0x311B92));
    // Room for the 15 numbers of one letter, side by side.
    const float columnWidth = InGame_GeneratedNumberInfo::ENTRY_WIDTH * 15;
    for (int letter = 0; letter < 5; ++letter) {
        // The half step gives the centre of the line: letter 0 lies half an entry below the top
        // margin of 16, letter 4 four and a half entries below it.
        const float y = 16 + InGame_GeneratedNumberInfo::ENTRY_HEIGHT * (static_cast<float>(letter) + 0.5f);
        AddText(board, std::string("Letter_") + LETTERS[letter], LETTERS[letter], 136, y, 40, 40, 30,
                Color::FromRgb(0xFFD54F));
        // Despite their name the columns are laid out as horizontal lines, one under the other.
        // Adding half the width puts the left edge at x = 162, just right of the letter, which
        // ends at 136 + 20 = 156.
        parts.columns[static_cast<size_t>(letter)] =
            &Place(Child(board, std::string("Column_") + LETTERS[letter]), 162 + columnWidth / 2, y,
                   columnWidth, InGame_GeneratedNumberInfo::ENTRY_HEIGHT);
    }
    auto* info = board.AddComponent<InGame_GeneratedNumberInfo>();
    info->SetParts(parts);
    return *info;
}

// Builds the gauge strip under the parent and a second, thin bar in the feed panel; a single
// InGame_FeverInfo drives both.
InGame_FeverInfo& InGame_UiView::BuildFever(Node& parent, Node& feedPanel) {
    Node& fever = Place(Child(parent, "FeverInfo"), 540, 468, 1044, 60);
    InGame_FeverInfo::Parts parts;
    // Shared builder for the two bars. Everything inside is measured from the bar's own w and h,
    // so the same code serves 860 x 34 and the thin one 10 high.
    auto bar = [](Node& at, const std::string& name, float x, float y, float w, float h, bool withText) {
        Node& node = Place(Child(at, name), x, y, w, h);
        AddImage(node, "Track", "Ui/Common/gauge_bg", w / 2, h / 2, w, h);
        platform::Image& fill = AddImage(node, "Fill", "Ui/Game/gauge_fever_fill", w / 2, h / 2, w, h);
        fill.type = platform::Image::Type::Filled;
        fill.fillMethod = platform::Image::FillMethod::Horizontal;
        // The gauge starts empty.
        fill.fillAmount = 0;
        InGame_FeverBar::Parts barParts;
        barParts.fill = &fill;
        // Three times the bar's height, so the glow shows above and below it; hidden until the
        // fever component turns it on.
        barParts.effect = &AddImage(node, "Effect", "Ui/Common/glow", w / 2, h / 2, w * 1.1f, h * 3,
                                    Color::FromRgb(0xFF9100, 0.7f))
                               .GetNode();
        barParts.effect->SetActive(false);
        // Only the large bar gets the text. It lies left of the bar: the bar's left edge is at 600
        // - 430 = 170 in the strip, and 100 less gives 70, the x of the label.
        if (withText) {
            // Over the gauge's label while fever runs.
            barParts.feverText =
                &AddImage(node, "FeverText", "Ui/Game/text_fever", -100, h / 2, 150, 56).GetNode();
            barParts.feverText->SetActive(false);
        }
        auto* component = node.AddComponent<InGame_FeverBar>();
        component->SetParts(barParts);
        return component;
    };
    AddText(fever, "Label", Helper::LocalizeHelper::FromUI("Play_Fever"), 70, 30, 130, 40, 30,
            Color::FromRgb(0xFFD54F));
    parts.bars[0] = bar(fever, "FeverBar", 600, 30, 860, 34, true);
    const float w = feedPanel.Transform().sizeDelta.x;
    // Runs along the bottom edge of the feed panel: with a height of 256 its centre is at 250, so
    // it spans 245 to 255. Lying over feed and board alike, it keeps the gauge visible in either
    // view.
    parts.bars[1] =
        bar(feedPanel, "FeverBarMini", w / 2, feedPanel.Transform().sizeDelta.y - 6, w - 40, 10, false);
    parts.feverTextObj = &AddText(fever, "FeverTextObj", Helper::LocalizeHelper::FromUI("Play_FeverTime"),
                                  600, 30, 500, 34, 28, Color::FromRgb(0x4A148C))
                              .GetNode();
    parts.feverTextObj->SetActive(false);
    // A point without size in the middle of the 1044 x 60 strip; the two figures are placed
    // relative to it, so an x of 0 is the centre.
    Node& runners = Place(Child(fever, "Runners"), 522, 30, 0, 0);
    parts.timerFigure =
        &AddImage(runners, "TimerFigure", "Ui/Common/circle", 0, 0, 56, 56, Color::FromRgb(0x80D8FF))
             .GetNode();
    AddCaption(*parts.timerFigure, "T", 30, INK);
    parts.rabbitFigure =
        &AddImage(runners, "RabbitFigure", "Ui/Common/rounded", 0, 0, 64, 56, Color::white()).GetNode();
    AddCaption(*parts.rabbitFigure, "R", 30, Color::FromRgb(0xE91E63));
    // Both figures start hidden.
    parts.timerFigure->SetActive(false);
    parts.rabbitFigure->SetActive(false);
    auto* info = fever.AddComponent<InGame_FeverInfo>();
    info->SetParts(parts);
    return *info;
}

namespace {

// Colours of the three themes and of their three detail variants.
const Color THEME_TINT[3] = {Color::FromRgb(0x7E57C2), Color::FromRgb(0x66BB6A), Color::FromRgb(0xF48FB1)};
// The first index is the eThemeType value, the second the detail variant. A further theme needs a
// row here and in THEME_TINT, and a higher loop bound in BuildTheme; without the rows
// BuildThemeItem would read past the arrays.
const Color DETAIL_TINT[3][3] = {
    {Color::FromRgb(0xFFE082), Color::FromRgb(0xFFCC80), Color::FromRgb(0xB39DDB)},
    {Color::FromRgb(0x2E7D32), Color::FromRgb(0x558B2F), Color::FromRgb(0x1B5E20)},
    {Color::FromRgb(0xCE93D8), Color::FromRgb(0x80DEEA), Color::FromRgb(0xFFAB91)}};

// A 90 x 90 picture centred on x, y; returns the node so the caller can move it.
Node& Figure(Node& parent, const std::string& name, float x, float y, const std::string& sprite) {
    return AddImage(parent, name, sprite, x, y, 90, 90).GetNode();
}

// The ground strips the girl in the blue dress walks on.
const Color GROUND_TINT[3] = {Color::FromRgb(0x7CB342), Color::FromRgb(0x689F38), Color::FromRgb(0x9CCC65)};

// Builds one theme: a full-screen background, its three detail variants, then the moving figures
// of that theme. Any type other than Aladdin and Redhood takes the last branch, so a new theme
// would get Alice's figures unless it has its own.
InGame_ThemeItem& BuildThemeItem(Node& parent, Game_Enum::eThemeType type) {
    const auto t = static_cast<size_t>(type);
    Node& item = Child(parent, "Theme_" + Game_Enum::ToName(type));
    item.Transform().Stretch();
    AddImage(item, "Bg", "Ui/Game/bg", 540, 960, 1080, 1920, THEME_TINT[t]);
    InGame_ThemeItem::Parts parts;
    for (size_t d = 0; d < 3; ++d) {
        Node& detail = Place(Child(item, "Detail_" + std::to_string(d)), 540, 960, 1080, 1920);
        // The glow's place tells the variants apart as well as its tint: x = 140, 540 or 940 for d
        // = 0, 1, 2.
        AddImage(detail, "Moon", "Ui/Common/glow", 140 + 400 * static_cast<float>(d), 1840, 260, 160,
                 DETAIL_TINT[t][d]);
        parts.themeDetail[d] = &detail;
    }
    using eThemeType = Game_Enum::eThemeType;
    if (type == eThemeType::Aladdin) {
        parts.aladdinParent = &Place(Child(item, "AladdinParent"), 540, 1862, 0, 0);
        parts.aladdinFigure = &Figure(*parts.aladdinParent, "Carpet", 0, 0, "Ui/Game/figure_carpet");
        // Both anchors at the middle of the parent make anchoredPosition an offset from
        // AladdinParent itself. The figure starts at minus ALADDIN_OFFSET_X on that scale.
        parts.aladdinFigure->Transform().anchorMin =
            parts.aladdinFigure->Transform().anchorMax = {0.5f, 0.5f};
        parts.aladdinFigure->Transform().anchoredPosition = {-InGame_ThemeItem::ALADDIN_OFFSET_X, 0};
    } else if (type == eThemeType::Redhood) {
        parts.redhoodTransform = &Figure(item, "Redhood", 80, 1862, "Ui/Game/figure_redhood");
        // Starts 110 to the right of Redhood; with figures 90 wide, that leaves a gap of 20.
        parts.wolfTransform = &Figure(item, "Wolf", 190, 1862, "Ui/Game/figure_wolf");
    } else {
        // The three strips share one place, from y = 1860 to the bottom edge at 1920, while the
        // bushes step left by 60 from x = 960 and so overlap.
        for (size_t d = 0; d < 3; ++d) {
            parts.backs[d] = &AddImage(item, "Back_" + std::to_string(d), "Ui/Common/rounded", 540, 1890,
                                       1080, 60, GROUND_TINT[d])
                                  .GetNode();
            parts.bushes[d] =
                &AddImage(item, "Bush_" + std::to_string(d), "Ui/Common/circle",
                          960 - 60 * static_cast<float>(d), 1860, 140, 100, Color::FromRgb(0x43A047))
                     .GetNode();
        }
        // Added after the strips and bushes, so Alice is drawn in front of them. The walk node
        // holds her place on the ground, and her own position is an offset from it that starts at
        // zero.
        Node& walk = Place(Child(item, "AliceWalk"), 90, 1862, 0, 0);
        parts.aliceTransform = &Figure(walk, "Alice", 0, 0, "Ui/Game/figure_alice");
        parts.aliceTransform->Transform().anchorMin =
            parts.aliceTransform->Transform().anchorMax = {0.5f, 0.5f};
        parts.aliceTransform->Transform().anchoredPosition = {0, 0};
    }
    auto* component = item.AddComponent<InGame_ThemeItem>();
    component->SetParts(type, parts);
    // Hidden once its parts are set, so no theme shows until one is chosen.
    item.SetActive(false);
    return *component;
}

}  // namespace

// Builds all three themes up front, stored by their eThemeType value, so picking one needs no
// building during play. The shake target belongs to the caller and lies outside the theme's own
// nodes.
InGame_Theme& InGame_UiView::BuildTheme(Node& parent, Node& shakeTarget) {
    Node& root = Child(parent, "Theme");
    root.Transform().Stretch();
    InGame_Theme::Parts parts;
    for (int32_t t = 0; t < 3; ++t)
        parts.themeItems[static_cast<size_t>(t)] =
            &BuildThemeItem(root, static_cast<Game_Enum::eThemeType>(t));
    parts.shakeTarget = &shakeTarget;
    auto* theme = root.AddComponent<InGame_Theme>();
    theme->SetParts(parts);
    return *theme;
}
