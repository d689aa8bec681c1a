/*
 * Builds the banner, the tabbed list, the video card and the list rows as node trees in code. Each
 * builder creates the children first and adds the component that runs the view to the outermost
 * node last, handing it pointers to the parts it will fill, show or hide. Positions go through
 * Place, which must be told the size of the node's direct parent, so sizes are passed down from
 * builder to builder. Images and labels ignore taps unless a builder turns them on, which leaves
 * one tap target per button or tab.
 */
#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionViews.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace VorbelGames::CrossPromotionViews {
namespace {

using platform::Color;
using platform::Node;

const Color INK = Color::FromRgb(0x2B1B55);
const Color INK_SOFT = Color::FromRgb(0x6A5A94);
const Color STRIP = Color::FromRgb(0xF3EEFF);
const Color TAB_OFF = Color::FromRgb(0xB8A8E0);
constexpr float ENTRY_HEIGHT = 140;
constexpr float HEADER_HEIGHT = 56;

// Turns a centre measured from the parent's top-left corner, y downwards, into an offset from the
// parent's centre, y upwards: (540, 100) in a 1080 × 1920 parent becomes (0, 860). pw and ph must
// be the parent's real size, since a wrong value shifts the node by half the difference.
Node& Place(Node& node, float x, float y, float w, float h, float pw, float ph) {
    auto& t = node.Transform();
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {x - pw / 2, ph / 2 - y};
    t.sizeDelta = {w, h};
    return node;
}

Node& Child(Node& parent, const std::string& name) {
    return *parent.CreateChild(name);
}

// Raycasts are off here so that decoration never swallows a tap meant for the button behind it; a
// builder that needs a hit area sets raycastTarget again on the returned image.
platform::Image& AddImage(Node& node, const std::string& sprite, Color color = Color::white()) {
    auto* image = node.AddComponent<platform::Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;
    return *image;
}

platform::Text& AddLabel(Node& node, const std::string& text, int size, Color color,
                         platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter,
                         platform::FontStyle style = platform::FontStyle::Normal) {
    auto* label = node.AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = anchor;
    label->fontStyle = style;
    label->raycastTarget = false;
    return *label;
}

// The frame is 8 units larger than the icon, a border of 4 on each side: size 100 gives a frame of
// 108 with the icon centred at 54. x and y are the centre of both.
platform::RawImage& AddIcon(Node& parent, float x, float y, float size, float pw, float ph) {
    Node& frame = Place(Child(parent, "IconFrame"), x, y, size + 8, size + 8, pw, ph);
    AddImage(frame, "Ui/Common/rounded", Color::FromRgb(0xD9CFF2));
    Node& node = Place(Child(frame, "Icon"), (size + 8) / 2, (size + 8) / 2, size, size, size + 8, size + 8);
    auto* icon = node.AddComponent<platform::RawImage>();
    icon->raycastTarget = false;
    return *icon;
}

// One button of the banner: icon over the app's name.
CampaignAppElementBase* AddBannerButton(Node& row, float x, float w, float h) {
    // The row's width is read back from its transform, so the row must have been placed before its
    // buttons are added.
    Node& node = Place(Child(row, "App"), x, h / 2, w, h, row.Transform().sizeDelta.x, h);
    auto* hit = node.AddComponent<platform::Image>();
    hit->color = Color::clear();  // the whole cell takes the tap
    auto* button = node.AddComponent<platform::Button>();
    button->SetTargetGraphic(hit);
    // The 70 units kept from the height hold the 14 above the icon and the name below. In a cell
    // of 270 × 240 the icon is min(240, 170) = 170 high and ends at 184, just above the name,
    // which starts at 186.
    const float iconSize = std::min(w - 30, h - 70);
    platform::RawImage& icon = AddIcon(node, w / 2, 14 + iconSize / 2, iconSize, w, h);
    Node& name = Place(Child(node, "Text_Name"), w / 2, h - 30, w - 8, 48, w, h);
    platform::Text& label =
        AddLabel(name, "", 28, INK, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold);
    // The null is the description label, which banner buttons do not have.
    return node.AddComponent<CampaignAppElementBase>(
        CampaignAppElementBase::Parts{&icon, &label, button, nullptr});
}

Node& AddHeader(Node& content, const std::string& name, const std::string& caption, float width) {
    Node& node = Place(Child(content, name), 0, 0, width, HEADER_HEIGHT, width, HEADER_HEIGHT);
    Node& text = Place(Child(node, "Text"), width / 2, HEADER_HEIGHT / 2, width - 40, HEADER_HEIGHT, width,
                       HEADER_HEIGHT);
    AddLabel(text, caption, 36, Color::FromRgb(0x5B3FB0), platform::TextAnchor::MiddleLeft,
             platform::FontStyle::Bold);
    return node;
}

ScrollCrossPromotionPanel* AddPanel(Node& parent, const std::string& name, float y, float w, float h,
                                    float pw, float ph, const ScrollCaptions& captions) {
    Node& node = Place(Child(parent, name), pw / 2, y, w, h, pw, ph);
    auto* group = node.AddComponent<platform::CanvasGroup>();
    // The page is the list's viewport: it clips the entries and takes drags between them.
    node.AddComponent<platform::RectMask>();
    auto& drag = AddImage(node, "", Color::clear());
    drag.raycastTarget = true;
    auto* scroll = node.AddComponent<platform::ScrollRect>();
    Node& content = Place(Child(node, "Content"), w / 2, h / 2, w, h, w, h);
    auto& ct = content.Transform();
    // Replaces the centre anchor set by Place: with anchor and pivot both at the top edge, the
    // content starts at the top of the page and a change of its height extends it downwards only.
    ct.anchorMin = ct.anchorMax = ct.pivot = {0.5f, 1};
    ct.anchoredPosition = {0, 0};
    scroll->SetContent(&content);
    Node& newHeader = AddHeader(content, "New", captions.newHeader, w);
    Node& more = Place(Child(content, "More"), 0, 0, w, ScrollCrossPromotionPanel::MORE_HEIGHT_WITH_NEW, w,
                       HEADER_HEIGHT);
    // A child of the spacer, not of the content, so the header moves with the spacer.
    Node& best = AddHeader(more, "Best", captions.bestHeader, w);
    // The established apps' header sits at the bottom of the spacer, whatever its height.
    best.Transform().anchorMin = best.Transform().anchorMax = {0.5f, 0};
    best.Transform().pivot = {0.5f, 0};
    best.Transform().anchoredPosition = {0, 0};
    // The entry factory captures w by value because the panel keeps it after this function has
    // returned; every entry it makes is as wide as the page.
    ScrollCrossPromotionPanel::Parts parts{
        group, &content, [w] { return MakeScrollAppElement(w); }, &newHeader, &best, &more, scroll};
    return node.AddComponent<ScrollCrossPromotionPanel>(std::move(parts));
}

// The caption and the lit image leave taps to the back image, the toggle's only hit area. The lit
// image has the same size as the back and is handed to the toggle as the graphic for its on state.
platform::Toggle* AddTab(Node& parent, const std::string& name, const std::string& caption, float x, float w,
                         float pw, platform::ToggleGroup* group) {
    Node& node = Place(Child(parent, name), x, 50, w, 90, pw, 100);
    auto& back = AddImage(node, "Ui/Common/rounded", TAB_OFF);
    back.raycastTarget = true;
    Node& on = Place(Child(node, "On"), w / 2, 45, w, 90, w, 90);
    auto& lit = AddImage(on, "Ui/Common/btn_purple");
    Node& text = Place(Child(node, "Text"), w / 2, 45, w - 20, 80, w, 90);
    AddLabel(text, caption, 34, Color::white(), platform::TextAnchor::MiddleCenter,
             platform::FontStyle::Bold);
    auto* toggle = node.AddComponent<platform::Toggle>();
    toggle->SetTargetGraphic(&back);
    toggle->SetGraphic(&lit);
    toggle->SetGroup(group);
    return toggle;
}

}  // namespace

