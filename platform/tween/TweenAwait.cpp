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
    co_await WaitUntil([tween] { return !tween->IsActive() || tween->IsComplete(); }, token);
}
}  // namespace

Task<void> Tween::AwaitCompletion(CancellationToken token) { return AwaitTween(shared_from_this(), std::move(token)); }

}  // namespace platform
