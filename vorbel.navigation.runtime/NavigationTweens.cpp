#include "vorbel.navigation.runtime/NavigationTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "platform/core/Awaitables.h"
#include "platform/core/MainLoop.h"

// FIXME: frame-stepped stand-in until the tween platform lands; the functions keep their contract.
namespace VorbelGames::Navigation::NavigationTweens {

using platform::Task;

namespace {
// Each target's generation: pausing or killing bumps it, and motions of an older one stop.
std::unordered_map<const void*, uint64_t>& Generations() {
    thread_local std::unordered_map<const void*, uint64_t> generations;
    return generations;
}
uint64_t Bump(const void* key) { return ++Generations()[key]; }
uint64_t Current(const void* key) { return Generations()[key]; }

double FrameDelta(platform::TimeKind kind) {
    auto& time = platform::MainLoop::Current().GetTime();
    return kind == platform::TimeKind::Game ? time.deltaTime : time.unscaledDeltaTime;
}

// A damped swing that starts and ends at 0.
double PunchCurve(double t, int vibrato, float elasticity) {
    const double swing = std::sin(t * std::numbers::pi * 2.0 * std::max(vibrato, 1)) * (1.0 - t);
    return swing < 0 ? swing * elasticity : swing;
}

// Calls apply(fraction) every frame until `duration` has passed (fraction 1 last). Ends as cancelled
// when the token is cancelled or the target goes; stops quietly when the key's generation moves on.
template <typename Apply>
Task<void> Animate(std::weak_ptr<void> life, const void* key, bool stopOnNewer, float duration, platform::TimeKind kind,
                   Apply apply, platform::CancellationToken token) {
    const uint64_t generation = stopOnNewer ? Bump(key) : Current(key);
    double elapsed = 0;
    while (elapsed < duration) {
        co_await platform::NextFrame(token);
        if (life.expired()) throw platform::OperationCanceledException();
        if (Current(key) != generation) co_return;
        elapsed += FrameDelta(kind);
        apply(static_cast<float>(std::min(1.0, elapsed / duration)));
    }
    if (duration <= 0) apply(1.0f);
}

Task<void> SpinLoop(platform::WeakNode icon, uint64_t generation) {
    while (true) {
        co_await platform::NextFrame();
        auto node = icon.lock();
        if (!node || node->IsDestroyed() || Current(node.get()) != generation) co_return;
        auto& angles = node->Transform().localEulerAngles;
        angles.z = static_cast<float>(std::fmod(angles.z + 360.0 * FrameDelta(platform::TimeKind::Real), 360.0));
    }
}

Task<void> PunchLoop(platform::WeakNode icon, uint64_t generation, platform::Vector3 punch, float duration,
                     int vibrato, float elasticity) {
    const platform::Vector3 start = icon.lock()->Transform().localScale;
    double elapsed = 0;
    while (true) {
        co_await platform::NextFrame();
        auto node = icon.lock();
        if (!node || node->IsDestroyed() || Current(node.get()) != generation) co_return;
        elapsed = std::fmod(elapsed + FrameDelta(platform::TimeKind::Real), duration);
        node->Transform().localScale = start + punch * static_cast<float>(PunchCurve(elapsed / duration, vibrato, elasticity));
    }
}

std::weak_ptr<void> LifeOf(platform::Node& node) { return node.weak_from_this(); }
}  // namespace

Task<void> Fade(platform::CanvasGroup& group, float to, float duration, platform::CancellationToken token) {
    auto life = platform::WeakOf(&group);
    const float from = group.alpha;
    auto apply = [life, from, to](float t) {
        if (auto g = life.lock()) g->alpha = platform::Lerp(from, to, t);
    };
    co_await Animate(life, &group, true, duration, platform::TimeKind::Game, apply, token);
}

void PauseFades(platform::CanvasGroup& group) { Bump(&group); }

Task<void> PunchScale(platform::Node& node, platform::Vector3 punch, float duration, int vibrato, float elasticity,
                      bool fromMode, platform::CancellationToken token) {
    auto life = node.weak_from_this();
    const platform::Vector3 start = node.Transform().localScale;
    auto apply = [life, start, punch, vibrato, elasticity, fromMode](float t) {
        auto n = life.lock();
        if (!n) return;
        const float eased = OutQuad(t);
        const double s = PunchCurve(fromMode ? 1.0 - eased : eased, vibrato, elasticity);
        n->Transform().localScale = start + punch * static_cast<float>(s);
    };
    co_await Animate(LifeOf(node), &node.Transform(), false, duration, platform::TimeKind::Game, apply, token);
}

Task<void> ScaleY(platform::Node& node, float to, float duration, platform::CancellationToken token) {
    auto life = node.weak_from_this();
    const float from = node.Transform().localScale.y;
    auto apply = [life, from, to](float t) {
        if (auto n = life.lock()) n->Transform().localScale.y = platform::Lerp(from, to, OutQuad(t));
    };
    co_await Animate(LifeOf(node), &node.Transform(), false, duration, platform::TimeKind::Game, apply, token);
}

Task<void> MoveAnchored(platform::Node& node, platform::Vector2 to, float duration, EaseFunction ease,
                        platform::CancellationToken token) {
    auto life = node.weak_from_this();
    const platform::Vector2 from = node.Transform().anchoredPosition;
    auto apply = [life, from, to, ease](float t) {
        if (auto n = life.lock()) n->Transform().anchoredPosition = platform::Lerp(from, to, ease ? ease(t) : t);
    };
    co_await Animate(LifeOf(node), &node.Transform(), false, duration, platform::TimeKind::Game, apply, token);
}

void SpinForever(platform::Node& icon) { SpinLoop(icon.weak_from_this(), Current(&icon)).Forget(); }

void PunchScaleForever(platform::Node& icon, platform::Vector3 punch, float duration, int vibrato, float elasticity) {
    PunchLoop(icon.weak_from_this(), Current(&icon), punch, duration, vibrato, elasticity).Forget();
}

void KillAll(platform::Node& node) {
    Bump(&node);
    Bump(&node.Transform());
}

}  // namespace VorbelGames::Navigation::NavigationTweens
