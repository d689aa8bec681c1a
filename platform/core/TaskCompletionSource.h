#pragma once
// A task completed from outside: popups hand back their end codes, services their answers.
// Waiters resume at once when a result is set.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/core/Cancellation.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Task.h"

namespace platform {

template <typename T = void>
class TaskCompletionSource {
    using Value = std::conditional_t<std::is_void_v<T>, Unit, T>;

    struct State {
        std::optional<Value> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
        bool Done() const { return value.has_value() || error != nullptr; }
        void ResumeAll() {
            auto waiters_ = std::move(waiters);
            waiters.clear();
            for (auto h : waiters_) h.resume();
        }
    };

    struct Awaiter {
        std::shared_ptr<State> s;
        bool await_ready() const { return s->Done(); }
        void await_suspend(std::coroutine_handle<> h) { s->waiters.push_back(h); }
        Value await_resume() {
            if (s->error) std::rethrow_exception(s->error);
            return *s->value;
        }
    };

    static Task<T> Await(std::shared_ptr<State> s) {
        if constexpr (std::is_void_v<T>) {
            Awaiter awaiter{s};
            co_await awaiter;
        } else {
            // Kept as two statements: g++ 12 mishandles the awaiter's temporaries in `co_return co_await`.
            Awaiter awaiter{s};
            Value v = co_await awaiter;
            co_return v;
        }
    }

public:
    TaskCompletionSource() : _s(std::make_shared<State>()) {}
    TaskCompletionSource(const TaskCompletionSource&) = delete;
    TaskCompletionSource& operator=(const TaskCompletionSource&) = delete;
    TaskCompletionSource(TaskCompletionSource&&) noexcept = default;
    TaskCompletionSource& operator=(TaskCompletionSource&&) noexcept = default;
    ~TaskCompletionSource() {
        // Waiters of a source that goes away unfinished end as cancelled on the next frame.
        if (!_s || _s->Done() || _s->waiters.empty()) return;
        auto s = _s;
        s->error = std::make_exception_ptr(OperationCanceledException());
        if (auto* loop = MainLoop::TryCurrent())
            loop->GetScheduler().Post([s] { s->ResumeAll(); }, [s] { s->ResumeAll(); });
    }

    // A task that ends when the source does; any number of them may wait.
    Task<T> GetTask() const { return Await(_s); }

    bool IsCompleted() const { return _s->Done(); }

    template <typename U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (_s->Done()) return false;
        _s->value.emplace(std::move(value));
        _s->ResumeAll();
        return true;
    }
    bool TrySetResult() requires(std::is_void_v<T>) {
        if (_s->Done()) return false;
        _s->value.emplace();
        _s->ResumeAll();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (_s->Done()) return false;
        _s->error = std::move(error);
        _s->ResumeAll();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    std::shared_ptr<State> _s;
};

}  // namespace platform
