#pragma once
// A component whose states are functions of a cancellation token returning a task, registered with
// RegisterState. StartFsm runs the machine under a fresh cancellation source; StopFsm (also run on
// destruction) cancels it, which ends the running state's waits and the machine. After each state
// the machine waits one frame. Enter and exit are logged (Verbose, category "AsyncFsm" unless
// renamed) while LogPrint is set; start, stop and the loop's start are always logged under
// "CancellableAsyncFsm" with the object's name.
#include <functional>
#include <memory>
#include <string>

#include "VorbelSDK.Runtime/Fsm/StateTable.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

namespace VorbelGames::Fsm {

class CancellableAsyncFsm {
public:
    using State = std::function<platform::Task<void>(platform::CancellationToken)>;

    virtual ~CancellableAsyncFsm();
    CancellableAsyncFsm(const CancellableAsyncFsm&) = delete;
    CancellableAsyncFsm& operator=(const CancellableAsyncFsm&) = delete;

    bool LogPrint = false;

    // Adds the state unless the name is already registered.
    void RegisterState(std::string name, State state) { _states.Add(std::move(name), std::move(state)); }
    void StartFsm(const std::string& initState);
    void StopFsm();
    // Throws std::invalid_argument(name + "가 존재하지 않습니다.") for an unknown state; a change to
    // the current state does nothing.
    void ChangeState(const std::string& name);
    const std::string& GetCurrentState() const { return _currentStateName; }
    void SetFsmName(std::string name) { _fsmName = std::move(name); }
    const std::string& name() const { return _objectName; }
    bool IsRunning() const { return _cts && !_cts->IsCancellationRequested(); }

    // Component lifecycle, called by the component system.
    virtual void OnDestroy() { StopFsm(); }

protected:
    explicit CancellableAsyncFsm(std::string objectName) : _objectName(std::move(objectName)) {}
    bool IsExecuteState() const { return _isExecuteState; }
    // Waits frame by frame while IsExecuteState holds. Register it to use it: RegisterIdle().
    virtual platform::Task<void> Idle(platform::CancellationToken token);
    void RegisterIdle();

private:
    platform::Task<void> FsmMain(platform::CancellationToken token, std::shared_ptr<bool> alive);

    StateTable<State> _states;
    std::string _objectName;
    std::string _fsmName = "AsyncFsm";
    std::string _currentStateName, _nextStateName;
    bool _isExecuteState = false;
    std::unique_ptr<platform::CancellationTokenSource> _cts;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace VorbelGames::Fsm
