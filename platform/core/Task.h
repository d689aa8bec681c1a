#pragma once
// Task<T>: an eagerly started C++20 coroutine resumed on the main loop. Awaiting a task suspends
// until it ends; a task whose owner lets go before it ends keeps running and frees itself at its
// end ("fire and forget"). A failure nobody observes goes to one process-wide hook; cancellations
// are not failures.
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Cancellation.h"

namespace platform {

class TaskRuntime {
public:
    using Handler = std::function<void(std::exception_ptr)>;
    // The hook for failures of tasks nobody awaits. Returns the previous one.
    static Handler SetUnobservedExceptionHandler(Handler handler);
    static void ReportUnobserved(std::exception_ptr error);
    static bool IsCancellation(std::exception_ptr error);
};

template <typename T = void>
class Task;

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> continuation{};
    std::exception_ptr exception{};
    bool detached = false;  // the owning Task let go; the frame frees itself at the end
    bool observed = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <typename Promise>
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) return p.continuation;
        if (p.detached) {
            std::exception_ptr error = p.exception;
            h.destroy();
            if (error && !TaskRuntime::IsCancellation(error)) TaskRuntime::ReportUnobserved(error);
        }
        return std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    template <typename U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : _h(h) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(_h); }
    bool IsCompleted() const { return !_h || _h.done(); }
    bool IsFaulted() const { return _h && _h.done() && _h.promise().exception; }
    bool IsCanceled() const { return IsFaulted() && TaskRuntime::IsCancellation(_h.promise().exception); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }

    // Lets the task run on by itself; a failure then reaches the unobserved hook.
    void Forget() { Release(); }

    // The result of a completed task (rethrows its failure).
    decltype(auto) GetResult() {
        _h.promise().observed = true;
        if (_h.promise().exception) std::rethrow_exception(_h.promise().exception);
        if constexpr (!std::is_void_v<T>) return std::move(*_h.promise().value);
    }

    // Awaiting
    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { _h.promise().continuation = awaiting; }
    decltype(auto) await_resume() {
        if (!_h) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                throw std::logic_error("await of an empty Task");
        }
        return GetResult();
    }

private:
    void Release() {
        if (!_h) return;
        auto h = std::exchange(_h, {});
        if (h.done()) {
            auto& p = h.promise();
            std::exception_ptr error = p.observed ? nullptr : p.exception;
            h.destroy();
            if (error && !TaskRuntime::IsCancellation(error)) TaskRuntime::ReportUnobserved(error);
        } else {
            h.promise().detached = true;
        }
    }
    Handle _h{};
};

namespace detail {
template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

inline Task<void> CompletedTask() {
    co_return;
}

template <typename T>
Task<T> FromResult(T value) {
    co_return value;
}

// Awaits every task (they already run side by side) and then rethrows the first failure, if any.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <typename... Tasks>
Task<void> WhenAll(Tasks... tasks) {
    std::vector<Task<void>> list;
    (list.push_back(std::move(tasks)), ...);
    co_await WhenAll(std::move(list));
}

}  // namespace platform
