#pragma once
// Small builders the result panel's node tree is made with: nodes placed by their centre relative
// to the parent's centre (y up, reference-canvas units), images, labels, and game-time tweens
// that die with their node.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

namespace InGame_ResultViewParts {

platform::Node& Place(platform::Node& node, float x, float y, float width, float height);
platform::Node& AddNode(platform::Node& parent, const std::string& name, float x, float y, float width,
                        float height);
platform::Image& AddImage(platform::Node& parent, const std::string& name, const std::string& sprite, float x,
                          float y, float width, float height,
                          platform::Color color = platform::Color::white());
// A nine-sliced image: panels and bars that stretch.
platform::Image& AddPanel(platform::Node& parent, const std::string& name, const std::string& sprite, float x,
                          float y, float width, float height,
                          platform::Color color = platform::Color::white());
platform::Text& AddText(platform::Node& parent, const std::string& name, const std::string& text, float x,
                        float y, float width, float height, int fontSize,
                        platform::Color color = platform::Color::white(),
                        platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter,
                        platform::FontStyle style = platform::FontStyle::Bold);

// The lifetime token of a node for tweens.
std::weak_ptr<void> TokenOf(platform::Node& node);

// Game-time tweens; each is killed with its node.
std::shared_ptr<platform::Tweener> ScaleFromTo(platform::Node& node, platform::Vector3 from,
                                               platform::Vector3 to, float seconds, platform::Ease ease);
std::shared_ptr<platform::Tweener> FadeFromTo(platform::CanvasGroup& group, float from, float to,
                                              float seconds);
std::shared_ptr<platform::Tweener> MoveXFromTo(platform::Node& node, float from, float to, float seconds);
std::shared_ptr<platform::Tweener> PunchScale(platform::Node& node, float amount, float seconds);

}  // namespace InGame_ResultViewParts