MainCrossPromotion& AddMainCrossPromotion(Node& parent, const Frame& f, int buttons) {
    Node& node = Place(Child(parent, "MainCrossPromotion"), f.x, f.y, f.width, f.height, f.parentWidth,
                       f.parentHeight);
    // What hides is this inner node, not the one carrying the component: hiding the component's
    // own node would disable it, and OnDisable cancels the wait for the campaign data.
    Node& row = Place(Child(node, "Root"), f.width / 2, f.height / 2, f.width, f.height, f.width, f.height);
    AddImage(row, "Ui/Common/rounded", STRIP);
    MainCrossPromotion::Parts parts{&row, {}};
    // At least one cell is assumed, so zero buttons give an empty strip rather than a division by
    // zero. A width of 1000 with 4 buttons gives cells of 250, centred at 125, 375, 625 and 875.
    const float cell = f.width / static_cast<float>(std::max(buttons, 1));
    for (int i = 0; i < buttons; ++i)
        parts.buttons.push_back(AddBannerButton(row, cell * (static_cast<float>(i) + 0.5f), cell, f.height));
    return *node.AddComponent<MainCrossPromotion>(std::move(parts));
}

ScrollCrossPromotion& AddScrollCrossPromotion(Node& parent, const Frame& f, const ScrollCaptions& captions) {
    Node& node = Place(Child(parent, "ScrollCrossPromotion"), f.x, f.y, f.width, f.height, f.parentWidth,
                       f.parentHeight);
    // Kept apart from the component's node for the same reason as the banner's row.
    Node& root = Place(Child(node, "Root"), f.width / 2, f.height / 2, f.width, f.height, f.width, f.height);
    Node& tabs = Place(Child(root, "Tabs"), f.width / 2, 50, f.width, 100, f.width, f.height);
    auto* group = tabs.AddComponent<platform::ToggleGroup>();
    // At a width of 1000 each tab is 490 wide and centred at 250 or 750, which leaves 10 units
    // between them and 5 at either edge.
    const float tabWidth = f.width / 2 - 10;
    ScrollCrossPromotion::Parts parts;
    parts.rootObj = &root;
    // Toggles and pages are matched by index, and the component gives page 0 the head-to-head list
    // and page 1 the store list, so both vectors must be filled in this order.
    parts.toggles.push_back(
        AddTab(tabs, "Tab_HeadToHead", captions.headToHeadTab, f.width / 4, tabWidth, f.width, group));
    parts.toggles.push_back(
        AddTab(tabs, "Tab_Store", captions.storeTab, f.width * 3 / 4, tabWidth, f.width, group));
    // The list starts 10 units below the 100-unit tab row and takes the rest of the height.
    const float listTop = 110, listHeight = f.height - listTop;
    Node& list = Place(Child(root, "List"), f.width / 2, listTop + listHeight / 2, f.width, listHeight,
                       f.width, f.height);
    AddImage(list, "Ui/Common/rounded", STRIP);
    // Both pages occupy the same place, 15 units inside the list's edges.
    parts.scrollCpPanels.push_back(AddPanel(list, "Panel_HeadToHead", listHeight / 2, f.width - 30,
                                            listHeight - 30, f.width, listHeight, captions));
    parts.scrollCpPanels.push_back(AddPanel(list, "Panel_Store", listHeight / 2, f.width - 30,
                                            listHeight - 30, f.width, listHeight, captions));
    return *node.AddComponent<ScrollCrossPromotion>(std::move(parts));
}

