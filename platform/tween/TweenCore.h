#pragma once
// The common part of every tween (value tweens and sequences): a timeline of `duration` seconds
// played `loops` times after a start delay, driven by the tween manager of the thread's main loop.
//
// Time model: a tween keeps one "full position" (seconds into all its loops). Each frame adds the
// frame's game or real time to it, so whatever a loop or the delay leaves over at the end of a frame
// carries into the next loop (or, inside a sequence, into the next element): nothing drifts.
//
// Targets are held weakly through a lifetime token (`SetTarget`). Once the token has expired the
// tween is killed before it would touch its target again: the setter and getter never run for a
// dead target. OnKill still runs (awaiting code and bookkeeping learn that the tween ended);
// OnComplete does not.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Cancellation.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/tween/Ease.h"

namespace platform {

enum class LoopType {
    Restart,     // every loop starts again from the start value
    Yoyo,        // every other loop plays backwards
    Incremental  // every loop continues from where the previous one ended
};

class Tween;
class Tweener;
class Sequence;
class TweenManager;

template <typename T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Color>;
template <typename T>
concept ShakeValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>;

using TweenCallback = std::function<void()>;
using TweenPtr = std::shared_ptr<Tween>;

// Settings new tweens start with, per thread.
struct TweenDefaults {
    Ease ease = Ease::OutQuad;  // sequences always start Linear
    bool autoKill = true;
    bool autoPlay = true;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr double INFINITE_DURATION = std::numeric_limits<double>::infinity();

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- Making tweens (they run on the current main loop's tween manager) ----

    // Tweens a value from what `getter` reads when the tween starts (after its delay) to `endValue`.
    template <TweenValue T>
    static std::shared_ptr<Tweener> To(std::type_identity_t<std::function<T()>> getter,
                                       std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                       float duration);
    // The same for a field of an object held by `owner`: read when the tween starts and written on
    // every frame in place (no getter and setter to call), neither once the owner has gone.
    template <TweenValue T>
    static std::shared_ptr<Tweener> ToField(std::weak_ptr<void> owner, T* field, T endValue, float duration);
    // Tweens a value between two given values; nothing is read.
    template <TweenValue T>
    static std::shared_ptr<Tweener> FromTo(std::type_identity_t<std::function<void(T)>> setter, T startValue,
                                           T endValue, float duration);
    // Pushes the value towards start + punch and lets it spring back, decaying: vibrato × duration
    // swings (at least two: out, then back past the start), swings past the start scaled by
    // `elasticity` (0..1). Ends exactly on the start.
    template <ShakeValue T>
    static std::shared_ptr<Tweener> Punch(std::type_identity_t<std::function<T()>> getter,
                                          std::type_identity_t<std::function<void(T)>> setter, T punch,
                                          float duration, int vibrato = 10, float elasticity = 1);
    // Shakes the value around its start: `vibrato` direction changes per second, each turning by
    // 180° ± up to `randomness` degrees (drawn from platform::Random), fading out when asked.
    // Ends exactly on the start.
    template <ShakeValue T>
    static std::shared_ptr<Tweener> Shake(std::type_identity_t<std::function<T()>> getter,
                                          std::type_identity_t<std::function<void(T)>> setter, float duration,
                                          T strength, int vibrato = 10, float randomness = 90,
                                          bool fadeOut = true);
    static std::shared_ptr<Sequence> NewSequence();
    // Calls fn after `delay` seconds (real time unless told otherwise).
    static TweenPtr DelayedCall(float delay, TweenCallback fn, bool ignoreTimeScale = true);

    // ---- Running tweens of the current loop, by id or by target (root tweens only) ----
    static int KillById(std::string_view id, bool complete = false);
    static int KillTarget(const std::weak_ptr<void>& target, bool complete = false);
    static int KillAll(bool complete = false);
    static int PauseById(std::string_view id);
    static int PauseTarget(const std::weak_ptr<void>& target);
    static int PlayById(std::string_view id);
    static int PlayTarget(const std::weak_ptr<void>& target);
    static int RestartById(std::string_view id, bool includeDelay = true);
    static int CompleteById(std::string_view id);
    static int CompleteTarget(const std::weak_ptr<void>& target);
    static bool IsTweening(std::string_view id);
    static bool IsTweening(const std::weak_ptr<void>& target);
    static std::vector<TweenPtr> TweensById(std::string_view id);
    static std::vector<TweenPtr> TweensByTarget(const std::weak_ptr<void>& target);
    static TweenDefaults& Defaults();

    // ---- Control (not allowed on a tween inside a sequence: its sequence controls it) ----
    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start (and the start delay when asked) and playing forwards.
    void Restart(bool includeDelay = true);
    // Back to the start and paused.
    void Rewind(bool includeDelay = true);
    // Plays backwards from where it is to the start, then pauses there.
    void SmoothRewind();
    // To the end at once, through every callback on the way. No effect with infinite loops.
    void Complete();
    // Stops the tween for good; with `complete`, first sends it to its end.
    void Kill(bool complete = false);
    // To a full position (seconds into all loops) without callbacks.
    void Goto(float position, bool andPlay = false);

    // Ends when the tween completes or is killed; cancelling the token kills the tween and the wait
    // ends as cancelled (resuming on the next frame, like every wait).
    Task<void> AwaitCompletion(CancellationToken token = {});

    // ---- State ----
    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _isPlaying; }
    bool IsComplete() const { return _isComplete; }
    bool IsBackwards() const { return _isBackwards; }
    bool IsNested() const { return _nested; }
    bool IsStarted() const { return _started; }
    // Seconds; INFINITE_DURATION for infinite loops.
    double Duration(bool includeLoops = true) const { return includeLoops ? FullDuration() : _duration; }
    double Elapsed(bool includeLoops = true) const;
    double ElapsedPercentage(bool includeLoops = true) const;
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    int CompletedLoops() const;
    double Delay() const { return _delay; }
    double ElapsedDelay() const { return _elapsedDelay; }
    const std::string& Id() const { return _id; }
    bool IsIndependentUpdate() const { return _independentUpdate; }
    bool HasTarget() const { return _hasTarget; }
    bool IsTargetAlive() const { return !_hasTarget || !_target.expired(); }
    bool MatchesTarget(const std::weak_ptr<void>& target) const;
    bool MatchesTargetKey(const void* key) const {
        return _hasTarget && key != nullptr && _targetKey == key && !_target.expired();
    }

protected:
    Tween() = default;

