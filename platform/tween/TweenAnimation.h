#pragma once
// An authored animation: a recipe for one tween (what it drives comes from a factory; id, delay,
// duration, ease, loops, autoplay and autokill are settings), built on first use and replayed or
// rewound on demand. It knows no UI node: whoever attaches it passes the lifetime token of what it
// animates, and a factory that makes the value tween for a given duration, e.g.
//   TweenAnimation fade([&](float d) { return Tween::To(getA, setA, 0.0f, d); }, token);
// Settings apply when the tween is built; change them before the first CreateTween() or DO* call.
// Once its tween has been killed (autokill after completion, DOKill, a dead target) the DO*
// operations do nothing, as replaying would read the already-animated value as a new start.
#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Tween.h"

namespace platform {

class TweenAnimation {
public:
    using Factory = std::function<TweenPtr(float duration)>;

    TweenAnimation(Factory factory, std::weak_ptr<void> lifetime);
    ~TweenAnimation();  // kills its tween
    TweenAnimation(const TweenAnimation&) = delete;
    TweenAnimation& operator=(const TweenAnimation&) = delete;

    // Authored settings.
    std::string id;
    float delay = 0;
    float duration = 1;
    Ease easeType = Ease::OutQuad;
    EaseCurve easeCurve;  // when set, replaces easeType
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool autoKill = true;
    bool isIndependentUpdate = false;
    bool isRelative = false;
    bool isFrom = false;
    TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onRewind;

    // Builds the tween once (paused unless autoPlay). Later calls do nothing.
    void CreateTween();
    // Whether its tween exists and is still alive.
    bool HasTween() const { return _tween && _tween->IsActive(); }
    const TweenPtr& GetTween() const { return _tween; }

    void DOPlay();
    void DOPause();
    void DOTogglePause();
    // Back to the start, including the start delay, and paused.
    void DORewind();
    void DOSmoothRewind();
    void DOPlayForward();
    void DOPlayBackwards();
    void DORestart(bool includeDelay = true);
    // Restarts (with its delay) only when `animationId` is this animation's id.
    void DORestartById(const std::string& animationId);
    void DOPlayById(const std::string& animationId);
    void DOComplete();
    void DOKill();

private:
    // The live tween, building it first when it never was; null once it has been killed.
    Tween* Live();

    Factory _factory;
    std::weak_ptr<void> _lifetime;
    TweenPtr _tween;
    bool _built = false;
};

}  // namespace platform