VideoCrossPromotion& AddVideoCrossPromotion(Node& parent, float x, float y, float pw, float ph) {
    constexpr float W = VideoCrossPromotion::VIDEO_WIDTH, H = VideoCrossPromotion::VIDEO_HEIGHT, BORDER = 8;
    Node& node = Place(Child(parent, "VideoCrossPromotion"), x, y, W + 2 * BORDER, H + 2 * BORDER, pw, ph);
    Node& root = Place(Child(node, "Root"), W / 2 + BORDER, H / 2 + BORDER, W + 2 * BORDER, H + 2 * BORDER,
                       W + 2 * BORDER, H + 2 * BORDER);
    auto* group = root.AddComponent<platform::CanvasGroup>();
    auto& frame = AddImage(root, "Ui/Common/rounded", Color::white());
    frame.raycastTarget = true;
    auto* button = root.AddComponent<platform::Button>();
    button->SetTargetGraphic(&frame);
    Node& video =
        Place(Child(root, "Video"), W / 2 + BORDER, H / 2 + BORDER, W, H, W + 2 * BORDER, H + 2 * BORDER);
    auto* image = video.AddComponent<platform::RawImage>();
    image->raycastTarget = false;
    // The strip is 48 high, so a centre 24 above the video's foot aligns their lower edges: with a
    // 255-high video, 239 + 24 = 263 = 255 + 8.
    Node& strip = Place(Child(root, "TitleStrip"), W / 2 + BORDER, H + BORDER - 24, W, 48, W + 2 * BORDER,
                        H + 2 * BORDER);
    AddImage(strip, "", Color{0.1f, 0.05f, 0.25f, 0.7f});
    Node& title = Place(Child(strip, "Text_Title"), W / 2, 24, W - 10, 44, W, 48);
    platform::Text& label = AddLabel(title, "", 24, Color::white(), platform::TextAnchor::MiddleCenter,
                                     platform::FontStyle::Bold);
    return *node.AddComponent<VideoCrossPromotion>(
        VideoCrossPromotion::Parts{&root, image, button, &label, group});
}

