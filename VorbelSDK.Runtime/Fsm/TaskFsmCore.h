#pragma once
// What RoutineFsm and AsyncFsm share: the state table, the next-state request and the main loop
// that runs one state after another on the main loop.
//
// A state is never interrupted: ChangeState records the next state and clears IsExecuteState; the
// switch happens when the running state has ended. A state that ends without a next state having
// been requested leaves the machine idle (current state empty, nothing entered, checked again every
// frame) until ChangeState asks for one.
//
// Lifetime: OnDestroy (or the destructor) cancels DestroyToken(). A state that awaits must pass
// that token to its waits, so that it unwinds instead of resuming into a destroyed machine.
#include <functional>
#include <memory>
#include <string>

#include "VorbelSDK.Runtime/Fsm/StateTable.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

namespace VorbelGames::Fsm::detail {

struct FsmLife {
    bool alive = true;
    platform::CancellationTokenSource destroyed;
};

class TaskFsmCore {
public:
    virtual ~TaskFsmCore();
    TaskFsmCore(const TaskFsmCore&) = delete;
    TaskFsmCore& operator=(const TaskFsmCore&) = delete;

    // Throws std::invalid_argument(name + "가 존재하지 않습니다.") for an unknown state.
    void ChangeState(const std::string& name);
    // The state registered from this member function (throws std::logic_error when none was).
    template <typename D>
    void ChangeState(platform::Task<void> (D::*method)()) {
        const std::string* name = _states.NameOf(method);
        if (!name) throw std::logic_error("ChangeState: the method is not registered as a state");
        RequestNext(*name);
    }
    const std::string& GetCurrentState() const { return _currentStateName; }
    const std::string& GetNextState() const { return _nextStateName; }
    void SetFsmName(std::string name) { _fsmName = std::move(name); }
    const std::string& FsmName() const { return _fsmName; }
    bool IsRunning() const { return _isRunning; }
    bool IsLoopActive() const { return _loopActive; }

    // Component lifecycle, called by the component system.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy();

protected:
    using State = std::function<platform::Task<void>()>;

    explicit TaskFsmCore(std::string fsmName);

    void RegisterState(std::string name, State state);
    template <typename D>
    void RegisterState(std::string name, platform::Task<void> (D::*method)()) {
        static_assert(std::is_base_of_v<TaskFsmCore, D>, "a state method belongs to the machine");
        D* self = static_cast<D*>(this);
        _states.Add(
            std::move(name), [self, method] { return (self->*method)(); }, method);
    }
    bool HasState(const std::string& name) const { return _states.Contains(name); }
    bool IsExecuteState() const { return _isExecuteState; }
    platform::CancellationToken DestroyToken() const { return _life->destroyed.Token(); }

    // Marks the machine running and starts the main loop unless one still runs (it then takes the
    // requested state once its current one ends).
    void RunLoop();
    virtual bool LogsEnterExit() const = 0;

    bool _isRunning = false;
    bool _isExecuteState = false;

private:
    void RequestNext(const std::string& name);
    platform::Task<void> FsmMain(std::shared_ptr<FsmLife> life);

    StateTable<State> _states;
    std::string _currentStateName, _nextStateName;
    std::string _fsmName;
    std::shared_ptr<FsmLife> _life = std::make_shared<FsmLife>();
    bool _loopActive = false;
};

}  // namespace VorbelGames::Fsm::detail
