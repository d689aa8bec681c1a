/*
 * Builds the item bar, the three selection banners and the cannon overlay, and returns pointers to
 * them in one Parts value for the item controller. Build finds its anchor nodes by name, then runs
 * the helpers in turn, each adding nodes under a parent and recording the ones that change during
 * play. Nodes from an earlier build are removed by name first, so building again replaces them
 * instead of stacking copies. Most pieces that belong to a passing state, such as the full-gauge
 * glow and the banners, are created inactive.
 */
#include "game/play/items/InGame_ItemView.h"
#include "game/services/feedback/LocalizeHelper.h"

#include <stdexcept>
#include <string>

#include "game/play/InGame_BingoCardNumberView.h"
#include "game/play/InGame_BingoCardView.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_UiView.h"
#include "game/play/InGame_ViewKit.h"
#include "game/play/items/InGame_Item.h"
#include "game/play/items/InGame_ItemCannonTargetInfo.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "game/rules/Game_Constant.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace InGame_ViewKit;
using platform::Color;
using platform::Node;

namespace {

const Color GOLD = Color::FromRgb(0xFFD54F);
constexpr float SLOT = 70;
constexpr float ICON_SCALE = 0.46f;  // the 140-unit icons in a 70-unit slot

// Destroys at once, so the old node is gone before a new one with the same name is added. It
// removes one match per call, which is enough while each build clears the name before adding it
// again.
void RemoveOld(Node& parent, const char* name) {
    if (Node* old = parent.FindChild(name)) old->DestroyImmediate();
}

void BuildGauge(Node& bar, InGame_ItemInfo::Parts& parts) {
    AddText(bar, "Label", Helper::LocalizeHelper::FromUI("Play_Item"), 58, 38, 110, 40, 30, GOLD);
    Node& gauge = Place(Child(bar, "ItemGauge"), 310, 38, 380, 40);
    AddImage(gauge, "Track", "Ui/Common/gauge_bg", 190, 20, 380, 40);
    platform::Image& fill = AddImage(gauge, "Fill", "Ui/Game/gauge_item_fill", 190, 20, 380, 40);
    // The Filled type makes fillAmount crop the picture horizontally, so progress is shown by
    // changing one number and not the node's width.
    fill.type = platform::Image::Type::Filled;
    fill.fillMethod = platform::Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    Node& full = Place(Child(gauge, "GaugeFull"), 190, 20, 380, 40);
    AddImage(full, "Glow", "Ui/Common/glow", 190, 20, 460, 110, Color::FromRgb(0xFFEB3B, 0.7f));
    AddText(full, "Text", Helper::LocalizeHelper::FromUI("Play_ItemFull"), 190, 20, 200, 40, 30,
            Color::FromRgb(0x4A148C));
    full.SetActive(false);
    Node& effect =
        AddImage(gauge, "GaugeFullEffect", "Ui/Common/glow", 190, 20, 520, 160, Color::FromRgb(0xFFF59D))
            .GetNode();
    // The glow is 520 by 160 over a gauge of 380 by 40, so it reaches well past the gauge; the
    // group keeps it from taking touches meant for what lies beneath.
    effect.AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    effect.SetActive(false);
    parts.gauge = &gauge;
    parts.gaugeFill = &fill;
    parts.gaugeFullObj = &full;
    parts.gaugeFullEffect = &effect;
}

InGame_Item& BuildSlot(Node& bar, int32_t k) {
    // Slot centres are 100 units apart and each slot is 70 wide: slot 0 sits at 610 and slot 1 at
    // 710, leaving a gap of 30.
    Node& slot =
        Place(Child(bar, "ItemSlot_" + std::to_string(k)), 610 + 100 * static_cast<float>(k), 37, SLOT, SLOT);
    platform::Image& back = AddImage(slot, "Bg", "Ui/Common/circle", SLOT / 2, SLOT / 2, SLOT, SLOT,
                                     Color::FromRgb(0x1A1033, 0.85f));
    // The background is the slot's touch surface and the button's target graphic; the rim and icon
    // above it switch raycasts off so that they do not get in its way.
    back.raycastTarget = true;
    AddImage(slot, "Rim", "Ui/Common/circle", SLOT / 2, SLOT / 2, SLOT - 10, SLOT - 10,
             Color::FromRgb(0x5E35B1, 0.6f))
        .raycastTarget = false;
    // The scale sits on a holder, which leaves the icon's own scale free for changes on top of it.
    // The 140-unit icon comes out at 64.4 units, just inside the 70-unit slot.
    Node& holder = Place(Child(slot, "IconHolder"), SLOT / 2, SLOT / 2, 0, 0);
    holder.Transform().localScale = {ICON_SCALE, ICON_SCALE, 1};
    Node& icon = PlaceCentred(Child(holder, "Icon"), 0, 0, 140, 140);
    auto* iconImage = icon.AddComponent<platform::Image>();
    iconImage->raycastTarget = false;
    Node& particle = AddImage(slot, "Particle", "Ui/Common/glow", SLOT / 2, SLOT / 2, SLOT * 2, SLOT * 2,
                              Color::FromRgb(0xFFF176))
                         .GetNode();
    // The glow is twice the slot's width, so it reaches 70 units from its centre while the next
    // slot begins at 65. Without this group it could take touches on its neighbour's edge.
    particle.AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    particle.SetActive(false);
    auto* button = slot.AddComponent<platform::Button>();
    button->SetTargetGraphic(&back);
    auto* item = slot.AddComponent<InGame_Item>();
    item->SetParts({&icon, iconImage, &particle, button});
    // The lambda holds a raw pointer to the item, which sits on the same slot node as the button
    // that calls it.
    button->onClick.AddListener([item] { item->OnClick(); });
    icon.SetActive(false);
    return *item;
}

// A banner over the fever and item bars while a selection runs: icon, title, count and timer.
InGame_ItemInfo::Panel BuildPanel(Node& content, const std::string& name, Game_Enum::eItemType item,
                                  const std::string& title, Color tint) {
    // Opaque and drawn after everything of the play screen's content: the fever's words and bars
    // under it must not show through the banner the player reads.
    tint.a = 1;
    Node& panel = AddImage(content, name, "Ui/Common/panel_dark", 540, 510, 1060, 152, tint).GetNode();
    // Moves the banner to the end of its siblings, and later siblings are drawn on top.
    panel.SetAsLastSibling();
    AddImage(panel, "Icon", "Ui/Item/" + Game_Enum::ToName(item), 78, 76, 116, 116);
    AddText(panel, "Title", title, 420, 50, 560, 54, 42, GOLD, platform::TextAnchor::MiddleLeft);
    InGame_ItemInfo::Panel out;
    out.panel = &panel;
    out.countText = &AddText(panel, "Text_Count", "1/1", 950, 50, 160, 54, 46);
    // Children are placed by their centre, measured from the parent's corner, so the fill's 430,
    // 14 is half of the bar's 860 by 28 and covers it exactly.
    Node& bar = AddImage(panel, "ItemTimeInfo", "Ui/Common/gauge_bg", 580, 110, 860, 28).GetNode();
    platform::Image& fill = AddImage(bar, "Fill", "Ui/Game/time_fill", 430, 14, 860, 28);
    fill.type = platform::Image::Type::Filled;
    fill.fillMethod = platform::Image::FillMethod::Horizontal;
    out.timeInfo = bar.AddComponent<InGame_ItemTimeInfo>();
    out.timeInfo->SetBar(&fill);
    panel.SetActive(false);
    return out;
}

// The cannon's hit area on every cell of both cards, and the overlay over the card in view.
InGame_ItemCannonTargetInfo& BuildCannon(Node& cards, const InGame_Ui::Parts& game) {
    // Runs over both cards, since either may be the one in view. Missing cards or cells are
    // skipped here, while the target points below need card 0.
    for (InGame_BingoCardView* card : game.cardViews) {
        if (card == nullptr) continue;
        for (InGame_BingoCardNumberView* cell : card->GetParts().cells) {
            if (cell == nullptr) continue;
            Node& node = cell->GetNode();
            RemoveOld(node, Game_Constant::ITEM_CANNON_TARGET_OBJECT_NAME.data());
            Node& area = Child(node, std::string(Game_Constant::ITEM_CANNON_TARGET_OBJECT_NAME));
            area.Transform().Stretch();
            // A clear image gives the area a graphic for touches while leaving the cell's look
            // unchanged.
            area.AddComponent<platform::Image>()->color = Color::clear();
        }
    }
    RemoveOld(cards, InGame_ItemView::CANNON_OVERLAY_NAME);
    Node& overlay = Child(cards, InGame_ItemView::CANNON_OVERLAY_NAME);
    overlay.Transform().Stretch();
    AddImage(overlay, "Tint", "", 500, 520, 964, 1044, Color::FromRgb(0x000000, 0.25f)).raycastTarget = false;
    auto* info = overlay.AddComponent<InGame_ItemCannonTargetInfo>();
    // The points sit where the cells of a card in view sit: the overlay fills the card area as a
    // card in view does.
    InGame_BingoCardView* card = game.cardViews[0];
    if (card == nullptr) throw std::logic_error("InGame_ItemView: the game view has no card to aim at");
    // Points are added in cell order, so the index of a target point is also the index of its
    // cell; keep the two in step. Every cell of this card must be present. The name uses the
    // list's size before the push, giving TargetPoint_0, TargetPoint_1 and so on.
    for (InGame_BingoCardNumberView* cell : card->GetParts().cells) {
        const platform::RectTransform& from = cell->GetNode().Transform();
        Node& point = Child(overlay, "TargetPoint_" + std::to_string(info->targetPoints.size()));
        // Copies the layout values relative to the parent, not a position on screen, so the points
        // stay aligned with the cells when the card area is resized.
        point.Transform().anchorMin = from.anchorMin;
        point.Transform().anchorMax = from.anchorMax;
        point.Transform().pivot = from.pivot;
        point.Transform().anchoredPosition = from.anchoredPosition;
        info->targetPoints.push_back(&point);
    }
    Node& marker = Child(overlay, "Target");
    // Both anchors are set to the same corner value, so they meet in one point and sizeDelta below
    // is the marker's real size, 120 by 120. front() needs at least one target point, so this has
    // to follow the loop.
    marker.Transform().anchorMin = marker.Transform().anchorMax =
        info->targetPoints.front()->Transform().anchorMin;
    marker.Transform().sizeDelta = {120, 120};
    AddImage(marker, "Ring", "Ui/Common/circle", 60, 60, 130, 130, Color::FromRgb(0xFF1744, 0.85f))
        .raycastTarget = false;
    AddImage(marker, "Inner", "Ui/Common/circle", 60, 60, 100, 100, Color::FromRgb(0xFFFFFF, 0.35f))
        .raycastTarget = false;
    AddImage(marker, "Dot", "Ui/Common/circle", 60, 60, 26, 26, Color::FromRgb(0xFF1744)).raycastTarget =
        false;
    info->targetTransform = &marker;
    // The tint is centred at 520 with a height of 1044, so it ends at 1042; the button, centred at
    // 1150 and 170 high, starts at 1065 and stays clear of it.
    platform::Button& fire = AddButton(overlay, "Btn_CannonFire", "Ui/Common/btn_red", 500, 1150, 520, 170,
                                       [info] { info->OnBtnFire(); });
    AddImage(fire.GetNode(), "Icon", "Ui/Item/Item_Cannon", 90, 85, 130, 130);
    AddText(fire.GetNode(), "Caption", Helper::LocalizeHelper::FromUI("Play_Fire"), 300, 85, 360, 120, 72);
    info->btnFire = &fire;
    return *info;
}

}  // namespace

