#pragma once
// Small builders for UI tests: a root canvas over the default 1080 × 1920 screen and images placed
// by centre and size in canvas units (the canvas centre is the screen centre, 540, 960).
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Screen.h"

namespace uitest {

inline platform::NodePtr MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto root = platform::Node::Create(name);
    root->AddComponent<platform::Canvas>()->sortingOrder = sortingOrder;
    return root;
}

// A child with centred anchors at `centre` (relative to the parent's centre) of `size`.
inline platform::Node& MakeNode(platform::Node& parent, const std::string& name, platform::Vector2 centre,
                                platform::Vector2 size) {
    auto node = parent.CreateChild(name);
    node->Transform().anchoredPosition = centre;
    node->Transform().sizeDelta = size;
    return *node;
}

inline platform::Image& MakeImage(platform::Node& parent, const std::string& name, platform::Vector2 centre,
                                  platform::Vector2 size) {
    return *MakeNode(parent, name, centre, size).AddComponent<platform::Image>();
}

// Screen point of a canvas point when the canvas is unscaled.
inline platform::Vector2 ScreenAt(platform::Vector2 canvasPoint) { return canvasPoint + platform::Vector2{540, 960}; }

}  // namespace uitest
