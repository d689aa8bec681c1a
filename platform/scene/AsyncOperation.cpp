#include "platform/scene/AsyncOperation.h"

#include "platform/core/Awaitables.h"
#include "platform/core/MainLoop.h"

namespace platform {

namespace {
class ReadyOperation : public AsyncOperation {
public:
    ReadyOperation() { Finish(); }
};
}  // namespace

std::shared_ptr<AsyncOperation> AsyncOperation::Completed() {
    return std::make_shared<ReadyOperation>();
}

void AsyncOperation::Start(MainLoop& loop, std::function<void(AsyncOperation&)> step) {
    std::weak_ptr<AsyncOperation> weak = weak_from_this();
    _tick = loop.Add(FramePhase::Update, [weak, step = std::move(step)] {
        auto self = weak.lock();
        if (self && !self->_done) step(*self);
    });
}

void AsyncOperation::Finish() {
    _progress = 1;
    _done = true;
    _tick.Dispose();
}

Task<void> AsyncOperation::WaitAsync(CancellationToken token) {
    auto self = shared_from_this();
    if (self->_done) co_return;
    // Named first: g++ 12 destroys a capturing temporary twice when a co_await on it ends in an exception.
    auto wait = WaitUntil([self] { return self->_done; }, token);
    co_await wait;
}

}  // namespace platform
