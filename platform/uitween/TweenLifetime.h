#pragma once
// Lifetime tokens for tweens that drive a node or one of its components. A token expires the
// moment the node is destroyed (DestroyImmediate, or the layout pass after Destroy), even while
// someone still holds the node, so its tweens are killed before they would write to it again.
//
// A token points at the node (or the component) it stands for, so Tween::KillTarget and friends
// find a node's tweens by the node and tell its components apart.
#include <memory>

#include "platform/ui/Node.h"

namespace platform {

// The hidden component that holds a node's token; added on first use.
class TweenLifetime final : public Component {
public:
    TweenLifetime() : _alive(std::make_shared<char>(0)) {}
    std::weak_ptr<void> TokenFor(const void* key) const;

protected:
    void OnDestroy() override { _alive.reset(); }

private:
    std::shared_ptr<char> _alive;
};

// The token of a node; an already expired one for a destroyed node.
std::weak_ptr<void> TweenTargetOf(Node& node);
// The token of a component: it lives as long as the component's node.
std::weak_ptr<void> TweenTargetOf(Component& component);

// Kills (or first completes) every tween made for the node, or for the component, by its token.
int DOKill(Node& node, bool complete = false);
int DOKill(Component& component, bool complete = false);

}  // namespace platform
