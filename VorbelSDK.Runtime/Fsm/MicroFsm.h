#pragma once
// A small machine a component owns: each state is a routine factory; changing state stops the
// running routine (by cancelling its token) and starts the new one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "VorbelSDK.Runtime/Fsm/StateTable.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

namespace VorbelGames::Fsm {

class MicroFsm {
public:
    // The token is cancelled when the routine is stopped; its waits should take it.
    using Routine = std::function<platform::Task<void>(platform::CancellationToken)>;

    MicroFsm() = default;
    ~MicroFsm() { Stop(); }
    MicroFsm(const MicroFsm&) = delete;
    MicroFsm& operator=(const MicroFsm&) = delete;

    std::string CurrentStateName;

    // Adds the state unless the name is already registered.
    void RegisterState(std::string name, Routine factory) {
        _states.Add(std::move(name), std::move(factory));
    }
    // Logs "change " + name, stops the running routine and starts the state's; an unknown name
    // throws std::out_of_range (after the name has been recorded and the routine stopped).
    void ChangeState(const std::string& name);
    void Stop();
    bool IsCurrentState(std::string_view name) const {
        return !CurrentStateName.empty() && CurrentStateName == name;
    }
    bool IsRunning() const { return _running && !_running->IsCancellationRequested(); }

private:
    StateTable<Routine> _states;
    std::unique_ptr<platform::CancellationTokenSource> _running;
};

}  // namespace VorbelGames::Fsm
