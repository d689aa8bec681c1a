#pragma once
// A loading operation that advances over frames on the main loop: progress from 0 to 1, done at the
// end. Scene loads stop at 0.9 until their activation is allowed, as engines do.
#include <functional>
#include <memory>

#include "platform/core/Cancellation.h"
#include "platform/core/Subscription.h"
#include "platform/core/Task.h"

namespace platform {

class MainLoop;

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

    // Ends when the operation is done; a cancelled token ends the wait (not the operation).
    Task<void> WaitAsync(CancellationToken token = {});

    // An operation that is already complete.
    static std::shared_ptr<AsyncOperation> Completed();

    // For producers: steps once per frame on `loop` (its update phase) until Finish().
    void Start(MainLoop& loop, std::function<void(AsyncOperation&)> step);
    void SetProgress(float p) { _progress = p; }
    void Finish();

protected:
    AsyncOperation() = default;

private:
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
    Subscription _tick;
};

}  // namespace platform
