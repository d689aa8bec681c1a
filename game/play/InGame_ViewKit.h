#pragma once
// Small helpers the in-game views are built with: placing nodes on the 1080 x 1920 reference
// canvas, images, labels and buttons, and game-time tweens that hold their node weakly.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace platform {
class Button;
class Image;
class CanvasGroup;
}  // namespace platform

namespace InGame_ViewKit {

// Places `node` by its centre at (x, y) measured from the parent's top-left corner, y down.
platform::Node& Place(platform::Node& node, float x, float y, float width, float height);
// Places `node` by its centre relative to the parent's centre, y up.
platform::Node& PlaceCentred(platform::Node& node, float x, float y, float width, float height);
platform::Node& Child(platform::Node& parent, const std::string& name);

platform::Image& AddImage(platform::Node& parent, const std::string& name, const std::string& sprite, float x,
                          float y, float width, float height,
                          platform::Color color = platform::Color::white());
platform::Text& AddText(platform::Node& parent, const std::string& name, const std::string& text, float x,
                        float y, float width, float height, int fontSize,
                        platform::Color color = platform::Color::white(),
                        platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter,
                        platform::FontStyle style = platform::FontStyle::Bold);
// A button over an image; `onClick` runs on every click.
platform::Button& AddButton(platform::Node& parent, const std::string& name, const std::string& sprite,
                            float x, float y, float width, float height, std::function<void()> onClick);
// The image's lettering: a bold label filling the parent.
platform::Text& AddCaption(platform::Node& parent, const std::string& text, int fontSize,
                           platform::Color color = platform::Color::white());

// The lifetime token of a node for tweens.
std::weak_ptr<void> TokenOf(platform::Node& node);

// Game-time tweens on a node's transform and groups; each dies with its node.
std::shared_ptr<platform::Tweener> ScaleTo(platform::Node& node, platform::Vector3 scale, float seconds);
std::shared_ptr<platform::Tweener> ScaleYTo(platform::Node& node, float scaleY, float seconds);
std::shared_ptr<platform::Tweener> MoveXTo(platform::Node& node, float x, float seconds);
std::shared_ptr<platform::Tweener> MoveTo(platform::Node& node, platform::Vector2 position, float seconds);
std::shared_ptr<platform::Tweener> RotateYTo(platform::Node& node, float degrees, float seconds);
std::shared_ptr<platform::Tweener> FadeTo(platform::CanvasGroup& group, float alpha, float seconds);
// A rotation shake about z (degrees), back to the start at the end.
std::shared_ptr<platform::Tweener> ShakeRotation(platform::Node& node, float seconds, float strength,
                                                 int vibrato, float randomness, bool fadeOut);
std::shared_ptr<platform::Tweener> ShakePosition(platform::Node& node, float seconds, float strength,
                                                 int vibrato);
// Kills every tween of the node.
void KillTweens(platform::Node& node);

}  // namespace InGame_ViewKit
