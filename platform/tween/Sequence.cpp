/*
 * Builds a timeline of tweens and callbacks and plays it by moving its elements to a position.
 * Building calls place elements in a list sorted by start time and extend the duration, and they
 * are refused once the sequence has started or been killed. Render turns loop fractions into inner
 * positions, and MoveElements carries the elements from one position to the next, forwards or
 * backwards. User callbacks may kill or take over the sequence in mid-move, so the walk checks for
 * that after each step that can run one.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tween/TweenManager.h"

namespace platform {
namespace {
// Frame deltas summed in doubles land a hair before an element's place; this close counts as there.
constexpr double PLACE_EPSILON = 1e-7;
}  // namespace

// Linear replaces the OutQuad default of EaseSettings, so that the timeline does not bend the
// elements' own easing.
Sequence::Sequence() {
    _ease.ease = Ease::Linear;
    const auto& defaults = Defaults();
    _autoKill = defaults.autoKill;
    _isPlaying = defaults.autoPlay;
}

std::shared_ptr<Sequence> Tween::NewSequence() {
    auto& manager = TweenManager::Current();
    std::shared_ptr<Sequence> s(new Sequence());
    manager.Add(s);
    return s;
}

// A sequence of nothing but a gap and a callback at its end. A delay of zero or less puts the
// callback at position 0.
TweenPtr Tween::DelayedCall(float delay, TweenCallback fn, bool ignoreTimeScale) {
    return NewSequence()->AppendInterval(delay)->AppendCallback(std::move(fn))->SetUpdate(ignoreTimeScale);
}

void Sequence::RequireOpen(const char* operation) const {
    if (!_active) throw std::logic_error(std::string(operation) + ": the sequence has been killed");
    if (_started) throw std::logic_error(std::string(operation) + ": the sequence has already started");
}

// upper_bound places an item after those with the same start, so ties run in the order they were
// added. With starts 0, 1 and 2, a new item at 1 goes to index 2.
void Sequence::AddItem(Item item) {
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](double start, const Item& i) { return start < i.start; });
    _duration = std::max(_duration, item.start + item.length);
    _items.insert(at, std::move(item));
}

Sequence::Ptr Sequence::Insert(float atPosition, const TweenPtr& tween) {
    return InsertAt(atPosition > 0 ? Seconds(atPosition) : 0.0, tween);
}

Sequence::Ptr Sequence::InsertAt(double position, const TweenPtr& tween) {
    RequireOpen("Insert");
    if (!tween) throw std::invalid_argument("Insert: no tween");
    if (tween.get() == this) throw std::logic_error("Insert: a sequence cannot contain itself");
    if (tween->_nested) throw std::logic_error("Insert: the tween is already inside a sequence");
    if (!tween->_active) throw std::logic_error("Insert: the tween has been killed");
    if (tween->_started) throw std::logic_error("Insert: the tween has already started");
    // An endless tween has no finite length to reserve on the timeline; one of zero duration is
    // let through.
    if (tween->_loops < 0 && tween->_duration > 0)
        throw std::logic_error("Insert: a tween with infinite loops cannot be nested");
    Item item;
    // The tween's delay becomes part of its place: position 2 with delay 0.5 starts at 2.5. It is
    // read here, before being cleared below, so that it is not waited for twice.
    item.start = position + tween->_delay;
    item.length = tween->FullDuration();
    tween->_nested = true;
    ++Departures();
    tween->_isPlaying = false;
    tween->_delay = 0;
    tween->_elapsedDelay = 0;
    tween->_delayComplete = true;
    item.tween = tween;
    // Holds the requested position without the delay, so a tween joined to the one above starts at
    // 2, not 2.5. Callbacks do not change it, so Join after AppendCallback still pairs with the
    // last tween.
    _lastInsertStart = position;
    AddItem(std::move(item));
    return Me();
}

Sequence::Ptr Sequence::Append(const TweenPtr& tween) {
    return InsertAt(_duration, tween);
}

Sequence::Ptr Sequence::Join(const TweenPtr& tween) {
    return InsertAt(_lastInsertStart, tween);
}

Sequence::Ptr Sequence::AppendInterval(float seconds) {
    RequireOpen("AppendInterval");
    // Adds no item; the longer duration alone makes the next Append start after the gap.
    _duration += seconds > 0 ? Seconds(seconds) : 0.0;
    return Me();
}

Sequence::Ptr Sequence::PrependInterval(float seconds) {
    RequireOpen("PrependInterval");
    const double shift = seconds > 0 ? Seconds(seconds) : 0.0;
    // Shifting every start by the same amount keeps the list sorted.
    for (auto& i : _items) i.start += shift;
    _lastInsertStart += shift;
    _duration += shift;
    return Me();
}

Sequence::Ptr Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    return InsertCallbackAt(atPosition > 0 ? Seconds(atPosition) : 0.0, std::move(callback));
}

Sequence::Ptr Sequence::InsertCallbackAt(double position, TweenCallback callback) {
    RequireOpen("InsertCallback");
    Item item;
    item.callback = std::move(callback);
    item.start = position;
    AddItem(std::move(item));
    return Me();
}

Sequence::Ptr Sequence::AppendCallback(TweenCallback callback) {
    return InsertCallbackAt(_duration, std::move(callback));
}

void Sequence::OnKilled() {
    for (auto& i : _items)
        if (i.tween) i.tween->DoKill();
}

// Odd Yoyo loops run mirrored, with the fraction flipped before easing: duration 4, loop 1,
// fraction 0.25 gives 0.75 and, with linear ease, position 3.
double Sequence::InnerPosition(long loop, double fraction) const {
    const bool backwardsLoop = _loopType == LoopType::Yoyo && loop % 2 == 1;
    const double f = backwardsLoop ? 1 - fraction : fraction;
    return _duration * Easing::Evaluate(_ease, f);
}

void Sequence::Render(long loop, double from, double to, bool, bool fireCallbacks, bool forward) {
    if (TargetLost()) {
        LoseTarget();
        return;
    }
    const double a = InnerPosition(loop, from);
    const double b = InnerPosition(loop, to);
    const bool yoyoBack = _loopType == LoopType::Yoyo && loop % 2 == 1;
    // A jump (a restarted loop, a rewind) moves the elements silently to where playback resumes.
    if (a != _inner && !MoveElements(_inner, a, false, a > _inner)) return;
    // When the positions are equal, direction comes from the playback direction, reversed on a
    // mirrored Yoyo loop.
    MoveElements(a, b, fireCallbacks, a < b || (a == b && forward != yoyoBack));
}

bool Sequence::MoveElements(double a, double b, bool fireCallbacks, bool forward) {
    // A callback may kill the sequence or change its generation. Either makes this walk stale, so
    // it stops and tells Render not to go on.
    const uint64_t generation = _generation;
    auto takenOver = [&] { return !_active || generation != _generation; };
    // Stored before any callback runs, so a position set by a callback is not overwritten
    // afterwards.
    _inner = b;
    if (forward) {
        for (size_t n = 0; n < _items.size(); ++n) {
            Item& i = _items[n];
            // The list is sorted, so nothing further on is due either. With b at 0.99999995, an
            // item at 1 counts as reached.
            if (i.start > b + PLACE_EPSILON) break;
            if (!i.tween) {
                if (i.passed) continue;
                // Marked even when callbacks are muted, so one skipped by a silent jump does not
                // fire later in the same pass. Marking before the call also guards against firing
                // twice.
                i.passed = true;
                if (fireCallbacks && i.callback) i.callback();
                if (takenOver()) return false;
                continue;
            }
            Tween& t = *i.tween;
            const double local = std::clamp(b - i.start, 0.0, i.length);
            // A tween already in place is skipped, unless it stands at its end without being
            // complete; that one still needs the move to finish.
            if (t._started && local == t._fullPosition && (local < i.length || t._isComplete)) continue;
            t.MoveTo(local, fireCallbacks, true);
            if (takenOver()) return false;
        }
    } else {
        // Last to first, so that where tweens write the same value, the earliest one has the final
        // say when rewinding.
        for (size_t n = _items.size(); n-- > 0;) {
            Item& i = _items[n];
            if (!i.tween) {
                // Moving backwards fires no sequence callbacks; it only re-arms those at or after
                // the new position for the next forward pass.
                if (i.start >= b - PLACE_EPSILON) i.passed = false;
                continue;
            }
            Tween& t = *i.tween;
            if (!t._started) continue;
            const double local = std::clamp(b - i.start, 0.0, i.length);
            // A completed tween at 0, as one of zero length can be, is still moved so that the
            // rewind reaches it.
            if (local == t._fullPosition && !(local == 0 && t._isComplete)) continue;
            t.MoveTo(local, fireCallbacks, false);
            if (takenOver()) return false;
        }
    }
    (void)a;
    return true;
}

}  // namespace platform
