/*
 * Moves a tween along its full position and fires its callbacks. Update spends the delay first,
 * then tries MoveWithinLoop for the plain frame and falls back to MoveTo, which splits the move
 * into one Render segment per loop, stores the new position and lets AfterMove fire callbacks and
 * auto-kill. The control methods set the direction, delay and playing flags, and some also call
 * MoveTo. Callbacks may move or kill the tween again, so moves compare _generation after running
 * them and stop when it has changed.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/ThreadServices.h"

namespace platform {
namespace {
using tween_detail::TIME_EPSILON;
// Loops crossed in one frame beyond this many are counted but not rendered one by one.
constexpr long MAX_RENDERED_LOOPS = 1000;

// Two weak pointers are equivalent when neither orders before the other. An expired token still
// differs from an empty one here, which expired() alone cannot tell.
bool IsEmpty(const std::weak_ptr<void>& w) {
    const std::weak_ptr<void> none;
    return !w.owner_before(none) && !none.owner_before(w);
}
}  // namespace

double Tween::Seconds(float seconds) {
    // Games make their tweens from a handful of durations and delays: the last answers per
    // bit pattern are kept, as the text round trip costs more than the rest of making a tween.
    struct Kept {
        uint32_t bits;
        double value;
    };
    // Not a thread service: a cache of a pure function. Empty slots hold +0.0f's answer, 0.0.
    thread_local std::array<Kept, 16> kept{};
    const auto bits = std::bit_cast<uint32_t>(seconds);
    // Folds the exponent into the low four bits, since round values have zeros there: 0.5f goes to
    // slot 14, 1.0f to slot 15, 2.0f to slot 0. A collision just replaces the slot.
    Kept& slot = kept[(bits ^ (bits >> 13) ^ (bits >> 23)) & 15u];
    if (slot.bits == bits) return slot.value;
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, seconds);  // shortest text that reads back as it
    double value = seconds;
    std::from_chars(text, written.ptr, value);
    slot = {bits, value};
    return value;
}

uint64_t& Tween::Departures() {
    // Not a thread service: a change counter, only compared with itself.
    thread_local uint64_t departures = 0;
    return departures;
}

TweenDefaults& Tween::Defaults() {
    thread_local TweenDefaults defaults;
    return defaults;
}

double Tween::FullDuration() const {
    // Tested before the infinite case, so a tween without duration has a full length of 0 even
    // with endless loops and can complete.
    if (_duration <= 0) return 0;
    if (_loops < 0) return INFINITE_DURATION;
    return _duration * _loops;
}

double Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return _fullPosition;
    long loop = 0;
    double fraction = 0;
    // A position on a loop end counts as the start of the next loop, except after the last. With 3
    // loops of 0.5 s, position 0.5 gives 0 and position 1.5 gives 0.5.
    Locate(_fullPosition, false, loop, fraction);
    return fraction * _duration;
}

double Tween::ElapsedPercentage(bool includeLoops) const {
    const double full = includeLoops ? FullDuration() : _duration;
    if (full <= 0) return _isComplete ? 1 : 0;
    // Endless loops have no overall share, so this gives the progress through the current loop.
    if (std::isinf(full)) return Elapsed(false) / _duration;
    return Elapsed(includeLoops) / full;
}

int Tween::CompletedLoops() const {
    if (_duration <= 0) return _isComplete ? 1 : 0;
    // Locate keeps the end inside the last loop and would give one loop too few, so the end is
    // answered here.
    if (_fullPosition >= FullDuration()) return _loops;
    long loop = 0;
    double fraction = 0;
    Locate(_fullPosition, false, loop, fraction);
    return static_cast<int>(loop);
}

bool Tween::MatchesTarget(const std::weak_ptr<void>& target) const {
    auto locked = target.lock();
    return MatchesTargetKey(locked.get());
}

void Tween::AssignTarget(std::weak_ptr<void> target) {
    // An empty token means "no target"; an expired one means the target is already gone.
    _hasTarget = !IsEmpty(target);
    _target = std::move(target);
    auto locked = _target.lock();
    // Kept for comparing addresses without a lock. MatchesTargetKey also checks for expiry,
    // because a freed address can be reused.
    _targetKey = locked.get();
}

void Tween::RequireRoot(const char* operation) const {
    if (_nested)
        throw std::logic_error(std::string(operation) +
                               ": a tween inside a sequence is controlled by its sequence");
}

void Tween::RequireNotNested(const char* setting) const {
    if (_nested)
        throw std::logic_error(std::string(setting) +
                               ": a tween inside a sequence takes its timing from the sequence");
}

void Tween::LoseTarget() {
    if (!_nested) DoKill();
}

void Tween::LocateOutside(double x, bool fromLeft, long& loop, double& fraction) const {
    if (_duration <= 0) {
        loop = 0;
        fraction = x > 0 ? 1 : 0;
        return;
    }
    double q = x / _duration;
    const double nearest = std::round(q);
    if (std::abs(q - nearest) * _duration < TIME_EPSILON) q = nearest;
    // With 0.5 s loops, x = 1.0 gives q = 2: from the left loop 1 at fraction 1, from the right
    // loop 2 at fraction 0. At x = 0 the left answer would be -1, hence the clamp below.
    long k = fromLeft ? static_cast<long>(std::ceil(q)) - 1 : static_cast<long>(std::floor(q));
    if (k < 0) k = 0;
    if (_loops >= 0 && k > _loops - 1) k = _loops - 1;
    loop = k;
    fraction = std::clamp(q - static_cast<double>(k), 0.0, 1.0);
}

// Runs OnStartup before the first move, so start values are read after the delay. Restart and
// Rewind leave _started set and so replay from the values captured then.
bool Tween::EnsureStarted() {
    if (_started) return true;
    if (TargetLost()) {
        LoseTarget();
        return false;
    }
    if (!OnStartup()) {
        LoseTarget();
        return false;
    }
    _started = true;
    return true;
}

// MoveTo for the usual frame of a running tween: forwards, started and announced, inside one loop
// and short of the end. Does what MoveTo does there, minus its other cases; false (with nothing
// changed) for any other frame.
// Inline: Update is its one caller, on every frame of every tween.
[[gnu::always_inline]] inline bool Tween::MoveWithinLoop(double dt) {
    if (!_started || !_startFired || _duration <= 0 || !(dt >= 0)) return false;
    const double x0 = _fullPosition;
    const double x1 = x0 + dt;
    if (x1 >= FullDuration() - TIME_EPSILON) return false;
    long k0 = 0;
    double f0 = 0;
    LocateEnd(x0, k0, f0);  // where the last frame ended
    // A frame moves on, so the kept answer is for x0: x1 is located afresh and kept for the next.
    Locate(x1, false, _locatedLoop, _locatedFraction);
    // The kept duration and loop count need no update, as LocateEnd has just matched them to the
    // current ones.
    _locatedX = x1;
    const long k1 = _locatedLoop;
    const double f1 = _locatedFraction;
    if (k0 != k1) return false;
    const uint64_t generation = ++_generation;
    RenderWithinLoop(k1, f0, f1);
    // Still true, because the frame has been rendered; false would make Update move the tween a
    // second time.
    if (!_active || generation != _generation) return true;  // the target went, or a callback took over
    _fullPosition = x1;
    _isComplete = false;
    if (_onUpdate) AfterMove(0, false, false, false, true, generation);
    return true;
}

void Tween::Update(double dt) {
    if (!_active || _nested) return;
    // Comes before the playing check, so a paused tween also ends with its target.
    if (TargetLost()) {
        DoKill();
        return;
    }
    if (!_isPlaying) return;
    // Backwards play skips the delay code below and stops once it is at the start.
    if (_isBackwards) {
        if (_fullPosition <= 0) {
            _isPlaying = false;
            return;
        }
        MoveTo(_fullPosition - dt, true, false);
        return;
    }
    if (_isComplete) {
        _isPlaying = false;
        return;
    }
    if (!_delayComplete) {
        _elapsedDelay += dt;
        if (_elapsedDelay < _delay - TIME_EPSILON) return;
        // With a delay of 0.1, 0.09 elapsed and a frame of 0.02, 0.01 s is left to play.
        dt = std::max(0.0, _elapsedDelay - _delay);  // what the delay leaves over plays now
        _elapsedDelay = _delay;
        _delayComplete = true;
    }
    if (!MoveWithinLoop(dt)) MoveTo(_fullPosition + dt, true, true);
}

void Tween::MoveTo(double target, bool fireCallbacks, bool forwardIntent) {
    if (!_started && !EnsureStarted()) return;
    const uint64_t generation = ++_generation;
    const double full = FullDuration();
    double x1 = std::max(0.0, target);
    // Snapping to the exact end lets the comparisons with full below work without a tolerance.
    if (x1 >= full - TIME_EPSILON) x1 = full;
    const double x0 = _fullPosition;
    const bool wasComplete = _isComplete;
    // When the position does not change, the caller's intent decides the direction.
    const bool forward = x1 > x0 || (x1 == x0 && forwardIntent);

    if (forward && fireCallbacks && !_startFired) {
        _startFired = true;
        Fire(_onStart);
        // The callback may have killed, restarted or moved this tween; going on would overwrite
        // that newer state.
        if (!_active || generation != _generation) return;
        if (!_nested) Fire(_onPlay);
        if (!_active || generation != _generation) return;
    }

    long steps = 0;
    long k0 = 0, k1 = 0;
    double f0 = 0, f1 = 0;
    if (_duration <= 0) {
        Render(0, forwardIntent ? 0 : 1, forwardIntent ? 1 : 0, true, fireCallbacks, forwardIntent);
        if (forwardIntent && !wasComplete) steps = 1;
    } else if (forward) {
        LocateEnd(x0, k0, f0);
        LocateEnd(x1, k1, f1);
        if (k0 >= k1) {
            Render(k1, k0 == k1 ? f0 : f1, f1, true, fireCallbacks, true);
        } else {
            // With 3 loops of 0.5 s, a move from 0.4 to 1.2 renders loop 0 from 0.8 to 1, loop 1
            // whole and loop 2 from 0 to 0.4, and counts 2 steps.
            Render(k0, f0, 1, false, fireCallbacks, true);
            for (long k = k0 + 1; k < k1 && k - k0 <= MAX_RENDERED_LOOPS; ++k) {
                if (!_active || generation != _generation) return;
                Render(k, 0, 1, false, fireCallbacks, true);
            }
            if (!_active || generation != _generation) return;
            Render(k1, 0, f1, true, fireCallbacks, true);
            steps = k1 - k0;
        }
        // The end of the last loop is located inside that loop, so k1 - k0 misses its completion.
        if (x1 >= full && x0 < full) ++steps;
    } else {
        // Located from the left, so leaving a loop end backwards starts in the loop that ends
        // there: with 0.5 s loops, 1.0 is loop 1 at fraction 1. Backward moves count no steps.
        Locate(x0, true, k0, f0);
        LocateEnd(x1, k1, f1);
        if (k0 <= k1) {
            Render(k1, k0 == k1 ? f0 : f1, f1, true, fireCallbacks, false);
        } else {
            Render(k0, f0, 0, false, fireCallbacks, false);
            for (long k = k0 - 1; k > k1 && k0 - k <= MAX_RENDERED_LOOPS; --k) {
                if (!_active || generation != _generation) return;
                Render(k, 1, 0, false, fireCallbacks, false);
            }
            if (!_active || generation != _generation) return;
            Render(k1, 1, f1, true, fireCallbacks, false);
        }
    }
    if (!_active || generation != _generation) return;  // the target went, or a callback took over

    // Stored after rendering, so callbacks fired during Render still see the previous position.
    _fullPosition = x1;
    const bool reachedEnd = _duration <= 0 ? forwardIntent : x1 >= full;
    _isComplete = reachedEnd;
    const bool reachedStart = !forward && x1 <= 0;
    // Most frames of most tweens end mid-loop with nobody listening: nothing more to do then.
    if (steps == 0 && !reachedEnd && !reachedStart && !_onUpdate) return;
    AfterMove(steps, reachedEnd, wasComplete, reachedStart, fireCallbacks, generation);
}

void Tween::AfterMove(long steps, bool reachedEnd, bool wasComplete, bool reachedStart, bool fireCallbacks,
                      uint64_t generation) {
    // Stops the tween before the callbacks run, so a callback that starts it again is not undone.
    if (!_nested && ((reachedEnd && !wasComplete) || (reachedStart && _isBackwards))) _isPlaying = false;
    if (!fireCallbacks) return;
    auto takenOver = [&] { return !_active || generation != _generation; };
    Fire(_onUpdate);
    if (takenOver()) return;
    if (_onStepComplete) {
        for (long i = 0; i < steps; ++i) {
            Fire(_onStepComplete);
            if (takenOver()) return;
        }
    }
    if (reachedEnd && !wasComplete) {
        Fire(_onComplete);
        if (takenOver()) return;
    }
    if (reachedStart && _isBackwards && !_nested) {
        Fire(_onRewind);
        if (takenOver()) return;
    }
    // Reached only by moves that fire callbacks, so a Goto to the end does not auto-kill.
    if (!_nested && _autoKill && _isComplete) DoKill();
}

void Tween::DoKill() {
    if (!_active) return;
    // Cleared first, so a Kill from OnKilled or the kill callback returns at once. The generation
    // change below stops any move still under way.
    _active = false;
    _isPlaying = false;
    ++_generation;
    ++Departures();
    OnKilled();
    Fire(_onKill);
}

void Tween::ResetDelay(bool includeDelay) {
    if (includeDelay) {
        _elapsedDelay = 0;
        _delayComplete = _delay <= 0;
    } else {
        _elapsedDelay = _delay;
        _delayComplete = true;
    }
}

void Tween::Play() {
    if (!_active) return;
    RequireRoot("Play");
    if (_isPlaying) return;
    _isPlaying = true;
    // Before the first forward move nothing fires here; MoveTo then calls onPlay right after
    // onStart.
    if (_startFired) Fire(_onPlay);
}

void Tween::Pause() {
    if (!_active) return;
    RequireRoot("Pause");
    if (!_isPlaying) return;
    _isPlaying = false;
    Fire(_onPause);
}

void Tween::TogglePause() {
    if (IsPlaying())
        Pause();
    else
        Play();
}

void Tween::PlayForward() {
    if (!_active) return;
    RequireRoot("PlayForward");
    _isBackwards = false;
    // Returns early if already playing, so turning a running tween round does not fire onPlay.
    Play();
}

void Tween::PlayBackwards() {
    if (!_active) return;
    RequireRoot("PlayBackwards");
    _isBackwards = true;
    Play();
}

void Tween::Restart(bool includeDelay) {
    if (!_active) return;
    RequireRoot("Restart");
    _isBackwards = false;
    ResetDelay(includeDelay);
    // A tween that has not started has nothing to put back, and moving it would capture start
    // values before its delay.
    if (_started) MoveTo(0, false, false);
    if (!_active) return;
    _isComplete = false;
    // Makes onStart and onPlay fire again on the next forward move with callbacks.
    _startFired = false;
    _isPlaying = true;
}

void Tween::Rewind(bool includeDelay) {
    if (!_active) return;
    RequireRoot("Rewind");
    // Read before MoveTo resets both. _isComplete covers tweens without duration, whose position
    // stays 0.
    const bool moved = _fullPosition > 0 || _isComplete;
    _isPlaying = false;
    _isBackwards = false;
    ResetDelay(includeDelay);
    if (_started) MoveTo(0, false, false);
    if (!_active) return;
    _isComplete = false;
    _startFired = false;
    if (moved) Fire(_onRewind);
}

void Tween::SmoothRewind() {
    if (!_active) return;
    RequireRoot("SmoothRewind");
    if (_fullPosition <= 0) {
        Rewind(true);
        return;
    }
    // Marks the delay as spent, so turning forwards midway does not wait for it again.
    _delayComplete = true;
    _elapsedDelay = _delay;
    _isBackwards = true;
    Play();
}

void Tween::Complete() {
    if (!_active) return;
    RequireRoot("Complete");
    // Endless loops have no end to go to, and a completed tween must not complete twice.
    if (std::isinf(FullDuration()) || _isComplete) return;
    _delayComplete = true;
    _elapsedDelay = _delay;
    _isBackwards = false;
    MoveTo(FullDuration(), true, true);
}

void Tween::Kill(bool complete) {
    if (!_active) return;
    RequireRoot("Kill");
    if (complete) {
        Complete();
        // Completing may already have killed the tween through auto-kill or a callback.
        if (!_active) return;
    }
    DoKill();
}

void Tween::Goto(float position, bool andPlay) {
    if (!_active) return;
    RequireRoot("Goto");
    _delayComplete = true;
    _elapsedDelay = _delay;
    // The last argument matters for a tween without duration or an unchanged position; otherwise
    // the positions decide, so Goto can also move back.
    MoveTo(Seconds(position), false, true);
    if (!_active) return;
    _isPlaying = andPlay && !_isComplete;
}

namespace {
// Defaults() is thread-local, so the registered function resets the settings of the thread it runs
// on.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.TweenDefaults",
                                              [] { Tween::Defaults() = TweenDefaults{}; }};
}  // namespace

}  // namespace platform
