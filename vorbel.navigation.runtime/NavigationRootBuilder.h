#pragma once
// Builds the navigator's default tree: a root canvas holding, in drawing order, the page, upper,
// popup and system view groups, the network-wait indicator, the fade overlay and the touch blocker,
// with the SingleNavigation (or TreeNavigation) component on the root.
#include "platform/ui/Node.h"

namespace VorbelGames::Navigation {

class NavigationRootBuilder {
public:
    static constexpr const char* NETWORK_ICON_SPRITE = "Ui/Common/NetworkLoading";

    // The root node; its owner keeps the navigator alive.
    static platform::NodePtr Build();
    // The same tree with a service group after the system group and a TreeNavigation on the root.
    static platform::NodePtr BuildTree();
};

}  // namespace VorbelGames::Navigation
