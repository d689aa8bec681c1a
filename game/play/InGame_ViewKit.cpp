/*
 * Builds the nodes of a view and animates them. The Add functions create a named child, place it
 * in the parent and put the component on it, handing back a reference for further setup. The tween
 * functions change one property of a node or canvas group over time and tag the tween with the
 * node's token. That tag is the shared thread: it ties a tween to the node's lifetime and is what
 * KillTweens looks for, so a view can stop old motion before starting new.
 */
#include "game/play/InGame_ViewKit.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace InGame_ViewKit {

using platform::Color;
using platform::Node;
using platform::Vector2;
using platform::Vector3;

Node& Place(Node& node, float x, float y, float width, float height) {
    auto& t = node.Transform();
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0.5f, 0.5f};
    // The anchor is the parent's top-left corner and the canvas counts y upwards, so y is negated:
    // a call with (120, 300) stores (120, -300), 300 units below the top edge.
    t.anchoredPosition = {x, -y};
    t.sizeDelta = {width, height};
    return node;
}

Node& PlaceCentred(Node& node, float x, float y, float width, float height) {
    auto& t = node.Transform();
    // Anchored to the parent's middle, so y keeps its sign here, unlike in Place: (0, 50) lies 50
    // units above the centre.
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {x, y};
    t.sizeDelta = {width, height};
    return node;
}

Node& Child(Node& parent, const std::string& name) {
    return *parent.CreateChild(name);
}

platform::Image& AddImage(Node& parent, const std::string& name, const std::string& sprite, float x, float y,
                          float width, float height, Color color) {
    Node& node = Place(Child(parent, name), x, y, width, height);
    auto* image = node.AddComponent<platform::Image>();
    image->sprite = sprite;
    image->color = color;
    // Plain images let presses through to whatever lies beneath them; AddButton turns this back on
    // for its own image.
    image->raycastTarget = false;
    return *image;
}

platform::Text& AddText(Node& parent, const std::string& name, const std::string& text, float x, float y,
                        float width, float height, int fontSize, Color color, platform::TextAnchor anchor,
                        platform::FontStyle style) {
    Node& node = Place(Child(parent, name), x, y, width, height);
    auto* label = node.AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = anchor;
    label->fontStyle = style;
    label->raycastTarget = false;
    // Text wider than its rect runs past the edges instead of wrapping onto a second line, so
    // width mainly decides where the alignment is measured from.
    label->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
    return *label;
}

platform::Button& AddButton(Node& parent, const std::string& name, const std::string& sprite, float x,
                            float y, float width, float height, std::function<void()> onClick) {
    platform::Image& image = AddImage(parent, name, sprite, x, y, width, height);
    // AddImage has switched this off, and without it the button would receive no presses.
    image.raycastTarget = true;
    auto* button = image.GetNode().AddComponent<platform::Button>();
    button->SetTargetGraphic(&image);
    button->onClick.AddListener(std::move(onClick));
    return *button;
}

platform::Text& AddCaption(Node& parent, const std::string& text, int fontSize, Color color) {
    Node& node = Child(parent, "Caption");
    // The rect follows the parent's size, so a caption needs no position or size of its own and
    // stays centred when the parent is resized.
    node.Transform().Stretch();
    auto* label = node.AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->fontStyle = platform::FontStyle::Bold;
    label->raycastTarget = false;
    label->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
    return *label;
}

std::weak_ptr<void> TokenOf(Node& node) {
    // Shares ownership data with the node but does not keep it alive. The node must already be
    // held by a shared_ptr, otherwise shared_from_this throws.
    return std::weak_ptr<void>(node.shared_from_this());
}

namespace {
// Tweens read and write a field of the transform in place while the node lives, so a callback never
// touches a node that has gone (the token kills the tween first; this is the belt to those braces).
template <typename T, typename Field>
std::shared_ptr<platform::Tweener> TweenOn(Node& node, T end, float seconds, Field field) {
    // `field` must return a reference into the transform itself, because its address is kept for
    // the whole tween. A lambda returning a copy would leave nothing lasting to write to, hence
    // the explicit reference return types in the callers below.
    auto tween = platform::Tween::ToField<T>(node.weak_from_this(), &field(node.Transform()), end, seconds);
    // Without this tag KillTweens would not find the tween.
    tween->SetTarget(TokenOf(node));
    return tween;
}
}  // namespace

