#pragma once
// One named timer of TimeHelper: its running periodic tick and the listeners of its reports.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"

namespace Helper {

// A callback that keeps its identity through copies, so that the one added can be removed again.
template <typename... A>
class Listener {
public:
    Listener() = default;
    template <typename F>
    requires std::is_invocable_v<F&, A...> &&(!std::is_same_v<std::decay_t<F>, Listener>)Listener(F fn)
        : _fn(std::make_shared<std::function<void(A...)>>(std::move(fn))) {}  // NOLINT: implicit by design

    explicit operator bool() const { return static_cast<bool>(_fn); }
    void operator()(A... args) const {
        if (_fn && *_fn) (*_fn)(args...);
    }
    bool operator==(const Listener& o) const { return _fn == o._fn; }

private:
    std::shared_ptr<std::function<void(A...)>> _fn;
};

using NextListener = Listener<double>;  // seconds left or passed
using CompleteListener = Listener<>;

class TimeCheckEvent {
public:
    void AddNext(const NextListener& l);
    void RemoveNext(const NextListener& l);
    void AddComplete(const CompleteListener& l);
    void RemoveComplete(const CompleteListener& l);
    void RaiseNext(double seconds) const;
    void RaiseComplete() const;
    size_t NextCount() const { return _next.size(); }
    size_t CompleteCount() const { return _complete.size(); }

private:
    std::vector<NextListener> _next;
    std::vector<CompleteListener> _complete;
};

class TimeCheckData {
public:
    platform::Subscription TimeCheckDisposable;
    TimeCheckEvent Event;

    // Missing listeners are skipped.
    void AddEvents(const NextListener& next, const CompleteListener& complete);
    void RemoveEvents(const NextListener& next, const CompleteListener& complete);
    // Stops the timer and raises the completion.
    void Clear();
};

}  // namespace Helper
