/*
 * Keeps the calling thread's handler for task failures nobody observed, tells cancellations from
 * other failures, and joins a list of tasks into one.
 */
#include "platform/core/Task.h"

#include <utility>

#include "platform/core/ThreadServices.h"

namespace platform {
namespace {
TaskRuntime::Handler& HandlerSlot() {
    thread_local TaskRuntime::Handler handler;
    return handler;
}
}  // namespace

TaskRuntime::Handler TaskRuntime::SetUnobservedExceptionHandler(Handler handler) {
    return std::exchange(HandlerSlot(), std::move(handler));
}

void TaskRuntime::ReportUnobserved(std::exception_ptr error) {
    // With no handler set on this thread, the error is dropped.
    if (auto& h = HandlerSlot()) h(error);
}

bool TaskRuntime::IsCancellation(std::exception_ptr error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    // Tasks start eagerly, so awaiting them in turn does not serialise them. Catching inside the
    // loop lets the later tasks end too; the failure kept is the first in list order, not in time.
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Diagnostics, "platform.TaskRuntime",
                                              [] { HandlerSlot() = nullptr; }};
}  // namespace

}  // namespace platform
