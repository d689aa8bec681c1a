#include "VorbelSDK.Runtime/Fsm/CancellableAsyncFsm.h"

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"

namespace VorbelGames::Fsm {

using Logging::Log;

CancellableAsyncFsm::~CancellableAsyncFsm() {
    *_alive = false;
    StopFsm();
}

void CancellableAsyncFsm::StartFsm(const std::string& initState) {
    Log::Verbose("CancellableAsyncFsm", _objectName + " StartFsm " + initState);
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
    _cts = std::make_unique<platform::CancellationTokenSource>();
    _currentStateName.clear();
    ChangeState(initState);
    FsmMain(_cts->Token(), _alive).Forget();  // a failing state ends the loop and reaches the unobserved hook
}

void CancellableAsyncFsm::StopFsm() {
    Log::Verbose("CancellableAsyncFsm", _objectName + " StopFsm");
    _isExecuteState = false;
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
}

void CancellableAsyncFsm::ChangeState(const std::string& name) {
    if (!_states.Contains(name)) throw MissingState(name);
    if (name == _currentStateName) return;
    _isExecuteState = false;
    _nextStateName = name;
}

void CancellableAsyncFsm::RegisterIdle() {
    RegisterState("Idle", [this](platform::CancellationToken token) { return Idle(std::move(token)); });
}

platform::Task<void> CancellableAsyncFsm::Idle(platform::CancellationToken token) {
    while (IsExecuteState()) co_await platform::NextFrame(token);
}

platform::Task<void> CancellableAsyncFsm::FsmMain(platform::CancellationToken token,
                                                  std::shared_ptr<bool> alive) {
    Log::Verbose("CancellableAsyncFsm", _objectName + " FsmMain");
    // Every wait takes the token, so a stopped or destroyed machine unwinds at its next wait; a
    // state that ignores the token is checked against `alive` when it ends.
    while (!token.IsCancellationRequested()) {
        _currentStateName = _nextStateName;
        _nextStateName.clear();
        _isExecuteState = true;
        if (!_currentStateName.empty()) {
            const std::string name = _currentStateName;
            if (LogPrint) Log::Verbose(_fsmName, "Enter : " + name);
            platform::Task<void> running = (*_states.Find(name))(token);
            co_await running;
            if (!*alive) co_return;
            if (LogPrint) Log::Verbose(_fsmName, "Exit : " + name);
        }
        co_await platform::NextFrame(token);
        if (!*alive) co_return;
    }
}

}  // namespace VorbelGames::Fsm
