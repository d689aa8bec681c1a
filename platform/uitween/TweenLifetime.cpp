/*
 * Makes the weak tokens that tie tweens to a node's life, and kills tweens by those tokens. A
 * hidden TweenLifetime component on the node owns one shared object; each token watches that
 * object but points at the node or component, so one reset expires them all.
 */
#include "platform/uitween/TweenLifetime.h"

#include "platform/tween/Tween.h"

namespace platform {

namespace {
std::weak_ptr<void> ExpiredToken(const void* key) {
    // Aliasing a dead owner keeps the token non-empty, so a tween sees a target that has gone.
    std::shared_ptr<char> owner = std::make_shared<char>(0);
    // `owner` is the only lasting strong reference, so the token expires as this function returns.
    std::weak_ptr<void> token = std::shared_ptr<void>(owner, const_cast<void*>(key));
    return token;
}

std::weak_ptr<void> TokenOn(Node& node, const void* key) {
    if (node.IsDestroyed()) return ExpiredToken(key);
    return node.GetOrAddComponent<TweenLifetime>()->TokenFor(key);
}
}  // namespace

std::weak_ptr<void> TweenLifetime::TokenFor(const void* key) const {
    if (!_alive) return ExpiredToken(key);
    return std::shared_ptr<void>(_alive, const_cast<void*>(key));
}

std::weak_ptr<void> TweenTargetOf(Node& node) {
    return TokenOn(node, &node);
}

std::weak_ptr<void> TweenTargetOf(Component& component) {
    if (component.IsDestroyed()) return ExpiredToken(&component);
    return TokenOn(component.GetNode(), &component);
}

int DOKill(Node& node, bool complete) {
    return Tween::KillTarget(TweenTargetOf(node), complete);
}

int DOKill(Component& component, bool complete) {
    return Tween::KillTarget(TweenTargetOf(component), complete);
}

}  // namespace platform