    // Captures start values; false when that is impossible (the target is gone).
    virtual bool OnStartup() = 0;
    // Shows the tween at `to` (a fraction 0..1 of loop `loop`), having come from `from`. Only the
    // last segment of a frame is final; a sequence also needs the passes over whole loops.
    virtual void Render(long loop, double from, double to, bool isFinal, bool fireCallbacks,
                        bool forward) = 0;
    // The usual frame's Render: the final segment, forwards, with callbacks, inside one loop, of a
    // tween whose target was just found alive.
    virtual void RenderWithinLoop(long loop, double from, double to) {
        Render(loop, from, to, true, true, true);
    }
    virtual void OnKilled() {}

    double FullDuration() const;
    void AssignTarget(std::weak_ptr<void> target);
    void RequireRoot(const char* operation) const;
    void RequireNotNested(const char* setting) const;
    // Kills a root tween whose target has gone; a nested one just stays still.
    void LoseTarget();
    bool TargetLost() const { return _hasTarget && _target.expired(); }
    static void Fire(const TweenCallback& cb) {
        if (cb) cb();
    }
    // Times come in as floats; they are kept as the decimal they were written as (0.1f becomes
    // 0.1, not 0.100000001), so that they meet sums of frame deltas exactly where they should.
    static double Seconds(float seconds);

    // Settings
    std::string _id;
    std::weak_ptr<void> _target;
    const void* _targetKey = nullptr;
    bool _hasTarget = false;
    double _duration = 0;
    double _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    EaseSettings _ease;
    bool _independentUpdate = false;
    bool _autoKill = true;
    TweenCallback _onStart, _onPlay, _onPause, _onUpdate, _onStepComplete, _onComplete, _onKill, _onRewind;

    // State
    double _fullPosition = 0;
    double _elapsedDelay = 0;
    bool _delayComplete = true;
    bool _active = true;
    bool _isPlaying = true;
    bool _isBackwards = false;
    bool _isComplete = false;
    bool _started = false;
    bool _startFired = false;
    bool _nested = false;
    // Bumped by every move and kill, so that a move whose callbacks moved or killed the tween again
    // stops there instead of overwriting the newer state.
    uint64_t _generation = 0;

private:
    // Counts the tweens on this thread that left their manager's list (killed or nested), so a
    // manager sweeps its list only when one may have.
    static uint64_t& Departures();

    // The last LocateEnd: its position, the timing it was made with and its answer.
    double _locatedX = std::numeric_limits<double>::quiet_NaN();
    double _locatedDuration = 0;
    int _locatedLoops = 0;
    long _locatedLoop = 0;
    double _locatedFraction = 0;

    friend class TweenManager;
    friend class Sequence;

