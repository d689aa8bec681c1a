#pragma once
// An authored animation attached to a node: a recipe (what to tween on the node) plus the
// TweenAnimation settings (id, delay, duration, ease, loops, autoplay, autokill, ...). The tween is
// built when the component starts, or on the first DO… call, and dies with the node:
//   auto* pop = node->AddComponent<NodeTweenAnimation>(NodeTweenAnimation::PunchScale({0.2f, 0.2f, 1}));
//   pop->Animation().duration = 0.3f;
//   pop->Animation().autoPlay = false;
//   ...
//   VorbelGames::TweenExt::DOPlayAll(NodeTweenAnimation::AnimationsOn(*node));
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Node.h"

namespace platform {

class NodeTweenAnimation : public Component {
public:
    // Makes the value tween on `node` for `duration` seconds; the settings are applied afterwards.
    using Recipe = std::function<TweenPtr(Node& node, float duration)>;

    explicit NodeTweenAnimation(Recipe recipe);
    ~NodeTweenAnimation() override;

    // The recipe's settings; change them before the tween is built (Start or the first DO… call).
    TweenAnimation& Animation();
    const TweenAnimation& Animation() const;

    // The animations of every NodeTweenAnimation on the node, in component order (for TweenExt).
    static std::vector<TweenAnimation*> AnimationsOn(const Node& node);

    // Common recipes, read when the tween starts.
    static Recipe Scale(Vector3 endValue);
    static Recipe AnchorPos(Vector2 endValue);
    static Recipe LocalMove(Vector3 endValue);
    static Recipe Rotate(Vector3 endEulerAngles);
    // The alpha of the node's canvas group, else of its graphic.
    static Recipe Fade(float endAlpha);
    static Recipe Color(platform::Color endValue);
    static Recipe FillAmount(float endValue);
    static Recipe PunchScale(Vector3 punch, int vibrato = 10, float elasticity = 1);
    static Recipe PunchAnchorPos(Vector2 punch, int vibrato = 10, float elasticity = 1);
    static Recipe ShakeAnchorPos(Vector2 strength, int vibrato = 10, float randomness = 90,
                                 bool fadeOut = true);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Recipe _recipe;
    std::unique_ptr<TweenAnimation> _animation;
};

}  // namespace platform
