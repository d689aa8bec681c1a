/*
 * Builds a fixed page of UI nodes and renders it to a PNG. The section functions, from Header to
 * Buttons, lay out their part with hard-coded coordinates for a 1080 x 1920 page, using AddImage
 * and AddText, which both position through Place. BuildShowcaseScene sets the screen size and
 * calls the sections in order under one canvas. RenderShowcasePng prepares fonts, sprites and an
 * offscreen renderer first, then builds the scene, draws one frame, saves it and destroys the
 * scene. Nothing in the layout is random or timed, so the scene is the same on each run.
 */
#include "platform/render/RenderShowcase.h"

#include <string>

#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace platform::render {
namespace {

// Places a node by its centre, measured from the parent's top-left corner (y down).
Node& Place(Node& node, float x, float y, float w, float h) {
    auto& t = node.Transform();
    // Anchor (0, 1) is the parent's top-left corner with y pointing up, hence the negated y: a y
    // of 138 puts the centre 138 below the parent's top edge. With equal anchors, sizeDelta is the
    // plain size.
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {x, -y};
    t.sizeDelta = {w, h};
    return node;
}

// Returns the component so that callers can set fill or colour afterwards, or nest children
// through GetNode. The coordinates of such children count from this image's corner, not from the
// page's.
Image& AddImage(Node& parent, const std::string& name, const std::string& sprite, float x, float y, float w,
                float h) {
    Node& node = Place(*parent.CreateChild(name), x, y, w, h);
    Image* image = node.AddComponent<Image>();
    image->sprite = sprite;
    return *image;
}

// x and y are the centre of the text box whatever the alignment: a left-aligned label 150 wide at
// x = 118 starts at 118 - 75 = 43.
Text& AddText(Node& parent, const std::string& text, float x, float y, float w, float h, int size,
              TextAnchor anchor = TextAnchor::MiddleCenter, Color color = Color::white(),
              FontStyle style = FontStyle::Normal) {
    Node& node = Place(*parent.CreateChild("Text"), x, y, w, h);
    Text* label = node.AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = anchor;
    label->color = color;
    label->fontStyle = style;
    return *label;
}

void Header(Node& root) {
    AddImage(root, "Logo", "Ui/Title/logo", 540, 138, 500, 256);
    AddText(root, "Bingo Tournament · 빙고 토너먼트", 540, 296, 1000, 64, 46, TextAnchor::MiddleCenter,
            Color::white(), FontStyle::Bold);
    // One label mixes colour and bold tags, a line break, Latin and Hangul, so that rich text is
    // tried across all of them together.
    Text& intro = AddText(root,
                          "Daub the <color=#FFD54F>called numbers</color> fast and call <b>BINGO</b>!\n"
                          "<color=#80DEEA>불린 숫자</color>를 빨리 눌러 빙고를 완성하세요.",
                          540, 372, 960, 90, 32, TextAnchor::MiddleCenter, Color::FromRgb(0xE8E0FF));
    intro.lineSpacing = 1.1f;
}

void Balls(Node& root) {
    // One number for each letter, the same as the top cell of that letter's column in Card.
    static constexpr int NUMBERS[] = {7, 23, 38, 52, 71};
    for (int letter = 0; letter < 5; ++letter) {
        // The centres are 150, 345, 540, 735 and 930, which puts the third ball on the page's
        // centre line.
        const float x = 150 + 195 * static_cast<float>(letter);
        Image& ball = AddImage(root, "Ball", std::string("Ui/BingoBalls/") + art::LETTERS[letter] + "Ball", x,
                               505, 150, 150);
        Node& node = ball.GetNode();
        const Color ink = letter == 2 ? Color::FromRgb(0x37474F) : art::LetterColor(letter);
        // These coordinates lie inside the 150 x 150 ball, so 75 is its middle, with the letter
        // above the number.
        AddText(node, art::LETTERS[letter], 75, 50, 80, 40, 26, TextAnchor::MiddleCenter,
                Color::FromRgb(0x37474F), FontStyle::Bold);
        AddText(node, std::to_string(NUMBERS[letter]), 75, 86, 100, 60, 46, TextAnchor::MiddleCenter, ink,
                FontStyle::Bold);
    }
    // The newest ball carries its timer: a radial fill running down.
    Image& timer = AddImage(root, "BallTimer", "Ui/Common/circle", 930, 505, 176, 176);
    timer.color = Color::FromRgb(0x76FF03, 0.9f);
    timer.type = Image::Type::Filled;
    timer.fillMethod = Image::FillMethod::Radial360;
    timer.fillOrigin = static_cast<int>(Image::Origin360::Top);
    // 0.65 of a full turn is 234 degrees.
    timer.fillAmount = 0.65f;
    // The timer was added after the last ball; one step back puts it behind that ball, which
    // covers its middle and leaves a rim of (176 - 150) / 2 = 13 showing.
    timer.GetNode().SetSiblingIndex(timer.GetNode().GetSiblingIndex() - 1);
}

void Card(Node& root) {
    Image& bg = AddImage(root, "Card", "Ui/BingoNumbersCard/card_bg", 540, 1065, 700, 760);
    Node& card = bg.GetNode();
    // Indexed by letter, then row, so each line of this table is a column on the card. The 0 in
    // the middle is not shown, since that cell gets a star.
    static constexpr int NUMBERS[5][5] = {{7, 2, 14, 9, 11},
                                          {23, 17, 29, 20, 16},
                                          {38, 33, 0, 41, 31},
                                          {52, 47, 59, 46, 55},
                                          {71, 64, 62, 75, 68}};
    // Cells are 110 wide at a step of 118, which leaves gaps of 8. The column centres run from 114
    // to 586, so the 700 wide card has the same distance of 114 on both sides.
    const float cell = 118, left = 114, top = 180;
    for (int letter = 0; letter < 5; ++letter) {
        const float x = left + cell * static_cast<float>(letter);
        AddImage(card, "Header", std::string("Ui/BingoNumbersCard/header_") + art::LETTERS[letter], x, 88, 96,
                 96);
        for (int row = 0; row < 5; ++row) {
            const float y = top + cell * static_cast<float>(row);
            // The fourth row shows a completed line: its cells get the bingo background and a
            // star, and their numbers are skipped.
            const bool bingoRow = row == 3;
            const bool centre = letter == 2 && row == 2;
            const std::string bgSprite =
                bingoRow ? "Ui/BingoNumbersCard/bingo"
                         : std::string("Ui/BingoNumbersCard/list_bg_") + art::LETTERS[letter];
            Image& cellImage = AddImage(card, "Cell", bgSprite, x, y, 110, 110);
            Node& node = cellImage.GetNode();
            if (centre || bingoRow) {
                AddImage(node, "Star", "Ui/BingoNumbersCard/star", 55, 55, 78, 78);
                continue;
            }
            // A fixed rule keeps the picture repeatable. Letter plus row has to be 0, 4 or 8,
            // which, after the starred cells are skipped, marks the four corners and the second
            // cell of the fourth column.
            const bool marked = (letter + row) % 4 == 0;
            // This holds for 3, 10, 17 and 24. The first falls in the starred row, so badges
            // appear at letter 2 row 0, letter 3 row 2 and letter 4 row 4; the last is marked too,
            // which shows both together.
            if ((letter * 5 + row) % 7 == 3)
                AddImage(node, "Luck", "Ui/BingoNumbersCard/luck", 86, 24, 36, 36);
            if (marked) AddImage(node, "Marked", "Ui/BingoNumbersCard/marked", 55, 55, 92, 92);
            // Added last so that the number lies over the mark, in white there for contrast.
            AddText(node, std::to_string(NUMBERS[letter][row]), 55, 57, 100, 60, 46, TextAnchor::MiddleCenter,
                    marked ? Color::white() : Color::FromRgb(0x2B1B3D), FontStyle::Bold);
        }
    }
}

void Gauges(Node& root) {
    AddText(root, "Item", 118, 1484, 150, 40, 30, TextAnchor::MiddleLeft, Color::white(), FontStyle::Bold);
    // Track and fill share one rectangle, and the fill is added second, so the track shows where
    // the fill ends: 0.5 of 760 covers 380.
    AddImage(root, "ItemTrack", "Ui/Common/gauge_bg", 560, 1484, 760, 44);
    Image& item = AddImage(root, "ItemFill", "Ui/Game/gauge_item_fill", 560, 1484, 760, 44);
    item.type = Image::Type::Filled;
    item.fillMethod = Image::FillMethod::Horizontal;
    item.fillAmount = 0.5f;
    AddText(root, "피버", 118, 1544, 150, 40, 30, TextAnchor::MiddleLeft, Color::FromRgb(0xFFD54F),
            FontStyle::Bold);
    AddImage(root, "FeverTrack", "Ui/Common/gauge_bg", 560, 1544, 760, 44);
    Image& fever = AddImage(root, "FeverFill", "Ui/Game/gauge_fever_fill", 560, 1544, 760, 44);
    fever.type = Image::Type::Filled;
    fever.fillMethod = Image::FillMethod::Horizontal;
    fever.fillAmount = 0.8f;
    // A vertical fill and a half-faded panel.
    AddImage(root, "VTrack", "Ui/Common/gauge_bg", 1012, 1065, 40, 600);
    // The bar spans x 992 to 1032, clear of the card, whose right edge is at 540 + 350 = 890. At
    // 0.35, 210 of its 600 are filled.
    Image& vertical = AddImage(root, "VFill", "Ui/Game/time_fill", 1012, 1065, 40, 600);
    vertical.type = Image::Type::Filled;
    vertical.fillMethod = Image::FillMethod::Vertical;
    vertical.fillAmount = 0.35f;
}

void Items(Node& root) {
    static constexpr const char* ITEMS[] = {
        "Item_AddTime", "Item_FreeMarking", "Item_GoldenBall",       "Item_Wind",
        "Item_Joker",   "Item_Cannon",      "Item_LockBingoBallTime"};
    // The bound has to match the number of names above. Centres run from 135 to 945, which leaves
    // 135 - 62 = 73 free at each side of the page.
    for (int k = 0; k < 7; ++k) {
        AddImage(root, "Item", std::string("Ui/Item/") + ITEMS[k], 135 + 135 * static_cast<float>(k), 1650,
                 124, 124);
    }
}

void Buttons(Node& root) {
    AddImage(root, "BingoButton", "Ui/Game/btn_bingo", 330, 1808, 420, 150).GetNode().AddComponent<Button>();
    Image& start = AddImage(root, "StartButton", "Ui/Common/btn_green", 800, 1808, 380, 130);
    start.GetNode().AddComponent<Button>();
    // The label is centred 60 down in a button 130 high, 5 above its middle.
    AddText(start.GetNode(), "시작 START", 190, 60, 360, 90, 50, TextAnchor::MiddleCenter, Color::white(),
            FontStyle::Bold);
    // Rotation and scale: a tilted speed text; alpha: a half-faded group.
    Image& awesome = AddImage(root, "Awesome", "Ui/Game/text_04_awesome", 790, 636, 330, 82);
    awesome.GetNode().Transform().localEulerAngles = {0, 0, 12};
    Node& faded = Place(*root.CreateChild("Faded"), 290, 636, 260, 90);
    faded.AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image& good = AddImage(faded, "Good", "Ui/Game/text_01_good", 130, 45, 200, 73);
    // Scaled by 1.2 the image measures 240 x 87.6, which still fits its 260 x 90 group.
    good.GetNode().Transform().localScale = {1.2f, 1.2f, 1};
    // An opaque red circle in a group with alpha 0, placed over the card and added last: if the
    // group's alpha were not applied, it would be plain to see.
    Node& hidden = Place(*root.CreateChild("Hidden"), 540, 960, 300, 300);
    hidden.AddComponent<CanvasGroup>()->alpha = 0;
    AddImage(hidden, "Invisible", "Ui/Common/circle", 150, 150, 300, 300).color = Color{1, 0, 0, 1};
}

}  // namespace