platform::NodePtr MakeScrollAppElement(float width) {
    // The entry has no parent yet, so its size is set directly, and the returned pointer hands it
    // to the caller.
    platform::NodePtr node = Node::Create("AppElement");
    node->Transform().sizeDelta = {width, ENTRY_HEIGHT};
    Node& row = Place(Child(*node, "Row"), width / 2, ENTRY_HEIGHT / 2, width - 20, ENTRY_HEIGHT - 16, width,
                      ENTRY_HEIGHT);
    auto& back = AddImage(row, "Ui/Common/rounded", Color::white());
    back.raycastTarget = true;
    auto* button = row.AddComponent<platform::Button>();
    button->SetTargetGraphic(&back);
    const float rw = width - 20, rh = ENTRY_HEIGHT - 16;
    // With the row 124 high the icon is 108 and spans 12 to 120; the texts start at 148 and end 20
    // short of the row's right edge. A width of 1000 gives a row of 980 and texts 812 wide.
    const float iconSize = rh - 16, textLeft = iconSize + 40, textWidth = rw - textLeft - 20;
    platform::RawImage& icon = AddIcon(row, 12 + iconSize / 2, rh / 2, iconSize, rw, rh);
    Node& name = Place(Child(row, "Text_Name"), textLeft + textWidth / 2, 36, textWidth, 50, rw, rh);
    platform::Text& label =
        AddLabel(name, "", 34, INK, platform::TextAnchor::MiddleLeft, platform::FontStyle::Bold);
    Node& desc = Place(Child(row, "Text_Desc"), textLeft + textWidth / 2, 88, textWidth, 60, rw, rh);
    platform::Text& descText = AddLabel(desc, "", 26, INK_SOFT, platform::TextAnchor::UpperLeft);
    node->AddComponent<ScrollAppElement>(CampaignAppElementBase::Parts{&icon, &label, button, &descText});
    return node;
}

}  // namespace VorbelGames::CrossPromotionViews
