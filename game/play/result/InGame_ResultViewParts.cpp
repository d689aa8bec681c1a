/*
 * Builds UI nodes and starts tweens for the result panel's views. AddPanel goes through AddImage,
 * and AddImage and AddText go through AddNode and Place, so one placement rule holds for them.
 * They return references to nodes and components that the tree holds, not the caller. The tween
 * functions write through a raw node or group pointer and set TokenOf's weak pointer as the
 * target, so a tween does not outlive what it writes to. They return the tween so that a caller
 * can chain a further step.
 */
#include "game/play/result/InGame_ResultViewParts.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace InGame_ResultViewParts {

using platform::Vector2;
using platform::Vector3;

platform::Node& Place(platform::Node& node, float x, float y, float width, float height) {
    auto& t = node.Transform();
    // With both anchors on one point, sizeDelta is the node's plain size. Anchors set apart would
    // make it an addition to the stretched size, and width and height would no longer mean what
    // callers pass.
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {x, y};
    t.sizeDelta = {width, height};
    return node;
}

platform::Node& AddNode(platform::Node& parent, const std::string& name, float x, float y, float width,
                        float height) {
    return Place(*parent.CreateChild(name), x, y, width, height);
}

platform::Image& AddImage(platform::Node& parent, const std::string& name, const std::string& sprite, float x,
                          float y, float width, float height, platform::Color color) {
    platform::Image* image = AddNode(parent, name, x, y, width, height).AddComponent<platform::Image>();
    image->sprite = sprite;
    image->color = color;
    // An image here is decoration: as a raycast target it could take a tap meant for a control
    // behind it.
    image->raycastTarget = false;
    return *image;
}

platform::Image& AddPanel(platform::Node& parent, const std::string& name, const std::string& sprite, float x,
                          float y, float width, float height, platform::Color color) {
    platform::Image& image = AddImage(parent, name, sprite, x, y, width, height, color);
    image.type = platform::Image::Type::Sliced;
    return image;
}

platform::Text& AddText(platform::Node& parent, const std::string& name, const std::string& text, float x,
                        float y, float width, float height, int fontSize, platform::Color color,
                        platform::TextAnchor anchor, platform::FontStyle style) {
    platform::Text* label = AddNode(parent, name, x, y, width, height).AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = anchor;
    label->fontStyle = style;
    label->raycastTarget = false;
    // A text wider than its box runs on past the edge on one line instead of wrapping.
    label->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
    return *label;
}

std::weak_ptr<void> TokenOf(platform::Node& node) {
    // shared_from_this needs a node that a shared_ptr already owns. The token is weak, so a
    // running tween does not keep a removed node alive.
    return std::weak_ptr<void>(std::static_pointer_cast<void>(node.shared_from_this()));
}

std::shared_ptr<platform::Tweener> ScaleFromTo(platform::Node& node, Vector3 from, Vector3 to, float seconds,
                                               platform::Ease ease) {
    platform::Node* n = &node;
    // The start value is set at once, so the node does not show its old scale before the tween's
    // first step.
    n->Transform().localScale = from;
    auto tween = platform::Tween::FromTo<Vector3>([n](Vector3 v) { n->Transform().localScale = v; }, from, to,
                                                  seconds);
    tween->SetEase(ease)->SetTarget(TokenOf(node));
    return tween;
}

std::shared_ptr<platform::Tweener> FadeFromTo(platform::CanvasGroup& group, float from, float to,
                                              float seconds) {
    platform::CanvasGroup* g = &group;
    g->alpha = from;
    auto tween = platform::Tween::FromTo<float>([g](float a) { g->alpha = a; }, from, to, seconds);
    // The token comes from the group's node, because that node's life decides how long the raw
    // group pointer stays valid.
    tween->SetTarget(TokenOf(group.GetNode()));
    return tween;
}

std::shared_ptr<platform::Tweener> MoveXFromTo(platform::Node& node, float from, float to, float seconds) {
    platform::Node* n = &node;
    // Only x is written, here and in the tween, so the y that Place gave the node stays.
    n->Transform().anchoredPosition.x = from;
    auto tween = platform::Tween::FromTo<float>([n](float x) { n->Transform().anchoredPosition.x = x; }, from,
                                                to, seconds);
    tween->SetEase(platform::Ease::OutCubic)->SetTarget(TokenOf(node));
    return tween;
}

std::shared_ptr<platform::Tweener> PunchScale(platform::Node& node, float amount, float seconds) {
    platform::Node* n = &node;
    // The punch reads its base scale through the getter, so start it when the node is at its
    // resting scale. The z amount of 0 leaves depth alone.
    auto tween = platform::Tween::Punch<Vector3>([n] { return n->Transform().localScale; },
                                                 [n](Vector3 v) { n->Transform().localScale = v; },
                                                 Vector3{amount, amount, 0}, seconds, 6, 0.6f);
    tween->SetTarget(TokenOf(node));
    return tween;
}

}  // namespace InGame_ResultViewParts
