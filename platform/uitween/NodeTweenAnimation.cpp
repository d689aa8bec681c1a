/*
 * Binds a tween recipe to a node's lifetime. The constructor only stores the recipe; Awake wraps
 * it in a TweenAnimation aimed at the node, Start asks that animation to create its tween, and
 * OnDestroy kills it. The static functions at the end make ready recipes: each captures its end
 * values and looks up its target only when called with a node.
 */
#include "platform/uitween/NodeTweenAnimation.h"

#include <stdexcept>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/uitween/NodeTweens.h"

namespace platform {

NodeTweenAnimation::NodeTweenAnimation(Recipe recipe) : _recipe(std::move(recipe)) {
    // Tests the member, because the parameter has been moved from. Failing here reports the
    // mistake where the component is made rather than when the tween is built.
    if (!_recipe) throw std::invalid_argument("NodeTweenAnimation: no recipe");
}

NodeTweenAnimation::~NodeTweenAnimation() = default;

void NodeTweenAnimation::Awake() {
    // The factory runs inside this component's animation, so it may refer to the component.
    _animation = std::make_unique<TweenAnimation>(
        [this](float duration) { return _recipe(GetNode(), duration); }, TweenTargetOf(GetNode()));
}

TweenAnimation& NodeTweenAnimation::Animation() {
    // The animation exists only from Awake on, so settings can be changed after the component is
    // added to a node, not before.
    if (!_animation) throw std::logic_error("NodeTweenAnimation: not attached to a node");
    return *_animation;
}

const TweenAnimation& NodeTweenAnimation::Animation() const {
    if (!_animation) throw std::logic_error("NodeTweenAnimation: not attached to a node");
    return *_animation;
}

void NodeTweenAnimation::Start() {
    _animation->CreateTween();
}

void NodeTweenAnimation::OnDestroy() {
    // The component can be destroyed without ever having been through Awake, and then there is
    // nothing to kill.
    if (_animation) _animation->DOKill();
}

std::vector<TweenAnimation*> NodeTweenAnimation::AnimationsOn(const Node& node) {
    std::vector<TweenAnimation*> out;
    for (auto* a : node.GetComponents<NodeTweenAnimation>())
        if (a->_animation) out.push_back(a->_animation.get());
    return out;
}

NodeTweenAnimation::Recipe NodeTweenAnimation::Scale(Vector3 endValue) {
    // The end value is captured by copy and the node arrives as an argument, so one recipe can
    // serve several nodes.
    return [endValue](Node& n, float d) { return DOScale(n, endValue, d); };
}

NodeTweenAnimation::Recipe NodeTweenAnimation::AnchorPos(Vector2 endValue) {
    return [endValue](Node& n, float d) { return DOAnchorPos(n, endValue, d); };
}

NodeTweenAnimation::Recipe NodeTweenAnimation::LocalMove(Vector3 endValue) {
    return [endValue](Node& n, float d) { return DOLocalMove(n, endValue, d); };
}

NodeTweenAnimation::Recipe NodeTweenAnimation::Rotate(Vector3 endEulerAngles) {
    return [endEulerAngles](Node& n, float d) { return DORotate(n, endEulerAngles, d); };
}

NodeTweenAnimation::Recipe NodeTweenAnimation::Fade(float endAlpha) {
    return [endAlpha](Node& n, float d) -> TweenPtr {
        // The canvas group wins when the node has both. A node with neither throws when the tween
        // is built, not when the recipe is made.
        if (auto* group = n.GetComponent<CanvasGroup>()) return DOFade(*group, endAlpha, d);
        if (auto* graphic = n.GetComponent<Graphic>()) return DOFade(*graphic, endAlpha, d);
        throw std::logic_error("NodeTweenAnimation::Fade: " + n.GetPath() +
                               " has no canvas group or graphic");
    };
}

// The type is qualified because inside this class the plain name Color means this function.
NodeTweenAnimation::Recipe NodeTweenAnimation::Color(platform::Color endValue) {
    return [endValue](Node& n, float d) -> TweenPtr {
        if (auto* graphic = n.GetComponent<Graphic>()) return DOColor(*graphic, endValue, d);
        throw std::logic_error("NodeTweenAnimation::Color: " + n.GetPath() + " has no graphic");
    };
}

NodeTweenAnimation::Recipe NodeTweenAnimation::FillAmount(float endValue) {
    return [endValue](Node& n, float d) -> TweenPtr {
        if (auto* image = n.GetComponent<Image>()) return DOFillAmount(*image, endValue, d);
        throw std::logic_error("NodeTweenAnimation::FillAmount: " + n.GetPath() + " has no image");
    };
}

NodeTweenAnimation::Recipe NodeTweenAnimation::PunchScale(Vector3 punch, int vibrato, float elasticity) {
    // Captures by copy, since the recipe runs long after these parameters are gone.
    return [=](Node& n, float d) { return DOPunchScale(n, punch, d, vibrato, elasticity); };
}

NodeTweenAnimation::Recipe NodeTweenAnimation::PunchAnchorPos(Vector2 punch, int vibrato, float elasticity) {
    return [=](Node& n, float d) { return DOPunchAnchorPos(n, punch, d, vibrato, elasticity); };
}

NodeTweenAnimation::Recipe NodeTweenAnimation::ShakeAnchorPos(Vector2 strength, int vibrato, float randomness,
                                                              bool fadeOut) {
    // The duration comes before the strength here, unlike the punch calls above, where it follows
    // the punch vector.
    return [=](Node& n, float d) { return DOShakeAnchorPos(n, d, strength, vibrato, randomness, fadeOut); };
}

}  // namespace platform
