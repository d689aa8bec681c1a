#pragma once
// One template and a stack of resting instances under a default parent: list cells, stars.
#include <string>
#include <vector>

#include "platform/ui/Node.h"
#include "platform/ui/TemplateCatalog.h"

namespace VorbelGames::Utility {

class SimpleTemplatePool {
public:
    // Makes `capacity` resting instances under `defaultParent`.
    SimpleTemplatePool(platform::Node& defaultParent, platform::TemplateFactory templateFactory,
                       int capacity);

    // Names spawned instances "Item {n}", n = the instances out before this one.
    bool IsSmartName = false;

    // An active instance under `parent` at zero local position, no rotation, unit scale, last among
    // its siblings; a new one when none rests.
    platform::NodePtr Spawn(platform::Node& parent);
    void Despawn(platform::Node& instance);
    // Every instance ever made back to rest.
    void ForceDespawnAll();

    int CountOut() const { return static_cast<int>(_made.size() - _stack.size()); }
    int CountAll() const { return static_cast<int>(_made.size()); }

private:
    platform::NodePtr Make();

    platform::WeakNode _defaultParent;
    platform::TemplateFactory _factory;
    std::vector<platform::NodePtr> _stack;
    std::vector<platform::NodePtr> _made;
};

}  // namespace VorbelGames::Utility
