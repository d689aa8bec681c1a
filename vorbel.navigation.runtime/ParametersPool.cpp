#include "vorbel.navigation.runtime/ParametersPool.h"

#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"

namespace VorbelGames::Navigation {

namespace {
struct PoolState {
    std::vector<ParametersPtr> free;
    size_t countAll = 0;
};
PoolState& State() {
    thread_local PoolState state;
    return state;
}
}  // namespace

ParametersPtr ParametersPool::Get() {
    auto& s = State();
    if (s.free.empty()) {
        ++s.countAll;
        return std::make_shared<Parameters>();
    }
    ParametersPtr p = std::move(s.free.back());
    s.free.pop_back();
    p->_inPool = false;
    return p;
}

void ParametersPool::Release(const ParametersPtr& parameters) {
    if (!parameters) return;
    // A flag on the bag rather than a look at the top of the stack: a bag released twice with
    // others in between would otherwise be handed out to two owners at once.
    if (parameters->_inPool) {
        platform::PlatformLog::Error(
            "Internal error. Trying to destroy object that is already released to pool.");
        return;
    }
    parameters->Clear();
    parameters->_inPool = true;
    State().free.push_back(parameters);
}

size_t ParametersPool::CountAll() {
    return State().countAll;
}
size_t ParametersPool::CountInactive() {
    return State().free.size();
}

namespace {
void ResetParametersPool() {
    // Taken out one by one, so that a bag still held elsewhere
    // is no longer marked as pooled.
    while (!State().free.empty()) ParametersPool::Get();
    State().countAll = 0;
}

const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Views, "navigation.ParametersPool",
                                              ResetParametersPool};
}  // namespace

}  // namespace VorbelGames::Navigation
