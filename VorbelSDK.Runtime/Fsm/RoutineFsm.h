#pragma once
// A component whose behaviour is a sequence of routines (Task<void> coroutines), one per state,
// registered by name. StartFsm requests the first state and runs the machine; disabling the
// component stops it once the running state has ended. Enter and exit are logged (Verbose, category
// "RoutineFsm" unless renamed) while IsLog is set.
#include "VorbelSDK.Runtime/Fsm/TaskFsmCore.h"

namespace VorbelGames::Fsm {

class RoutineFsm : public detail::TaskFsmCore {
public:
    bool IsLog = true;

    // Requests `initState` and runs the machine. A loop still running (its state not yet ended)
    // goes on with `initState` next instead of a second loop starting beside it.
    void StartFsm(const std::string& initState) {
        ChangeState(initState);
        RunLoop();
    }
    void OnDisable() override { _isRunning = false; }

protected:
    RoutineFsm() : TaskFsmCore("RoutineFsm") {}
    bool LogsEnterExit() const override { return IsLog; }
};

}  // namespace VorbelGames::Fsm
