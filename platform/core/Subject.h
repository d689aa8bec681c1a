/*
 * Pushes values from a subject to its subscribers and lets operators filter, map or cut the stream
 * on the way. An Observable is only a shared subscribe function; an operator wraps its source in a
 * new one, so nothing runs until Subscribe, and counters or flags are made afresh for each
 * subscription. Values then flow down through the operators' lambdas, while the Subscription
 * handed back up is what ends the flow. Nothing here locks, so a subject and its subscribers must
 * stay on one thread.
 */
#pragma once
// Reactive streams: observers, type-erased observables with the operators the game uses, and
// subjects that push values to their subscribers.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Subscription.h"

namespace platform {

// Carries no data, for streams where only the event counts. Two Units are equal, so
// DistinctUntilChanged lets just the first one through.
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <typename T>
struct Observer {
    // Called without a check, so it must hold a function.
    std::function<void(const T&)> onNext;
    // May be empty; callers test it first.
    std::function<void()> onCompleted;
};

template <typename T>
class Observable {
public:
    using SubscribeFn = std::function<Subscription(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFn fn) : _subscribe(std::make_shared<SubscribeFn>(std::move(fn))) {}

    Subscription Subscribe(std::function<void(const T&)> onNext,
                           std::function<void()> onCompleted = {}) const {
        // A default-made Observable has no source: the caller gets an empty Subscription and
        // onCompleted is not called.
        if (!_subscribe) return {};
        return (*_subscribe)(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }
    bool IsValid() const { return static_cast<bool>(_subscribe); }

    Observable<T> Where(std::function<bool(const T&)> pred) const {
        // A copy shares the subscribe function, so the source chain outlives the temporary
        // Observable it was built from.
        auto src = *this;
        return Observable<T>([src, pred](Observer<T> o) {
            return src.Subscribe(
                [o, pred](const T& v) {
                    if (pred(v)) o.onNext(v);
                },
                [o] {
                    if (o.onCompleted) o.onCompleted();
                });
        });
    }

    template <typename F>
    auto Select(F f) const -> Observable<std::decay_t<decltype(f(std::declval<const T&>()))>> {
        using U = std::decay_t<decltype(f(std::declval<const T&>()))>;
        // The decayed result type makes a stream of values even when f returns a reference.
        auto src = *this;
        return Observable<U>([src, f](Observer<U> o) {
            return src.Subscribe([o, f](const T& v) { o.onNext(f(v)); },
                                 [o] {
                                     if (o.onCompleted) o.onCompleted();
                                 });
        });
    }

    Observable<Unit> AsUnitObservable() const {
        return Select([](const T&) { return Unit{}; });
    }

    // Passes the first `count` items, then completes and lets go of the source.
    Observable<T> Take(int count) const {
        auto src = *this;
        return Observable<T>([src, count](Observer<T> o) {
            auto state = std::make_shared<TakeState>();
            state->left = count;
            // Nothing to pass: completes at once without subscribing to the source.
            if (count <= 0) {
                if (o.onCompleted) o.onCompleted();
                return Subscription();
            }
            // The state owns the upstream subscription, so the handlers hold it weakly; strong
            // pointers could form a cycle through the source. The returned Subscription is the
            // owner.
            std::weak_ptr<TakeState> weak = state;
            state->upstream = src.Subscribe(
                [o, weak](const T& v) {
                    auto s = weak.lock();
                    if (!s || s->left <= 0) return;
                    // Counted before the call: with Take(1), left is already 0 while onNext runs,
                    // so a value emitted from inside it is dropped by the check above.
                    --s->left;
                    o.onNext(v);
                    if (s->left == 0) {
                        if (o.onCompleted) o.onCompleted();
                        s->upstream.Dispose();
                    }
                },
                [o, weak] {
                    if (auto s = weak.lock(); s && s->left > 0) {
                        // Marks the stream as finished, so later values or a second completion are
                        // ignored.
                        s->left = 0;
                        if (o.onCompleted) o.onCompleted();
                    }
                });
            return Subscription([state] { state->upstream.Dispose(); });
        });
    }

    Observable<T> First() const { return Take(1); }

    Observable<T> Skip(int count) const {
        auto src = *this;
        return Observable<T>([src, count](Observer<T> o) {
            // Shared because copies of the handler must count together. Skip(2) on a, b, c passes
            // only c.
            auto left = std::make_shared<int>(count);
            return src.Subscribe(
                [o, left](const T& v) {
                    if (*left > 0) {
                        --*left;
                        return;
                    }
                    o.onNext(v);
                },
                [o] {
                    if (o.onCompleted) o.onCompleted();
                });
        });
    }

    Observable<T> DistinctUntilChanged() const {
        auto src = *this;
        return Observable<T>([src](Observer<T> o) {
            // Empty until the first value, which therefore passes. 1, 1, 2, 1 comes out as 1, 2,
            // 1, since only the latest value is remembered.
            auto last = std::make_shared<std::optional<T>>();
            return src.Subscribe(
                [o, last](const T& v) {
                    if (*last && **last == v) return;
                    *last = v;
                    o.onNext(v);
                },
                [o] {
                    if (o.onCompleted) o.onCompleted();
                });
        });
    }

    // Passes items until `other` emits its first item; then completes.
    template <typename U>
    Observable<T> TakeUntil(Observable<U> other) const {
        auto src = *this;
        return Observable<T>([src, other](Observer<T> o) {
            auto state = std::make_shared<UntilState>();
            std::weak_ptr<UntilState> weak = state;
            // Subscribed before the source, so if `other` emits during this call, done is already
            // set and the source is not touched.
            state->stop = other.Subscribe([o, weak](const U&) {
                auto s = weak.lock();
                if (!s || s->done) return;
                s->done = true;
                if (o.onCompleted) o.onCompleted();
                s->upstream.Dispose();
                s->stop.Release();
            });
            if (state->done) return Subscription();
            state->upstream = src.Subscribe(
                [o, weak](const T& v) {
                    if (auto s = weak.lock(); s && !s->done) o.onNext(v);
                },
                [o, weak] {
                    if (auto s = weak.lock(); s && !s->done) {
                        // Keeps a later item from `other` from completing the observer a second
                        // time.
                        s->done = true;
                        if (o.onCompleted) o.onCompleted();
                    }
                });
            return Subscription([state] {
                // Set first, so that nothing passes while the two subscriptions are being
                // disposed.
                state->done = true;
                state->upstream.Dispose();
                state->stop.Dispose();
            });
        });
    }

private:
    struct TakeState {
        // Items still to pass; 0 also means finished.
        int left = 0;
        Subscription upstream;
    };
    struct UntilState {
        bool done = false;
        Subscription upstream, stop;
    };
    std::shared_ptr<SubscribeFn> _subscribe;
};

// Pushes values to its subscribers in order of subscription. Subscribers added during an emission
// first see the next one; a completed or disposed subject takes no more values or subscribers.
template <typename T>
class Subject {
public:
    Subject() : _state(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    // A moved-from subject has a null state, which the methods test for before use.
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;

    void OnNext(const T& value) {
        if (!_state || _state->stopped) return;
        auto observers = _state->observers;  // snapshot: subscribers may come and go meanwhile
        for (auto& e : observers)
            if (e->alive) e->observer.onNext(value);
    }
    void OnCompleted() {
        if (!_state || _state->stopped) return;
        // Set before the callbacks, so that a handler calling OnNext, OnCompleted or Subscribe on
        // this subject has no effect.
        _state->stopped = true;
        // Taken out of the state, so the loop does not walk a list that a handler's dispose could
        // change.
        auto observers = std::move(_state->observers);
        _state->observers.clear();
        for (auto& e : observers)
            if (e->alive && e->observer.onCompleted) e->observer.onCompleted();
    }
    // Ends the subject without completing its subscribers.
    void Dispose() {
        if (!_state) return;
        _state->stopped = true;
        _state->observers.clear();
    }
    bool IsDisposed() const { return !_state || _state->stopped; }
    bool HasObservers() const { return _state && !_state->observers.empty(); }

    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) {
        return SubscribeObserver(_state, Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    Observable<T> AsObservable() const {
        // Held weakly, so a stored Observable does not keep the subject alive. Subscribing after
        // the subject is gone completes at once.
        std::weak_ptr<State> weak = _state;
        return Observable<T>([weak](Observer<T> o) {
            auto s = weak.lock();
            if (!s) {
                if (o.onCompleted) o.onCompleted();
                return Subscription();
            }
            return SubscribeObserver(s, std::move(o));
        });
    }

private:
    struct Entry {
        Observer<T> observer;
        // Shared with the snapshot in OnNext: if one handler disposes a later subscriber, that one
        // is skipped in the same emission although the copied list still holds it.
        bool alive = true;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> observers;
        bool stopped = false;
    };
    static Subscription SubscribeObserver(const std::shared_ptr<State>& s, Observer<T> o) {
        // A stopped subject that still exists gives an empty Subscription and does not call
        // onCompleted.
        if (!s || s->stopped) return {};
        auto entry = std::make_shared<Entry>(Entry{std::move(o), true});
        s->observers.push_back(entry);
        std::weak_ptr<State> weak = s;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weak, weakEntry] {
            auto e = weakEntry.lock();
            if (!e) return;
            e->alive = false;
            // Compares pointers, so it removes this very entry and no other. Once the subject is
            // gone there is no list left to edit.
            if (auto st = weak.lock()) std::erase(st->observers, e);
        });
    }
    std::shared_ptr<State> _state;
};

}  // namespace platform
