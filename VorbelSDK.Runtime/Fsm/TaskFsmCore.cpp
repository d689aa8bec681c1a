#include "VorbelSDK.Runtime/Fsm/TaskFsmCore.h"

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"

namespace VorbelGames::Fsm::detail {

using Logging::Log;

TaskFsmCore::TaskFsmCore(std::string fsmName) : _fsmName(std::move(fsmName)) {}

TaskFsmCore::~TaskFsmCore() {
    TaskFsmCore::OnDestroy();
}

void TaskFsmCore::OnDestroy() {
    if (!_life->alive) return;
    _life->alive = false;
    _isRunning = false;
    _life->destroyed.Cancel();
}

void TaskFsmCore::RegisterState(std::string name, State state) {
    _states.Add(std::move(name), std::move(state));
}

void TaskFsmCore::ChangeState(const std::string& name) {
    if (!_states.Contains(name)) throw MissingState(name);
    RequestNext(name);
}

void TaskFsmCore::RequestNext(const std::string& name) {
    _isExecuteState = false;
    _nextStateName = name;
}

void TaskFsmCore::RunLoop() {
    if (!_life->alive) return;
    _isRunning = true;
    if (_loopActive) return;
    _loopActive = true;
    FsmMain(_life).Forget();  // a failing state ends the loop and reaches the unobserved-failure hook
}

platform::Task<void> TaskFsmCore::FsmMain(std::shared_ptr<FsmLife> life) {
    // After every wait the machine may be gone: nothing here touches it before checking `life`.
    try {
        bool idleNoted = false;
        while (life->alive && _isRunning) {
            _currentStateName = _nextStateName;
            _nextStateName.clear();
            _isExecuteState = true;
            if (_currentStateName.empty()) {
                if (!idleNoted) Log::Debug(_fsmName, "No next state requested; waiting for ChangeState");
                idleNoted = true;
                co_await platform::NextFrame(life->destroyed.Token());
                if (!life->alive) co_return;
                continue;
            }
            idleNoted = false;
            const std::string name = _currentStateName;
            if (LogsEnterExit()) Log::Verbose(_fsmName, "Enter : " + name);
            const State* state = _states.Find(name);
            platform::Task<void> running = (*state)();
            co_await running;
            if (!life->alive) co_return;
            if (LogsEnterExit()) Log::Verbose(_fsmName, "Exit : " + name);
        }
    } catch (...) {
        if (life->alive) _loopActive = false;
        throw;
    }
    if (life->alive) _loopActive = false;
}

}  // namespace VorbelGames::Fsm::detail
