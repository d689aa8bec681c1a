#pragma once
// Cancellation sources and tokens. Cancelling runs the registered callbacks at once, in order of
// registration; awaiters use them to end their waits as cancelled on the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Subscription.h"

namespace platform {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {
struct CancelState {
    bool cancelled = false;
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    std::vector<Subscription> links;  // registrations on parent tokens of a linked source

    void Cancel() {
        if (cancelled) return;
        cancelled = true;
        auto cbs = std::move(callbacks);
        callbacks.clear();
        for (auto& [id, fn] : cbs) fn();
    }
};
}  // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;  // never cancelled
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs fn when cancelled (at once if already cancelled). Disposing the result unregisters.
    Subscription Register(std::function<void()> fn) const {
        if (!_state) return {};
        if (_state->cancelled) {
            fn();
            return {};
        }
        uint64_t id = _state->nextId++;
        _state->callbacks.emplace_back(id, std::move(fn));
        std::weak_ptr<detail::CancelState> weak = _state;
        return Subscription([weak, id] {
            if (auto s = weak.lock())
                std::erase_if(s->callbacks, [id](const auto& e) { return e.first == id; });
        });
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : _state(std::move(s)) {}
    std::shared_ptr<detail::CancelState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<detail::CancelState>()) {}

    // A source that is cancelled as soon as any of the given tokens is.
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens) {
        CancellationTokenSource src;
        std::weak_ptr<detail::CancelState> weak = src._state;
        for (const auto& t : tokens) {
            src._state->links.push_back(t.Register([weak] {
                if (auto s = weak.lock()) s->Cancel();
            }));
        }
        return src;
    }

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled; }
    void Cancel() {
        auto keep = _state;  // a callback may drop the last owner of this source
        keep->Cancel();
    }

private:
    std::shared_ptr<detail::CancelState> _state;
};

}  // namespace platform
