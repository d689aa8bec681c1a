#pragma once
// The end code of a popup or system dialog and the promise that hands it to whoever waits for the
// dialog to close.
#include <optional>

#include "platform/core/MainLoop.h"
#include "platform/core/TaskCompletionSource.h"
#include "vorbel.navigation.runtime/NavigationTypes.h"

namespace VorbelGames::Navigation {

class DialogEndCode {
public:
    void Clear() { _endCode.reset(); }
    void Set(DialogResult code) { _endCode = code; }
    std::optional<DialogResult> Get() const { return _endCode; }

    // The pending promise's task, making the promise when there is none.
    platform::Task<DialogResult> Wait() {
        if (!_promise) _promise.emplace();
        return _promise->GetTask();
    }
    // Settles the pending promise with the code, or Close when none was set; a settled promise keeps
    // its outcome. Then forgets it.
    void Settle() {
        if (!_promise) return;
        auto promise = std::move(*_promise);
        _promise.reset();
        promise.TrySetResult(_endCode.value_or(DialogResult::Close));
    }
    // Drops a still pending promise: its waiters end as cancelled on the next frame, or at once when
    // no loop runs any more (a thread tearing down), so that none is left suspended for good.
    void Abandon() {
        if (_promise && !platform::MainLoop::TryCurrent()) _promise->TrySetCanceled();
        _promise.reset();
    }
    bool HasPromise() const { return _promise.has_value(); }

private:
    std::optional<DialogResult> _endCode;
    std::optional<platform::TaskCompletionSource<DialogResult>> _promise;
};

}  // namespace VorbelGames::Navigation
