/*
 * Assembles the navigator's nodes in code. Build and BuildTree create the root, have BuildLayout
 * fill it and pass the resulting layout to the navigator component, so the groups and overlays
 * exist before the navigator is constructed. Siblings draw in the order they are created, so
 * moving a StretchedChild call changes what covers what.
 */
#include "vorbel.navigation.runtime/NavigationRootBuilder.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "vorbel.navigation.runtime/NetworkProgressController.h"
#include "vorbel.navigation.runtime/SingleNavigation.h"
#include "vorbel.navigation.runtime/TransitionController.h"
#include "vorbel.navigation.runtime/TreeNavigation.h"

namespace VorbelGames::Navigation {

namespace {
// The returned raw pointer outlives the local one because the parent holds the child.
platform::Node* StretchedChild(platform::Node& parent, const char* name) {
    auto child = parent.CreateChild(name);
    child->Transform().Stretch();
    return child.get();
}

// With raycastTarget set, the fill takes the touches that land on it and keeps them from what lies
// behind.
platform::Image* AddFill(platform::Node& node, platform::Color color, bool raycastTarget) {
    auto* image = node.AddComponent<platform::Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

// The layer groups in drawing order, then the indicator, the fade overlay and the touch blocker.
NavigationLayout BuildLayout(platform::Node& root, bool withServiceGroup) {
    root.AddComponent<platform::Canvas>();
    root.AddComponent<platform::CanvasScaler>();

    NavigationLayout layout;
    layout.contentViewGroup = StretchedChild(root, "ContentViewGroup");
    layout.upperViewGroup = StretchedChild(root, "UpperViewGroup");
    layout.popupViewGroup = StretchedChild(root, "PopupViewGroup");
    layout.systemViewGroup = StretchedChild(root, "SystemViewGroup");
    // Without a service group the layout's field keeps its default value.
    if (withServiceGroup) layout.serviceViewGroup = StretchedChild(root, "ServiceViewGroup");

    auto* network = StretchedChild(root, "NetworkProgress");
    // Created before the icon, so that the half-transparent black lies behind it.
    auto* dim = StretchedChild(*network, "Background");
    AddFill(*dim, {0, 0, 0, 0.5f}, true);
    auto icon = network->CreateChild("Icon");
    // The icon isn't stretched like its siblings; it keeps a fixed size of 120 by 120.
    icon->Transform().sizeDelta = {120, 120};
    AddFill(*icon, platform::Color::white(), false)->SetSprite(NavigationRootBuilder::NETWORK_ICON_SPRITE);
    layout.networkProgressController =
        network->AddComponent<NetworkProgressController>(dim, icon.get(), false);

    auto* fade = StretchedChild(root, "FadeTransition");
    AddFill(*fade, platform::Color::black(), true);
    layout.fadeTransition = fade->AddComponent<TransitionController>();

    // Fully transparent but still a raycast target, and created last, so it covers the whole tree
    // for touches without being seen.
    layout.transitionProgressObject = StretchedChild(root, "TransitionProgress");
    AddFill(*layout.transitionProgressObject, platform::Color::clear(), true);
    return layout;
}
}  // namespace

platform::NodePtr NavigationRootBuilder::Build() {
    auto root = platform::Node::Create("SingleNavigation");
    root->AddComponent<SingleNavigation>(BuildLayout(*root, false));
    return root;
}

platform::NodePtr NavigationRootBuilder::BuildTree() {
    auto root = platform::Node::Create("TreeNavigation");
    root->AddComponent<TreeNavigation>(BuildLayout(*root, true));
    return root;
}

}  // namespace VorbelGames::Navigation
