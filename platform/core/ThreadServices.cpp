#include "platform/core/ThreadServices.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace platform {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<ThreadService> services;  // kept in reset order
};

// Built on first use: registrations run while the program's statics start, in any order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

bool Before(const ThreadService& a, const ThreadService& b) {
    return std::tie(a.stage, a.name) < std::tie(b.stage, b.name);
}

}  // namespace

void ThreadServices::Register(ResetStage stage, std::string name, void (*reset)()) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto& services = registry.services;
    const bool taken =
        std::any_of(services.begin(), services.end(), [&](const ThreadService& s) { return s.name == name; });
    if (taken) throw std::logic_error("ThreadServices: " + name + " is registered twice");
    ThreadService service{stage, std::move(name), reset};
    services.insert(std::upper_bound(services.begin(), services.end(), service, Before), std::move(service));
}

void ThreadServices::ResetAll() {
    // A copy: a reset may start a service (a template's first use) that registers itself. The
    // resets alone, on the stack: this runs twice a match, and the names are not needed here.
    constexpr size_t kOnStack = 256;
    void (*onStack[kOnStack])();
    std::vector<void (*)()> onHeap;
    void (**resets)() = onStack;
    size_t count = 0;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        count = registry.services.size();
        if (count > kOnStack) {
            onHeap.resize(count);
            resets = onHeap.data();
        }
        for (size_t i = 0; i < count; ++i) resets[i] = registry.services[i].reset;
    }
    for (size_t i = 0; i < count; ++i) resets[i]();
}

std::vector<ThreadService> ThreadServices::Registered() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.services;
}

}  // namespace platform
