/*
 * Holds one tween built from stored settings and forwards control calls to it. Each DO* operation
 * fetches the tween through Live(), which runs CreateTween() on first use and gives null once the
 * tween is dead, so the call then does nothing. A killed tween is not built again.
 */
#include "platform/tween/TweenAnimation.h"

#include <stdexcept>

namespace platform {

TweenAnimation::TweenAnimation(Factory factory, std::weak_ptr<void> lifetime)
    : _factory(std::move(factory)), _lifetime(std::move(lifetime)) {
    if (!_factory) throw std::invalid_argument("TweenAnimation: no factory");
}

TweenAnimation::~TweenAnimation() {
    // A nested tween is left to its sequence: Kill() would throw for it, and an exception leaving
    // a destructor ends the program.
    if (HasTween() && !_tween->IsNested()) _tween->Kill();
}

void TweenAnimation::CreateTween() {
    if (_built) return;
    // Set before the factory runs, so a build that finds the lifetime expired or throws is not
    // tried again; Live() then returns null.
    _built = true;
    auto lifetime = _lifetime.lock();
    if (!lifetime) return;  // nothing left to animate
    _tween = _factory(duration);
    if (!_tween) throw std::logic_error("TweenAnimation: the factory made no tween");
    Tween& t = *_tween;
    // The settings go through the chain of the concrete type.
    auto apply = [&](auto& chain) {
        chain.SetTarget(_lifetime)
            ->SetId(id)
            ->SetDelay(delay)
            ->SetLoops(loops, loopType)
            ->SetAutoKill(autoKill);
        chain.SetUpdate(isIndependentUpdate);
        // The curve and the named ease exclude each other, since SetEase(Ease) clears any curve
        // set before.
        if (easeCurve)
            chain.SetEase(easeCurve);
        else
            chain.SetEase(easeType);
        chain.OnStart(onStart)->OnPlay(onPlay)->OnUpdate(onUpdate)->OnStepComplete(onStepComplete);
        chain.OnComplete(onComplete)->OnRewind(onRewind);
    };
    // The chain methods live on the concrete type, hence the casts. isRelative and isFrom apply to
    // a Tweener; a Sequence ignores them.
    if (auto* tweener = dynamic_cast<Tweener*>(&t)) {
        apply(*tweener);
        if (isRelative) tweener->SetRelative(true);
        if (isFrom) tweener->From(isRelative);
    } else if (auto* sequence = dynamic_cast<Sequence*>(&t)) {
        apply(*sequence);
    }
    if (!autoPlay && t.IsActive()) t.Pause();
}

Tween* TweenAnimation::Live() {
    if (!_built) CreateTween();
    return HasTween() ? _tween.get() : nullptr;
}

void TweenAnimation::DOPlay() {
    if (auto* t = Live()) t->Play();
}
void TweenAnimation::DOPause() {
    if (auto* t = Live()) t->Pause();
}
void TweenAnimation::DOTogglePause() {
    if (auto* t = Live()) t->TogglePause();
}
void TweenAnimation::DORewind() {
    if (auto* t = Live()) t->Rewind(true);
}
void TweenAnimation::DOSmoothRewind() {
    if (auto* t = Live()) t->SmoothRewind();
}
void TweenAnimation::DOPlayForward() {
    if (auto* t = Live()) t->PlayForward();
}
void TweenAnimation::DOPlayBackwards() {
    if (auto* t = Live()) t->PlayBackwards();
}
void TweenAnimation::DORestart(bool includeDelay) {
    if (auto* t = Live()) t->Restart(includeDelay);
}
void TweenAnimation::DORestartById(const std::string& animationId) {
    // Compared before Live(), so a call meant for another id does not build this tween.
    if (animationId != id) return;
    if (auto* t = Live()) t->Restart(true);
}
void TweenAnimation::DOPlayById(const std::string& animationId) {
    if (animationId != id) return;
    if (auto* t = Live()) t->Play();
}
void TweenAnimation::DOComplete() {
    if (auto* t = Live()) t->Complete();
}
void TweenAnimation::DOKill() {
    if (auto* t = Live()) t->Kill();
}

}  // namespace platform