InGame_ItemInfo::Parts InGame_ItemView::Build(InGame_Ui& inGameUi) {
    Node* area = inGameUi.GetNode().FindDescendant(InGame_UiView::ITEM_AREA_NAME);
    Node* cards = inGameUi.GetNode().FindDescendant("Cards");
    // Checked before anything is removed or added, so a throw from here leaves the view as it was.
    // The parent is needed because the banners hang beside the item area, not inside it.
    if (area == nullptr || cards == nullptr || area->Parent() == nullptr)
        throw std::logic_error("InGame_ItemView: the game view has no item area or card area");
    Node& content = *area->Parent();
    InGame_ItemInfo::Parts parts;
    RemoveOld(*area, BAR_NAME);
    Node& bar = Child(*area, BAR_NAME);
    bar.Transform().Stretch();
    parts.root = &bar;
    BuildGauge(bar, parts);
    for (int32_t k = 0; k < InGame_ItemInfo::SLOT_COUNT; ++k) parts.slots.push_back(&BuildSlot(bar, k));
    // Removing the old bar does not take these with it, as they are children of the content node.
    for (const char* name : {"Panel_FreeMarking", "Panel_GoldenBall", "Panel_Cannon"})
        RemoveOld(content, name);
    parts.freeMarking =
        BuildPanel(content, "Panel_FreeMarking", Game_Enum::eItemType::Item_FreeMarking,
                   Helper::LocalizeHelper::FromUI("Play_FreeMarkingBanner"), Color::FromRgb(0x00695C, 0.95f));
    parts.goldenBall =
        BuildPanel(content, "Panel_GoldenBall", Game_Enum::eItemType::Item_GoldenBall,
                   Helper::LocalizeHelper::FromUI("Play_GoldenBall"), Color::FromRgb(0x8D6E00, 0.95f));
    // The popup times the golden ball; its banner has no bar of its own.
    parts.goldenBall.timeInfo->GetNode().SetActive(false);
    // Cleared only after the pointer has served to hide the bar; readers of the parts must accept
    // a null timeInfo for this banner.
    parts.goldenBall.timeInfo = nullptr;
    parts.cannon =
        BuildPanel(content, "Panel_Cannon", Game_Enum::eItemType::Item_Cannon,
                   Helper::LocalizeHelper::FromUI("Play_CannonBanner"), Color::FromRgb(0xB71C1C, 0.95f));
    parts.cannonTarget = &BuildCannon(*cards, inGameUi.GetParts());
    // Comes after BuildCannon, when the target points, the marker and the fire button are already
    // in place.
    parts.cannonTarget->Init(inGameUi);
    return parts;
}