std::shared_ptr<platform::Tweener> ScaleTo(Node& node, Vector3 scale, float seconds) {
    return TweenOn<Vector3>(node, scale, seconds,
                            [](platform::RectTransform& t) -> Vector3& { return t.localScale; });
}

std::shared_ptr<platform::Tweener> ScaleYTo(Node& node, float scaleY, float seconds) {
    // Writes only the y part and leaves x and z alone, but it shares that field with ScaleTo:
    // running both on one node makes them overwrite each other's y.
    return TweenOn<float>(node, scaleY, seconds,
                          [](platform::RectTransform& t) -> float& { return t.localScale.y; });
}

std::shared_ptr<platform::Tweener> MoveXTo(Node& node, float x, float seconds) {
    return TweenOn<float>(node, x, seconds,
                          [](platform::RectTransform& t) -> float& { return t.anchoredPosition.x; });
}

std::shared_ptr<platform::Tweener> MoveTo(Node& node, Vector2 position, float seconds) {
    // The target is a raw anchoredPosition and is not converted as in Place. For a node placed at
    // (120, 300), moving it 100 units further down means a target of (120, -400).
    return TweenOn<Vector2>(node, position, seconds,
                            [](platform::RectTransform& t) -> Vector2& { return t.anchoredPosition; });
}

std::shared_ptr<platform::Tweener> RotateYTo(Node& node, float degrees, float seconds) {
    return TweenOn<float>(node, degrees, seconds,
                          [](platform::RectTransform& t) -> float& { return t.localEulerAngles.y; });
}

std::shared_ptr<platform::Tweener> FadeTo(platform::CanvasGroup& group, float alpha, float seconds) {
    // The callbacks hold the group weakly, so a fade neither prolongs its life nor writes to it
    // afterwards; the getter then falls back to 0.
    std::weak_ptr<platform::CanvasGroup> weak = platform::WeakOf(&group);
    auto tween = platform::Tween::To<float>(
        [weak] {
            auto g = weak.lock();
            return g ? g->alpha : 0.0f;
        },
        [weak](float v) {
            if (auto g = weak.lock()) g->alpha = v;
        },
        alpha, seconds);
    // Tagged with the group's node rather than the group, so KillTweens on that node stops its
    // fade together with its scale and move tweens.
    tween->SetTarget(TokenOf(group.GetNode()));
    return tween;
}

std::shared_ptr<platform::Tweener> ShakeRotation(Node& node, float seconds, float strength, int vibrato,
                                                 float randomness, bool fadeOut) {
    platform::WeakNode weak = node.shared_from_this();
    auto tween = platform::Tween::Shake<float>(
        [weak] {
            auto n = weak.lock();
            // Reads and writes the z angle alone, so a shake can run beside RotateYTo, which
            // changes only y.
            return n ? n->Transform().localEulerAngles.z : 0.0f;
        },
        [weak](float v) {
            if (auto n = weak.lock()) n->Transform().localEulerAngles.z = v;
        },
        seconds, strength, vibrato, randomness, fadeOut);
    tween->SetTarget(TokenOf(node));
    return tween;
}

std::shared_ptr<platform::Tweener> ShakePosition(Node& node, float seconds, float strength, int vibrato) {
    platform::WeakNode weak = node.shared_from_this();
    auto tween = platform::Tween::Shake<Vector2>(
        [weak] {
            auto n = weak.lock();
            return n ? n->Transform().anchoredPosition : Vector2{};
        },
        [weak](Vector2 v) {
            if (auto n = weak.lock()) n->Transform().anchoredPosition = v;
        },
        seconds, Vector2{strength, strength}, vibrato);
    // Position shakes and the Move tweens write the same anchoredPosition, so kill one before
    // starting the other on the same node.
    tween->SetTarget(TokenOf(node));
    return tween;
}

void KillTweens(Node& node) {
    // Reaches the tweens tagged with this node only. Children have tokens of their own, so their
    // tweens must be killed separately.
    platform::Tween::KillTarget(TokenOf(node));
}

}  // namespace InGame_ViewKit
