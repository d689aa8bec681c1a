/*
 * Runs coroutine tasks on a headless loop and checks how they start, resume, fail and end. A call
 * runs the body at once up to its first wait, and stepping the loop then resumes it. Results and
 * exceptions go to the awaiter; a failure with no awaiter goes to a hook, while cancellation
 * counts as a normal end and stays out of it. Tasks still suspended when the loop is destroyed are
 * unwound as cancelled.
 */
#include "platform/core/Awaitables.h"
#include "platform/core/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {
// Collects the messages of unobserved failures while it lives. The handler keeps a pointer to this
// object, so it must stay in place until the destructor restores the previous handler.
struct HookGuard {
    std::vector<std::string> failures;
    TaskRuntime::Handler previous;
    HookGuard() {
        previous = TaskRuntime::SetUnobservedExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                failures.emplace_back(ex.what());
            }
        });
    }
    ~HookGuard() { TaskRuntime::SetUnobservedExceptionHandler(previous); }
};

Task<int> AddLater(double seconds, int a, int b) {
    co_await Delay(seconds);
    co_return a + b;
}
}  // namespace

TEST(Task, RunsEagerlyAndResumesOnTheMainLoop) {
    HeadlessLoop h;
    std::vector<std::string> log;
    // The captures live in the lambda object, not in the coroutine, so body must outlive the task
    // it starts.
    auto body = [&]() -> Task<int> {
        log.push_back("start");
        int v = co_await AddLater(0.1, 2, 3);
        log.push_back("after delay");
        co_await NextFrame();
        log.push_back("after frame");
        co_return v * 10;
    };
    Task<int> t = body();
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_TRUE(h.RunUntil([&] { return t.IsCompleted(); }, 100));
    // (2 + 3) * 10, returned after both waits.
    EXPECT_EQ(t.GetResult(), 50);
    EXPECT_EQ(log.size(), 3u);
}

TEST(Task, ACancelledWaitEndsAsCancelledAndRunsNothingAfter) {
    HeadlessLoop h;
    CancellationTokenSource cts;
    bool after = false;
    auto body = [&](CancellationToken token) -> Task<void> {
        co_await Delay(5.0, token);
        after = true;
    };
    Task<void> t = body(cts.Token());
    h.Step(10);
    cts.Cancel();
    EXPECT_FALSE(t.IsCompleted());  // resumes on the next frame, not inside Cancel()
    h.Step(1);
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_THROW(t.GetResult(), OperationCanceledException);
    // Ten more seconds go well past the original 5 s delay, so a wait that was still alive would
    // show.
    h.Step(600);
    EXPECT_FALSE(after);
}

TEST(Task, AnUnawaitedFailureReachesTheHookOnceAndCancellationNever) {
    // Declared before the loop and so destroyed after it, which keeps the hook in place while the
    // loop shuts down.
    HookGuard hook;
    HeadlessLoop h;
    auto failing = []() -> Task<void> {
        co_await Delay(0.05);
        throw std::runtime_error("boom");
    };
    failing().Forget();
    {
        Task<void> dropped = failing();  // let go of without awaiting: same as Forget
    }
    CancellationTokenSource cts;
    auto cancelled = [](CancellationToken t) -> Task<void> { co_await Delay(1, t); };
    cancelled(cts.Token()).Forget();
    cts.Cancel();
    // Half a second covers the 0.05 s delay of both failing tasks. The cancelled one adds no
    // entry.
    h.Step(30);
    EXPECT_EQ(hook.failures, (std::vector<std::string>{"boom", "boom"}));

    // An awaited failure is observed by the awaiter, not the hook.
    hook.failures.clear();
    auto outer = [&]() -> Task<void> {
        try {
            co_await failing();
        } catch (const std::runtime_error&) {
        }
    };
    Task<void> o = outer();
    h.Step(30);
    EXPECT_TRUE(o.IsCompletedSuccessfully());
    EXPECT_TRUE(hook.failures.empty());
}

TEST(Task, WhenAllWaitsForEveryTaskAndRethrowsTheFirstFailure) {
    HeadlessLoop h;
    std::vector<int> done;
    auto after = [&](double s, int id) -> Task<void> {
        co_await Delay(s);
        done.push_back(id);
    };
    Task<void> all = WhenAll(after(0.3, 1), after(0.1, 2), after(0.2, 3));
    h.RunUntil([&] { return all.IsCompleted(); }, 100);
    // Tasks finish by their delays, not by their order in the call.
    EXPECT_EQ(done, (std::vector<int>{2, 3, 1}));

    auto fail = []() -> Task<void> {
        co_await Delay(0.1);
        throw std::runtime_error("first");
    };
    // The failure comes at 0.1 s, but the combined task waits for the other at 0.2 s, so 4 is
    // recorded before the exception is rethrown.
    Task<void> mixed = WhenAll(fail(), after(0.2, 4));
    h.RunUntil([&] { return mixed.IsCompleted(); }, 100);
    EXPECT_THROW(mixed.GetResult(), std::runtime_error);
    EXPECT_EQ(done.back(), 4);
}

TEST(Task, CompletionSourceResumesEveryWaiterWithItsResult) {
    HeadlessLoop h;
    TaskCompletionSource<int> tcs;
    std::vector<int> got;
    auto wait = [&]() -> Task<void> { got.push_back(co_await tcs.GetTask()); };
    Task<void> a = wait(), b = wait();
    h.Step(5);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(tcs.TrySetResult(7));
    EXPECT_FALSE(tcs.TrySetResult(8));
    // No step is needed here: setting the result resumes both waiters inside the call. The refused
    // 8 changes nothing.
    EXPECT_EQ(got, (std::vector<int>{7, 7}));
    EXPECT_TRUE(a.IsCompletedSuccessfully() && b.IsCompletedSuccessfully());
}

TEST(Task, WaitUntilAndRealTimeDelayIgnoreTheTimeScale) {
    HeadlessLoop h;
    bool flag = false;
    auto body = [&]() -> Task<void> {
        co_await DelayRealtime(1.0);
        co_await WaitUntil([&] { return flag; });
    };
    Time::SetTimeScale(0.00001);
    Task<void> t = body();
    // Sixty-one frames pass the one second of real time, although game time hardly moves. The task
    // now waits on the flag, which is polled once a frame.
    h.Step(61);
    EXPECT_FALSE(t.IsCompleted());
    flag = true;
    h.Step(1);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST(Task, SuspendedTasksUnwindAsCancelledWhenTheLoopEnds) {
    HookGuard hook;
    int unwound = 0;
    {
        HeadlessLoop h;
        auto body = [&]() -> Task<void> {
            // Counts the unwinding of the coroutine's locals. It refers to unwound itself rather
            // than to the lambda, so it stays valid although body is destroyed before the loop.
            struct Guard {
                int& n;
                ~Guard() { ++n; }
            } g{unwound};
            co_await Delay(1000);
        };
        body().Forget();
        // This source is never completed, so its waiter can only end through teardown, and that
        // must not reach the hook as a failure.
        TaskCompletionSource<void> never;
        auto waiter = [&](Task<void> inner) -> Task<void> { co_await inner; };
        waiter(never.GetTask()).Forget();
        h.Step(2);
    }
    EXPECT_EQ(unwound, 1);
    EXPECT_TRUE(hook.failures.empty());
}
