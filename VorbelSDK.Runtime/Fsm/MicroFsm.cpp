#include "VorbelSDK.Runtime/Fsm/MicroFsm.h"

#include <stdexcept>

#include "VorbelSDK.Runtime/Logging/Log.h"

namespace VorbelGames::Fsm {

void MicroFsm::ChangeState(const std::string& name) {
    Logging::Log::Verbose("MicroFsm", "change " + name);
    CurrentStateName = name;
    Stop();
    const Routine* factory = _states.Find(name);
    if (!factory) throw std::out_of_range("The given key '" + name + "' was not present in the dictionary.");
    _running = std::make_unique<platform::CancellationTokenSource>();
    (*factory)(_running->Token()).Forget();
}

void MicroFsm::Stop() {
    if (!_running) return;
    _running->Cancel();
    _running.reset();
}

}  // namespace VorbelGames::Fsm
