/*
 * Builds a numbered ball with a press area over the same square, and later shows a number on it.
 * Build must run first to fill in the ball and button; until then ShowNumber only records the
 * number and activates the node, and IsPressable answers false.
 */
#include "game/play/items/InGame_ItemBallView.h"

#include "game/play/InGame_BingoBall.h"
#include "game/play/InGame_ViewKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateCatalog.h"

void InGame_ItemBallView::Build(platform::Node& node, float size) {
    using namespace InGame_ViewKit;
    platform::Button& press = AddButton(node, "Btn_Ball", "", size / 2, size / 2, size, size, [] {});
    // Invisible but still a raycast target, so the whole square takes presses.
    press.GetComponent<platform::Image>()->color = platform::Color::clear();
    button = &press;
    platform::NodePtr instance =
        platform::TemplateCatalog::Instantiate("Pool/Ui/BingoBall", &press.GetNode());
    instance->Transform().anchorMin = instance->Transform().anchorMax = {0.5f, 0.5f};
    instance->Transform().anchoredPosition = {0, 0};
    // Fits the ball to 92% of the square whatever the template's width: for a size of 100 and a
    // template 200 wide, the scale is 0.46.
    const float scale = size / instance->Transform().sizeDelta.x * 0.92f;
    instance->Transform().localScale = {scale, scale, 1};
    ball = instance->GetComponent<InGame_BingoBall>();
}

void InGame_ItemBallView::ShowNumber(platform::Node& node, int32_t number) {
    _number = number;
    node.SetActive(true);
    if (ball != nullptr) ball->SetBall(nullptr, number, false);
    SetPressable(true);
}

void InGame_ItemBallView::SetPressable(bool pressable) {
    if (button != nullptr) button->SetInteractable(pressable);
}

bool InGame_ItemBallView::IsPressable() const {
    return button != nullptr && button->interactable();
}