NodePtr BuildShowcaseScene() {
    // Set before the canvas and its scaler exist, so that they start from the size the coordinates
    // are written for.
    Screen::SetSize(SHOWCASE_WIDTH, SHOWCASE_HEIGHT);
    NodePtr root = Node::Create("Showcase");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    // Added before the sections, so that it lies behind them as the first sibling.
    Image& bg = AddImage(*root, "Background", "Ui/Game/bg", 540, 960, 1080, 1920);
    bg.GetNode().Transform().Stretch();
    Header(*root);
    Balls(*root);
    Card(*root);
    Gauges(*root);
    Items(*root);
    Buttons(*root);
    return root;
}

bool RenderShowcasePng(const std::filesystem::path& file) {
    // Declared in order of dependence: the registry and the UI renderer take the addresses of
    // earlier objects, and locals are destroyed in reverse.
    FontLibrary fonts;
    SpriteRegistry registry(&fonts);
    // Held in a named local so that the subscription lasts through building and drawing the scene.
    Subscription metrics = InstallSpriteMetrics(registry);
    OffscreenRenderer renderer(SHOWCASE_WIDTH, SHOWCASE_HEIGHT);
    UiRenderer ui(renderer, registry, &fonts);
    NodePtr scene = BuildShowcaseScene();
    // The scene is not passed in, so it has to be alive at this call, and it is destroyed
    // afterwards so that it does not linger for later frames.
    ui.RenderFrame(Color::FromRgb(0x12093A));
    // The result is kept rather than returned at once, so the scene is destroyed after a failed
    // save too.
    const bool saved = renderer.SavePng(file);
    scene->DestroyImmediate();
    return saved;
}

}  // namespace platform::render
