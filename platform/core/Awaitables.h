#pragma once
// What a task can wait for on the main loop: a delay on game or real time, the next frame, a
// condition. Each takes a cancellation token; a cancelled wait resumes on the next frame and throws
// OperationCanceledException, so nothing after it runs.
#include <coroutine>
#include <functional>
#include <memory>

#include "platform/core/Cancellation.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Task.h"

namespace platform {

namespace detail {

// Shared between the scheduler entry, the token registration and the awaiter, so whichever comes
// first wins and the others find nothing to do.
struct WaitState {
    std::coroutine_handle<> handle;
    bool finished = false;
    bool cancelled = false;
    TimerId timer = 0;
    Subscription tokenRegistration;
};

class WaitAwaiterBase {
public:
    explicit WaitAwaiterBase(CancellationToken token) : _token(std::move(token)) {}
    void await_resume() {
        if (_cancelled || (_state && _state->cancelled)) throw OperationCanceledException();
    }

protected:
    // Suspends via `enqueue`, which must register the resume with the scheduler and return its id.
    template <typename Enqueue>
    void Suspend(std::coroutine_handle<> h, Enqueue enqueue) {
        _state = std::make_shared<WaitState>();
        _state->handle = h;
        std::weak_ptr<WaitState> weak = _state;
        auto resume = [weak] {
            auto s = weak.lock();
            if (!s || s->finished) return;
            s->finished = true;
            s->tokenRegistration.Dispose();
            s->handle.resume();
        };
        auto abandon = [weak] {
            auto s = weak.lock();
            if (!s || s->finished) return;
            s->cancelled = true;
            s->finished = true;
            s->tokenRegistration.Dispose();
            s->handle.resume();
        };
        Scheduler& sched = MainLoop::Current().GetScheduler();
        _state->timer = enqueue(sched, resume, abandon);
        if (_token.CanBeCanceled()) {
            _state->tokenRegistration = _token.Register([weak, &sched, abandon] {
                auto s = weak.lock();
                if (!s || s->finished) return;
                sched.Cancel(s->timer);
                // Resume on the next frame, never inside Cancel(): the canceller is mid-work.
                s->timer = sched.Post(abandon, abandon);
            });
        }
    }
    CancellationToken _token;
    std::shared_ptr<WaitState> _state;
    bool _cancelled = false;
};

}  // namespace detail

class DelayAwaiter : public detail::WaitAwaiterBase {
public:
    DelayAwaiter(double seconds, TimeKind kind, CancellationToken token)
        : WaitAwaiterBase(std::move(token)), _seconds(seconds), _kind(kind) {}
    bool await_ready() {
        _cancelled = _token.IsCancellationRequested();
        return _cancelled;
    }
    void await_suspend(std::coroutine_handle<> h) {
        Suspend(h, [this](Scheduler& s, auto resume, auto abandon) {
            return s.Delay(_seconds, _kind, resume, abandon);
        });
    }

private:
    double _seconds;
    TimeKind _kind;
};

class NextFrameAwaiter : public detail::WaitAwaiterBase {
public:
    explicit NextFrameAwaiter(CancellationToken token) : WaitAwaiterBase(std::move(token)) {}
    bool await_ready() {
        _cancelled = _token.IsCancellationRequested();
        return _cancelled;
    }
    void await_suspend(std::coroutine_handle<> h) {
        Suspend(h, [](Scheduler& s, auto resume, auto abandon) { return s.Post(resume, abandon); });
    }
};

class WaitUntilAwaiter : public detail::WaitAwaiterBase {
public:
    WaitUntilAwaiter(std::function<bool()> done, CancellationToken token)
        : WaitAwaiterBase(std::move(token)), _done(std::move(done)) {}
    bool await_ready() {
        _cancelled = _token.IsCancellationRequested();
        return _cancelled || _done();
    }
    void await_suspend(std::coroutine_handle<> h) {
        Suspend(h, [this](Scheduler& s, auto resume, auto abandon) {
            return s.WaitUntil(_done, resume, abandon);
        });
    }

private:
    std::function<bool()> _done;
};

// co_await Delay(0.4) — game time; DelayRealtime ignores the time scale.
inline DelayAwaiter Delay(double seconds, CancellationToken token = {}) {
    return DelayAwaiter(seconds, TimeKind::Game, std::move(token));
}
inline DelayAwaiter DelayRealtime(double seconds, CancellationToken token = {}) {
    return DelayAwaiter(seconds, TimeKind::Real, std::move(token));
}
inline DelayAwaiter Delay(double seconds, TimeKind kind, CancellationToken token = {}) {
    return DelayAwaiter(seconds, kind, std::move(token));
}
inline NextFrameAwaiter NextFrame(CancellationToken token = {}) {
    return NextFrameAwaiter(std::move(token));
}
inline WaitUntilAwaiter WaitUntil(std::function<bool()> done, CancellationToken token = {}) {
    return WaitUntilAwaiter(std::move(done), std::move(token));
}
inline WaitUntilAwaiter WaitWhile(std::function<bool()> busy, CancellationToken token = {}) {
    return WaitUntilAwaiter([busy = std::move(busy)] { return !busy(); }, std::move(token));
}

}  // namespace platform
