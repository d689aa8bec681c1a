// Awaiting a tween from a task. The wait polls on the scheduler phase, so it resumes on the frame
// after the tween ended and unwinds as cancelled when the loop goes away, like every other wait.
#include "platform/core/Awaitables.h"
#include "platform/tween/TweenCore.h"

namespace platform {
namespace {
Task<void> AwaitTween(TweenPtr tween, CancellationToken token) {
    Subscription killOnCancel = token.Register([tween] {
        if (tween->IsActive() && !tween->IsNested()) tween->Kill();
    });
    // Named, not a temporary of the co_await: g++ 12 destroys a lambda temporary there twice when
    // the wait ends as cancelled.
    auto ended = WaitUntil([tween] { return !tween->IsActive() || tween->IsComplete(); }, token);
    co_await ended;
}
}  // namespace

Task<void> Tween::AwaitCompletion(CancellationToken token) {
    return AwaitTween(shared_from_this(), std::move(token));
}

}  // namespace platform
