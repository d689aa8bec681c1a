#pragma once
// One entry of a navigator stack. The entry holds the view's node, so the view stays valid until
// the entry goes away even after the despawn handler has destroyed it.
#include <memory>
#include <string>

#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/NavigationTypes.h"

namespace VorbelGames::Navigation {

class ViewController;

struct ViewDescription {
    ViewDescription(ContentLayer layer_, std::string name_) : Layer(layer_), Name(std::move(name_)) {}

    ContentLayer Layer;
    std::string Name;
    ViewController* View = nullptr;  // none until spawned
    platform::NodePtr node;          // keeps the view's node (and so the view) alive with the entry

    const std::string& ToString() const { return Name; }
};

using ViewDescriptionPtr = std::shared_ptr<ViewDescription>;

}  // namespace VorbelGames::Navigation
