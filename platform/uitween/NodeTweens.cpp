/*
 * Builds tweens that animate a node's transform or a component's field, and returns each with its
 * target already set so that it can be found and killed later. Plain fields go through
 * TransformTween or ComponentTween; values behind accessors, or with only some axes to move, use
 * their own get and set lambdas. Punches and shakes take a getter and setter pair. These closures
 * hold the object weakly: once it is gone, a read gives a default value and a write does nothing.
 */
#include "platform/uitween/NodeTweens.h"

#include <algorithm>
#include <functional>

namespace platform {

namespace {

// A tween of one transform field, written in place while the node lives (the tween is killed
// before it would write to a destroyed node anyway).
template <typename T, typename Field>
TweenerPtr TransformTween(Node& node, T endValue, float duration, Field field) {
    // The field's address is taken once, here, so it must stay put for as long as the node lives;
    // the weak pointer passed beside it lets the tween tell when that ends.
    return Tween::ToField<T>(node.weak_from_this(), &field(node.Transform()), endValue, duration)
        ->SetTarget(TweenTargetOf(node));
}

// Accessors for the punch and shake factories.
template <typename T, typename Field>
std::function<T()> Getter(Node& node, Field field) {
    WeakNode weak = node.weak_from_this();
    return [weak, field]() -> T {
        auto n = weak.lock();
        return n ? T(field(n->Transform())) : T{};
    };
}
template <typename T, typename Field>
std::function<void(T)> Setter(Node& node, Field field) {
    WeakNode weak = node.weak_from_this();
    // `weak` only answers whether the node is still there and `raw` does the writing, with no lock
    // held, so the node must not be destroyed on another thread between the check and the write.
    return [weak, raw = &node, field](T v) {
        if (!weak.expired()) field(raw->Transform()) = v;
    };
}

// The same for a component's field, holding the component weakly.
template <typename C, typename T, typename Field>
TweenerPtr ComponentTween(C& component, T endValue, float duration, Field field) {
    std::weak_ptr<C> weak = WeakOf(&component);
    auto get = [weak, field]() -> T {
        auto c = weak.lock();
        // A component can be destroyed while someone still holds a pointer to it, so being
        // lockable is not enough and IsDestroyed is asked too.
        return c && !c->IsDestroyed() ? field(*c) : T{};
    };
    auto set = [weak, raw = &component, field](T v) {
        if (!weak.expired() && !raw->IsDestroyed()) field(*raw) = v;
    };
    return Tween::To<T>(get, set, endValue, duration)->SetTarget(TweenTargetOf(component));
}

// These return references so that one accessor serves both reading and writing. Without the
// written-out return type the lambda would return a copy, and a write to it would not reach the
// transform.
auto Scale = [](RectTransform& t) -> Vector3& { return t.localScale; };
auto Anchored = [](RectTransform& t) -> Vector2& { return t.anchoredPosition; };
auto Euler = [](RectTransform& t) -> Vector3& { return t.localEulerAngles; };
auto EulerZ = [](RectTransform& t) -> float& { return t.localEulerAngles.z; };

}  // namespace

TweenerPtr DOScale(Node& node, Vector3 endValue, float duration) {
    return TransformTween(node, endValue, duration, Scale);
}

// Tweens x and y as one Vector2 instead of the whole scale, so z is never written: a scale of (1,
// 1, 2) with an endValue of 1.2 ends at (1.2, 1.2, 2).
TweenerPtr DOScale(Node& node, float endValue, float duration) {
    WeakNode weak = node.weak_from_this();
    auto get = [weak]() -> Vector2 {
        auto n = weak.lock();
        return n ? n->Transform().localScale.xy() : Vector2{};
    };
    auto set = [weak](Vector2 v) {
        if (auto n = weak.lock()) {
            n->Transform().localScale.x = v.x;
            n->Transform().localScale.y = v.y;
        }
    };
    return Tween::To<Vector2>(get, set, Vector2{endValue, endValue}, duration)
        ->SetTarget(TweenTargetOf(node));
}

// Writes only its own float, so it can run beside DOScaleY on the same node without either undoing
// the other.
TweenerPtr DOScaleX(Node& node, float endValue, float duration) {
    return TransformTween(node, endValue, duration,
                          [](RectTransform& t) -> float& { return t.localScale.x; });
}

TweenerPtr DOScaleY(Node& node, float endValue, float duration) {
    return TransformTween(node, endValue, duration,
                          [](RectTransform& t) -> float& { return t.localScale.y; });
}

TweenerPtr DOAnchorPos(Node& node, Vector2 endValue, float duration) {
    return TransformTween(node, endValue, duration, Anchored);
}

TweenerPtr DOAnchorPosX(Node& node, float endValue, float duration) {
    return TransformTween(node, endValue, duration,
                          [](RectTransform& t) -> float& { return t.anchoredPosition.x; });
}

TweenerPtr DOAnchorPosY(Node& node, float endValue, float duration) {
    return TransformTween(node, endValue, duration,
                          [](RectTransform& t) -> float& { return t.anchoredPosition.y; });
}

TweenerPtr DOSizeDelta(Node& node, Vector2 endValue, float duration) {
    return TransformTween(node, endValue, duration, [](RectTransform& t) -> Vector2& { return t.sizeDelta; });
}

TweenerPtr DOLocalMove(Node& node, Vector3 endValue, float duration) {
    // The local position is computed from anchors and pivot, so it goes through its accessors.
    WeakNode weak = node.weak_from_this();
    auto get = [weak]() -> Vector3 {
        auto n = weak.lock();
        return n ? n->Transform().localPosition() : Vector3{};
    };
    auto set = [weak](Vector3 v) {
        if (auto n = weak.lock()) n->Transform().SetLocalPosition(v);
    };
    return Tween::To<Vector3>(get, set, endValue, duration)->SetTarget(TweenTargetOf(node));
}

// The angles are handed over as plain numbers, without wrapping to the nearest turn here: a z of
// 350 and an end of 10 lie 340 apart, not 20.
TweenerPtr DORotate(Node& node, Vector3 endEulerAngles, float duration) {
    return TransformTween(node, endEulerAngles, duration, Euler);
}

TweenerPtr DOPunchScale(Node& node, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Tween::Punch<Vector3>(Getter<Vector3>(node, Scale), Setter<Vector3>(node, Scale), punch, duration,
                                 vibrato, elasticity)
        ->SetTarget(TweenTargetOf(node));
}

TweenerPtr DOPunchAnchorPos(Node& node, Vector2 punch, float duration, int vibrato, float elasticity) {
    return Tween::Punch<Vector2>(Getter<Vector2>(node, Anchored), Setter<Vector2>(node, Anchored), punch,
                                 duration, vibrato, elasticity)
        ->SetTarget(TweenTargetOf(node));
}

TweenerPtr DOPunchRotation(Node& node, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Tween::Punch<Vector3>(Getter<Vector3>(node, Euler), Setter<Vector3>(node, Euler), punch, duration,
                                 vibrato, elasticity)
        ->SetTarget(TweenTargetOf(node));
}

TweenerPtr DOShakeAnchorPos(Node& node, float duration, Vector2 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Tween::Shake<Vector2>(Getter<Vector2>(node, Anchored), Setter<Vector2>(node, Anchored), duration,
                                 strength, vibrato, randomness, fadeOut)
        ->SetTarget(TweenTargetOf(node));
}

TweenerPtr DOShakeAnchorPos(Node& node, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return DOShakeAnchorPos(node, duration, Vector2{strength, strength}, vibrato, randomness, fadeOut);
}

TweenerPtr DOShakePosition(Node& node, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut) {
    // Reads and writes the same computed position as DOLocalMove, so the two running at once on
    // one node would overwrite each other.
    WeakNode weak = node.weak_from_this();
    auto get = [weak]() -> Vector3 {
        auto n = weak.lock();
        return n ? n->Transform().localPosition() : Vector3{};
    };
    auto set = [weak](Vector3 v) {
        if (auto n = weak.lock()) n->Transform().SetLocalPosition(v);
    };
    return Tween::Shake<Vector3>(get, set, duration, strength, vibrato, randomness, fadeOut)
        ->SetTarget(TweenTargetOf(node));
}

// The z strength is 0, so a strength of 1 is passed on as {1, 1, 0}.
TweenerPtr DOShakePosition(Node& node, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    return DOShakePosition(node, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

TweenerPtr DOShakeRotation(Node& node, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    return Tween::Shake<float>(Getter<float>(node, EulerZ), Setter<float>(node, EulerZ), duration, strength,
                               vibrato, randomness, fadeOut)
        ->SetTarget(TweenTargetOf(node));
}

TweenerPtr DOShakeScale(Node& node, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    // Although z gets no strength, the setter writes the whole scale, so a change made to z
    // elsewhere can be overwritten while the shake runs.
    return Tween::Shake<Vector3>(Getter<Vector3>(node, Scale), Setter<Vector3>(node, Scale), duration,
                                 Vector3{strength, strength, 0}, vibrato, randomness, fadeOut)
        ->SetTarget(TweenTargetOf(node));
}

TweenerPtr DOFade(CanvasGroup& group, float endAlpha, float duration) {
    return ComponentTween(group, endAlpha, duration, [](CanvasGroup& g) -> float& { return g.alpha; });
}

TweenerPtr DOFade(Graphic& graphic, float endAlpha, float duration) {
    // Only color.a is handed over, so the red, green and blue can be changed while the fade runs.
    return ComponentTween(graphic, endAlpha, duration, [](Graphic& g) -> float& { return g.color.a; });
}

TweenerPtr DOColor(Graphic& graphic, Color endValue, float duration) {
    // The whole colour is written, alpha included, so a DOFade on the same graphic at the same
    // time competes with it for color.a.
    return ComponentTween(graphic, endValue, duration, [](Graphic& g) -> Color& { return g.color; });
}

TweenerPtr DOFillAmount(Image& image, float endValue, float duration) {
    // The end value is clamped before the tween is made, so 1.5 ends at 1 and -0.2 at 0.
    return ComponentTween(image, std::clamp(endValue, 0.0f, 1.0f), duration,
                          [](Image& i) -> float& { return i.fillAmount; });
}

}  // namespace platform
