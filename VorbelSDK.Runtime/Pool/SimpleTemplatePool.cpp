/*
 * Hands out instances of one template and takes them back for reuse. Make records each instance in
 * _made, while _stack holds those at rest; the difference in size is the number out.
 */
#include "VorbelSDK.Runtime/Pool/SimpleTemplatePool.h"

#include <algorithm>
#include <stdexcept>

namespace VorbelGames::Utility {

using platform::Node;
using platform::NodePtr;

SimpleTemplatePool::SimpleTemplatePool(Node& defaultParent, platform::TemplateFactory templateFactory,
                                       int capacity)
    : _defaultParent(defaultParent.weak_from_this()), _factory(std::move(templateFactory)) {
    if (!_factory) throw std::invalid_argument("SimpleTemplatePool needs a template");
    for (int i = 0; i < capacity; ++i) _stack.push_back(Make());
}

NodePtr SimpleTemplatePool::Make() {
    NodePtr instance = _factory();
    if (!instance) throw std::runtime_error("SimpleTemplatePool: the template built nothing");
    instance->SetActive(false);
    if (auto parent = _defaultParent.lock()) instance->SetParent(parent.get());
    _made.push_back(instance);
    return instance;
}

NodePtr SimpleTemplatePool::Spawn(Node& parent) {
    // Both lists are swept, or a destroyed instance could be handed out or still be counted.
    std::erase_if(_stack, [](const NodePtr& n) { return n->IsDestroyed(); });
    std::erase_if(_made, [](const NodePtr& n) { return n->IsDestroyed(); });
    if (_stack.empty()) _stack.push_back(Make());
    NodePtr instance = _stack.back();
    _stack.pop_back();
    // The instance has left the stack and counts as out already, hence the minus one: with 3 made
    // and none resting it becomes "Item 2".
    if (IsSmartName) instance->SetName("Item " + std::to_string(CountOut() - 1));
    instance->SetParent(&parent);
    auto& rt = instance->Transform();
    rt.SetLocalPosition({0, 0, 0});
    rt.localEulerAngles = {0, 0, 0};
    rt.localScale = {1, 1, 1};
    instance->SetAsLastSibling();
    instance->SetActive(true);
    return instance;
}

void SimpleTemplatePool::Despawn(Node& instance) {
    if (instance.IsDestroyed()) return;
    NodePtr keep = instance.shared_from_this();
    // Pushing it twice would hand the same instance to two callers.
    if (std::find(_stack.begin(), _stack.end(), keep) != _stack.end()) return;  // resting already
    instance.SetActive(false);
    // With the default parent gone the instance rests, inactive, where it is.
    if (auto parent = _defaultParent.lock(); parent && !parent->IsDestroyed())
        instance.SetParent(parent.get());
    _stack.push_back(keep);
}

void SimpleTemplatePool::ForceDespawnAll() {
    // Emptied so that Despawn does not skip the resting ones; each live instance is then pushed
    // once, in the order of _made.
    _stack.clear();
    auto made = _made;
    for (auto& instance : made) Despawn(*instance);
}

}  // namespace VorbelGames::Utility
