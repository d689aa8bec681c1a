/*
 * Builds tweens from a getter, a setter and an end value, then either returns the wait for
 * completion or leaves the tween looping with no handle. The target given through SetTarget is the
 * link between the functions: pausing and killing look tweens up by it, so a new tween built
 * without one could not be stopped from here. Fades are registered under the canvas group, the
 * scale, position and spin tweens under the node. The accessors hold weak pointers, so a running
 * tween does not keep a view alive.
 */
#include "vorbel.navigation.runtime/NavigationTweens.h"

#include "platform/tween/Tween.h"

namespace VorbelGames::Navigation::NavigationTweens {

using platform::Task;
using platform::Tween;
using platform::Vector2;
using platform::Vector3;

namespace {
// The pointer type is erased to void, so node tweens and KillAll hand the tween platform the same
// kind of key.
std::weak_ptr<void> TargetOf(platform::Node& node) {
    return node.weak_from_this();
}

// Accessors that do nothing once the node has gone (the tween is killed before it would call them).
std::function<Vector3()> GetScale(std::weak_ptr<platform::Node> node) {
    // The strong pointer exists just for the length of the call. Unit scale is the neutral answer
    // when the node has gone, as zero would stand for a collapsed view.
    return [node] {
        auto n = node.lock();
        return n ? n->Transform().localScale : Vector3{1, 1, 1};
    };
}
std::function<void(Vector3)> SetScale(std::weak_ptr<platform::Node> node) {
    return [node](Vector3 v) {
        if (auto n = node.lock()) n->Transform().localScale = v;
    };
}

}  // namespace

Task<void> Fade(platform::CanvasGroup& group, float to, float duration, platform::CancellationToken token) {
    std::weak_ptr<platform::CanvasGroup> target = platform::WeakOf(&group);
    // The group itself is the target here, not its node, which is what lets PauseFades and
    // KillFades find this tween again.
    auto tween = Tween::To<float>(
                     [target] {
                         auto g = target.lock();
                         return g ? g->alpha : 0.0f;
                     },
                     [target](float a) {
                         if (auto g = target.lock()) g->alpha = a;
                     },
                     to, duration)
                     ->SetTarget(target);
    return tween->AwaitCompletion(std::move(token));
}

void PauseFades(platform::CanvasGroup& group) {
    std::weak_ptr<platform::CanvasGroup> target = platform::WeakOf(&group);
    Tween::PauseTarget(target);
}

void KillFades(platform::CanvasGroup& group) {
    std::weak_ptr<platform::CanvasGroup> target = platform::WeakOf(&group);
    Tween::KillTarget(target);
}

Task<void> PunchScale(platform::Node& node, Vector3 punch, float duration, int vibrato, float elasticity,
                      bool fromMode, platform::CancellationToken token) {
    auto weak = node.weak_from_this();
    auto tween = Tween::Punch<Vector3>(GetScale(weak), SetScale(weak), punch, duration, vibrato, elasticity)
                     ->SetEase(platform::Ease::OutQuad)
                     ->SetTarget(TargetOf(node));
    // From-mode has to be set before the wait is handed out, because the caller gets just the task
    // and can no longer reach the tween.
    if (fromMode) tween->From();
    return tween->AwaitCompletion(std::move(token));
}

Task<void> ScaleY(platform::Node& node, float to, float duration, platform::CancellationToken token) {
    auto weak = node.weak_from_this();
    auto tween = Tween::To<float>(
                     [weak] {
                         auto n = weak.lock();
                         // The fallback is 1, the unscaled height. The setter below writes y
                         // alone, so x and z stay free for other code to change during the tween.
                         return n ? n->Transform().localScale.y : 1.0f;
                     },
                     [weak](float y) {
                         if (auto n = weak.lock()) n->Transform().localScale.y = y;
                     },
                     to, duration)
                     ->SetEase(platform::Ease::OutQuad)
                     ->SetTarget(TargetOf(node));
    return tween->AwaitCompletion(std::move(token));
}

Task<void> MoveAnchored(platform::Node& node, Vector2 to, float duration, const platform::EaseSettings& ease,
                        platform::CancellationToken token) {
    auto weak = node.weak_from_this();
    auto tween = Tween::To<Vector2>(
                     [weak] {
                         auto n = weak.lock();
                         return n ? n->Transform().anchoredPosition : Vector2{};
                     },
                     [weak](Vector2 p) {
                         if (auto n = weak.lock()) n->Transform().anchoredPosition = p;
                     },
                     to, duration)
                     ->SetTarget(TargetOf(node));
    // A custom curve wins over the named ease. The overshoot or amplitude and the period are
    // passed with the named ease alone, so they have no effect when a curve is set.
    if (ease.curve)
        tween->SetEase(ease.curve);
    else
        tween->SetEase(ease.ease, static_cast<float>(ease.overshootOrAmplitude),
                       static_cast<float>(ease.period));
    return tween->AwaitCompletion(std::move(token));
}

void SpinForever(platform::Node& icon) {
    auto weak = icon.weak_from_this();
    // The end value is relative: an icon standing at 30 degrees turns to 390, which looks the same
    // as 30, so the restart of each one-second lap shows no jump. Linear easing keeps the speed
    // even across that seam, and real time keeps the icon turning while game time is slowed or
    // stopped.
    Tween::To<float>(
        [weak] {
            auto n = weak.lock();
            return n ? n->Transform().localEulerAngles.z : 0.0f;
        },
        [weak](float z) {
            if (auto n = weak.lock()) n->Transform().localEulerAngles.z = z;
        },
        360.0f, 1.0f)
        ->SetRelative()
        ->SetEase(platform::Ease::Linear)
        ->SetLoops(-1, platform::LoopType::Restart)
        ->SetUpdate(platform::TimeKind::Real)
        ->SetTarget(TargetOf(icon));
}

void PunchScaleForever(platform::Node& icon, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto weak = icon.weak_from_this();
    // With -1 loops this has no completion to wait for, so nothing is returned and KillAll on the
    // icon is the way to end it.
    Tween::Punch<Vector3>(GetScale(weak), SetScale(weak), punch, duration, vibrato, elasticity)
        ->SetLoops(-1)
        ->SetUpdate(platform::TimeKind::Real)
        ->SetTarget(TargetOf(icon));
}

void KillAll(platform::Node& node) {
    Tween::KillTarget(TargetOf(node));
}

}  // namespace VorbelGames::Navigation::NavigationTweens
