/*
 * Builds the node trees of both panels in code and registers the builders by template name. Each
 * builder makes a root with backdrop and card, places texts and buttons on the card, and gathers
 * pointers to them in Parts. The panel component goes onto the root last, when Parts is complete.
 * Layout numbers are centres measured from the card's top-left corner with y downwards; Place
 * turns them into offsets from the parent's centre.
 */
#include "VorbelSDK.Runtime/Review/ReviewPanelViews.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/TemplateCatalog.h"

namespace VorbelGames::Server {
namespace {

using platform::Color;
using platform::Node;

// Shared by both cards. The button centres 250 and 650 are plain numbers, symmetric about half
// this width (450), so they have to be changed along with it.
constexpr float CARD_WIDTH = 900;
const Color INK = Color::FromRgb(0x2B1B55);
const Color INK_SOFT = Color::FromRgb(0x6A5A94);
const Color STAR_OFF{0.55f, 0.52f, 0.62f, 0.35f};  // a faint, greyed star until chosen

// Centre (x, y) from the parent's top-left corner, for a parent of size (pw, ph).
Node& Place(Node& node, float x, float y, float w, float h, float pw, float ph) {
    auto& t = node.Transform();
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.pivot = {0.5f, 0.5f};
    // The y axis is flipped, since anchored positions grow upwards. On the 900 x 820 review card,
    // (250, 640) becomes (250 - 450, 410 - 640) = (-200, -230), left of and below the centre.
    t.anchoredPosition = {x - pw / 2, ph / 2 - y};
    t.sizeDelta = {w, h};
    return node;
}

// Carries the height beside the node because Place needs the parent's size to convert positions.
// The node is only referenced; the root's tree holds it.
struct Card {
    Node& node;
    float height;
};

// Backdrop over the parent, then the card centred on it.
Card AddCard(Node& root, float height) {
    root.Transform().Stretch();
    Node& backdrop = *root.CreateChild("Backdrop");
    backdrop.Transform().Stretch();
    auto* shade = backdrop.AddComponent<platform::Image>();
    shade->color = Color{0.05f, 0.02f, 0.12f, 0.72f};
    shade->raycastTarget = true;  // nothing below the panel takes a touch
    // (540, 960) is the middle of 1080 x 1920, so the offset is (0, 0) and the card stays centred
    // on a parent of another size too.
    Node& card = Place(*root.CreateChild("Panel"), 540, 960, CARD_WIDTH, height, 1080, 1920);
    card.AddComponent<platform::Image>()->sprite = "Ui/Common/panel";
    return {card, height};
}

// Centred across the card with 50 units free on each side (900 - 100 = 800 wide); callers choose
// only the vertical place and height.
platform::Text* AddText(Card& card, const std::string& name, const std::string& text, float y, float h,
                        int size, Color color, platform::FontStyle style = platform::FontStyle::Normal) {
    Node& node =
        Place(*card.node.CreateChild(name), CARD_WIDTH / 2, y, CARD_WIDTH - 100, h, CARD_WIDTH, card.height);
    auto* label = node.AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->fontStyle = style;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

struct CaptionedButton {
    platform::Button* button;
    platform::Text* caption;
};

// The height is fixed at 130, and `colour` completes the sprite name: "gray" gives
// "Ui/Common/btn_gray". The caption is returned with the button so that the panel can change its
// text later.
CaptionedButton AddButton(Card& card, const std::string& name, const std::string& colour, float x, float y,
                          float w, const std::string& caption) {
    Node& node = Place(*card.node.CreateChild(name), x, y, w, 130, CARD_WIDTH, card.height);
    auto* image = node.AddComponent<platform::Image>();
    image->sprite = "Ui/Common/btn_" + colour;
    auto* button = node.AddComponent<platform::Button>();
    Node& textNode = *node.CreateChild("Text");
    textNode.Transform().Stretch();
    auto* label = textNode.AddComponent<platform::Text>();
    label->text = caption;
    label->fontSize = 46;
    label->fontStyle = platform::FontStyle::Bold;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->color = Color::white();
    // The caption is stretched over the whole button, so it must not take the touches meant for
    // the button.
    label->raycastTarget = false;
    return {button, label};
}

}  // namespace

platform::NodePtr BuildAppReviewPanel() {
    platform::NodePtr root = Node::Create("AppReviewPanel");
    Card card = AddCard(*root, 820);
    AppReviewPanel::Parts parts;
    parts.titleText = AddText(card, "Title", REVIEW_TITLE, 120, 90, 56, INK, platform::FontStyle::Bold);
    parts.subTitleText = AddText(card, "SubTitle", REVIEW_SUBTITLE, 220, 80, 38, INK_SOFT);
    for (int i = 0; i < 5; ++i) {
        // Stars sit 150 apart around the middle: i = 0 gives 150, i = 2 gives 450, i = 4 gives
        // 750. At 130 wide, that leaves gaps of 20.
        const float x = CARD_WIDTH / 2 + static_cast<float>(i - 2) * 150;
        Node& starNode = Place(*card.node.CreateChild("Star" + std::to_string(i + 1)), x, 390, 130, 130,
                               CARD_WIDTH, card.height);
        auto* off = starNode.AddComponent<platform::Image>();
        off->sprite = "Ui/BingoNumbersCard/star";
        off->color = STAR_OFF;
        // Button and lit image are added in the same pass, so index i means the same star in both
        // lists; OnClickStar relies on this.
        parts.starButton.push_back(starNode.AddComponent<platform::Button>());
        Node& on = *starNode.CreateChild("On");
        on.Transform().Stretch();
        auto* lit = on.AddComponent<platform::Image>();
        lit->sprite = "Ui/BingoNumbersCard/star";
        // The lit star covers its button completely and must let touches through, or a lit star
        // could not be tapped again.
        lit->raycastTarget = false;
        on.SetActive(false);
        parts.starOnImgs.push_back(lit);
    }
    const auto close = AddButton(card, "CloseButton", "gray", 250, 640, 340, "Close");
    const auto submit = AddButton(card, "SubmitButton", "green", 650, 640, 340, "Rate");
    // Shares the row at y = 640 with the other two and overlaps them, so the pair and the lone
    // button must not show together. All three are left active here; the panel's Awake hides the
    // pair.
    const auto onlyClose = AddButton(card, "OnlyCloseButton", "gray", CARD_WIDTH / 2, 640, 420, "Close");
    parts.closeButton = close.button;
    parts.closeButtonText = close.caption;
    parts.submitButton = submit.button;
    parts.submitButtonText = submit.caption;
    parts.onlyCloseButton = onlyClose.button;
    parts.onlyCloseButtonText = onlyClose.caption;
    // Parts is moved into the component, so every pointer has to be filled in before this line.
    root->AddComponent<AppReviewPanel>(std::move(parts));
    return root;
}

platform::NodePtr BuildRequireUpdatePanel() {
    platform::NodePtr root = Node::Create("RequireUpdatePanel");
    Card card = AddCard(*root, 700);
    RequireUpdatePanel::Parts parts;
    parts.mainText = AddText(card, "MainText", UPDATE_MAIN, 130, 100, 56, INK, platform::FontStyle::Bold);
    // Spans y 200 to 380 (290 plus and minus 90), between the main text ending at 180 and the
    // buttons starting at 475.
    parts.subText = AddText(card, "SubText", UPDATE_SUB, 290, 180, 40, INK_SOFT);
    const auto close = AddButton(card, "CloseButton", "gray", 250, 540, 340, "Later");
    const auto update = AddButton(card, "UpdateButton", "green", 650, 540, 340, "Update");
    const auto onlyUpdate = AddButton(card, "OnlyUpdateButton", "green", CARD_WIDTH / 2, 540, 460, "Update");
    parts.closeButton = close.button;
    parts.closeButtonText = close.caption;
    parts.updateButton = update.button;
    parts.updateButtonText = update.caption;
    parts.onlyUpdateButton = onlyUpdate.button;
    parts.onlyUpdateButtonText = onlyUpdate.caption;
    // Until a set-up picks a form, the panel offers the update it can put off.
    onlyUpdate.button->GetNode().SetActive(false);
    root->AddComponent<RequireUpdatePanel>(std::move(parts));
    return root;
}

// Hands over the builder functions, not finished nodes. The catalogue belongs to the thread, so
// another thread that needs these templates has to make its own call.
void RegisterReviewPanelTemplates() {
    platform::TemplateCatalog::Register(APP_REVIEW_PANEL_TEMPLATE, BuildAppReviewPanel);
    platform::TemplateCatalog::Register(REQUIRE_UPDATE_PANEL_TEMPLATE, BuildRequireUpdatePanel);
}

}  // namespace VorbelGames::Server
