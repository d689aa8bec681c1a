/*
 * Fans one playback command out over a caller-supplied span of animation components. The public
 * methods hand ForLive a small lambda, and ForLive applies it in span order, passing over null
 * entries and components that have no tween.
 */
#include "VorbelSDK.Runtime/Utility/TweenExt.h"

namespace VorbelGames {
namespace {
template <typename Fn>
void ForLive(TweenExt::Animations animations, Fn fn) {
    for (auto* a : animations)
        if (a && a->HasTween()) fn(*a);
}
}  // namespace

void TweenExt::DOPlayAll(Animations animations) {
    ForLive(animations, [](platform::TweenAnimation& a) { a.DOPlay(); });
}
void TweenExt::DORewindAll(Animations animations) {
    ForLive(animations, [](platform::TweenAnimation& a) { a.DORewind(); });
}
void TweenExt::DOSmoothRewindAll(Animations animations) {
    ForLive(animations, [](platform::TweenAnimation& a) { a.DOSmoothRewind(); });
}
void TweenExt::DOPlayForwardsAll(Animations animations) {
    ForLive(animations, [](platform::TweenAnimation& a) { a.DOPlayForward(); });
}
void TweenExt::DOPlayBackwardsAll(Animations animations) {
    ForLive(animations, [](platform::TweenAnimation& a) { a.DOPlayBackwards(); });
}

platform::TweenPtr TweenExt::DORestartAll(Animations animations, bool includeDelay, bool firstReturn) {
    platform::TweenPtr first, last;
    ForLive(animations, [&](platform::TweenAnimation& a) {
        a.DORestart(includeDelay);
        // The tween is read after the restart, so the handle is the one the component holds once
        // restarted. With a single live animation, first and last are the same tween and
        // firstReturn makes no difference.
        if (!first) first = a.GetTween();
        last = a.GetTween();
    });
    return firstReturn ? first : last;
}

void TweenExt::DORestartAllByIdEx(Animations animations, const std::string& id) {
    ForLive(animations, [&](platform::TweenAnimation& a) { a.DORestartById(id); });
}

}  // namespace VorbelGames
