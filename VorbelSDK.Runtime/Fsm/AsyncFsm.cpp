#include "VorbelSDK.Runtime/Fsm/AsyncFsm.h"

#include "platform/core/Awaitables.h"

namespace VorbelGames::Fsm {

void AsyncFsm::OnEnable() {
    if (!HasState("Idle")) RegisterState("Idle", [this] { return Idle(); });
    ChangeState("Idle");
    RunLoop();
}

platform::Task<void> AsyncFsm::Idle() {
    auto token = DestroyToken();
    while (IsExecuteState()) co_await platform::NextFrame(token);
}

}  // namespace VorbelGames::Fsm