    void Update(double dt);
    void MoveTo(double target, bool fireCallbacks, bool forwardIntent);
    bool MoveWithinLoop(double dt);
    void AfterMove(long steps, bool reachedEnd, bool wasComplete, bool reachedStart, bool fireCallbacks,
                   uint64_t generation);
    bool EnsureStarted();
    void ResetDelay(bool includeDelay);
    // Which loop position x falls in and where in it (0..1); at a loop end, the loop it ends
    // (fromLeft) or the one it starts. Inline: every running tween asks every frame.
    void Locate(double x, bool fromLeft, long& loop, double& fraction) const;
    // Locate for a position not above 0 or from 2^52 loops on, and for tweens without duration.
    void LocateOutside(double x, bool fromLeft, long& loop, double& fraction) const;
    // Locate from the right, remembering the last answer: a frame starts where the last one ended.
    void LocateEnd(double x, long& loop, double& fraction);
    void DoKill();
};

namespace tween_detail {
// Frame deltas summed in doubles land a hair off loop ends; positions this close (in seconds) count
// as on them.
inline constexpr double TIME_EPSILON = 1e-7;
// From 2^52 on every double is a whole number.
inline constexpr double WHOLE_NUMBERS_FROM = 4503599627370496.0;
}  // namespace tween_detail

inline void Tween::Locate(double x, bool fromLeft, long& loop, double& fraction) const {
    if (!(_duration > 0)) return LocateOutside(x, fromLeft, loop, fraction);
    double q = x / _duration;
    if (!(q > 0 && q < tween_detail::WHOLE_NUMBERS_FROM)) return LocateOutside(x, fromLeft, loop, fraction);
    // What std::floor, std::round and std::ceil give for a positive q, without their library
    // calls: truncation is the floor of a positive number, and the difference to it is exact.
    const double whole = static_cast<double>(static_cast<int64_t>(q));
    const double nearest = q - whole >= 0.5 ? whole + 1 : whole;
    long k;
    if (std::abs(q - nearest) * _duration < tween_detail::TIME_EPSILON) {
        q = nearest;
        k = static_cast<long>(nearest) - (fromLeft ? 1 : 0);
        if (k < 0) k = 0;
    } else {
        k = static_cast<long>(whole);  // floor, and ceil - 1, of a number that is not whole
    }
    if (_loops >= 0 && k > _loops - 1) k = _loops - 1;
    loop = k;
    fraction = std::clamp(q - static_cast<double>(k), 0.0, 1.0);
}

inline void Tween::LocateEnd(double x, long& loop, double& fraction) {
    if (x != _locatedX || _duration != _locatedDuration || _loops != _locatedLoops) {
        Locate(x, false, _locatedLoop, _locatedFraction);
        _locatedX = x;
        _locatedDuration = _duration;
        _locatedLoops = _loops;
    }
    loop = _locatedLoop;
    fraction = _locatedFraction;
}

// The chainable settings, returning the concrete tween type:
//   Tween::To(get, set, 1.2f, 0.1f)->SetEase(Ease::OutBack)->SetLoops(2, LoopType::Yoyo)->OnComplete(fn);
template <typename Self>
class TweenChain : public Tween {
public:
    using Ptr = std::shared_ptr<Self>;

    Ptr SetId(std::string id) {
        _id = std::move(id);
        return Me();
    }
    // The lifetime token of what the tween drives; the tween dies with it.
    Ptr SetTarget(std::weak_ptr<void> target) {
        AssignTarget(std::move(target));
        return Me();
    }
    Ptr SetEase(Ease ease) {
        _ease.ease = ease;
        _ease.curve = nullptr;
        return Me();
    }
    Ptr SetEase(Ease ease, float overshootOrAmplitude) {
        SetEase(ease);
        _ease.overshootOrAmplitude = overshootOrAmplitude;
        return Me();
    }
    Ptr SetEase(Ease ease, float amplitude, float period) {
        SetEase(ease, amplitude);
        _ease.period = period;
        return Me();
    }
    Ptr SetEase(EaseCurve curve) {
        _ease.curve = std::move(curve);
        return Me();
    }
    // loops: 1 plays once, -1 forever.
    Ptr SetLoops(int loops, LoopType type = LoopType::Restart) {
        RequireNotNested("SetLoops");
        _loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
        _loopType = type;
        return Me();
    }
    Ptr SetDelay(float seconds) {
        RequireNotNested("SetDelay");
        _delay = seconds > 0 ? Seconds(seconds) : 0;
        _elapsedDelay = 0;
        _delayComplete = _delay <= 0;
        return Me();
    }
    Ptr SetAutoKill(bool autoKill = true) {
        _autoKill = autoKill;
        return Me();
    }
    // true: real (unscaled) time; false: game time.
    Ptr SetUpdate(bool isIndependentUpdate) {
        RequireNotNested("SetUpdate");
        _independentUpdate = isIndependentUpdate;
        return Me();
    }
    Ptr SetUpdate(TimeKind kind) { return SetUpdate(kind == TimeKind::Real); }

    Ptr OnStart(TweenCallback cb) { return Set(_onStart, std::move(cb)); }
    Ptr OnPlay(TweenCallback cb) { return Set(_onPlay, std::move(cb)); }
    Ptr OnPause(TweenCallback cb) { return Set(_onPause, std::move(cb)); }
    Ptr OnUpdate(TweenCallback cb) { return Set(_onUpdate, std::move(cb)); }
    Ptr OnStepComplete(TweenCallback cb) { return Set(_onStepComplete, std::move(cb)); }
    Ptr OnComplete(TweenCallback cb) { return Set(_onComplete, std::move(cb)); }
    Ptr OnKill(TweenCallback cb) { return Set(_onKill, std::move(cb)); }
    Ptr OnRewind(TweenCallback cb) { return Set(_onRewind, std::move(cb)); }

protected:
    Ptr Me() { return std::static_pointer_cast<Self>(shared_from_this()); }

private:
    Ptr Set(TweenCallback& slot, TweenCallback cb) {
        slot = std::move(cb);
        return Me();
    }
};

}  // namespace platform
