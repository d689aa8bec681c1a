#pragma once
// A component whose states are tasks, registered by name. Enabling the component starts the
// machine in "Idle" (the built-in Idle unless the derived class registered its own); disabling it
// ends the running state's turn and stops the machine. Enter and exit are always logged (Verbose,
// category "AsyncFsm" unless renamed).
#include "VorbelSDK.Runtime/Fsm/TaskFsmCore.h"

namespace VorbelGames::Fsm {

class AsyncFsm : public detail::TaskFsmCore {
public:
    void OnEnable() override;
    void OnDisable() override {
        _isExecuteState = false;
        _isRunning = false;
    }

protected:
    AsyncFsm() : TaskFsmCore("AsyncFsm") {}
    // Waits frame by frame while IsExecuteState holds.
    virtual platform::Task<void> Idle();
    bool LogsEnterExit() const override { return true; }
};

}  // namespace VorbelGames::Fsm
