#pragma once
// The per-thread services of the process, each with the reset that puts this thread's instance back
// to new. A service registers once, in the file that defines it; ResetAll() resets every registered
// service on the calling thread in a fixed order: by stage, then by name. The order never depends on
// which file the linker or the loader happened to start first.
//
//   namespace {
//   const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.Haptics",
//                                                 [] { State() = HapticsState{}; }};
//   }
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The stages, in the order they reset. Owners of node trees go first, while every service their
// views observe still lives; stores go late, so that what the views write on the way out is kept;
// the logs go last, so that every reset before them can still report.
enum class ResetStage {
    Owners,       // what holds the views and the navigator: the match controller, the navigator itself
    Views,        // scenes, pools and catalogues that own node trees
    Nodes,        // the node bookkeeping: destroys and starts still pending, per-thread component lists
    Services,     // the state of every other service: settings, tables, helpers, clients
    Stores,       // the device store and what is derived from it
    Diagnostics,  // log levels, sinks and handlers
};

struct ThreadService {
    ResetStage stage;
    std::string name;
    void (*reset)();
};

class ThreadServices {
public:
    // Adds a service; a name registered twice is a fault (std::logic_error).
    static void Register(ResetStage stage, std::string name, void (*reset)());
    // Resets every registered service on the calling thread, in stage order, then by name.
    static void ResetAll();
    // The registered services in reset order.
    static std::vector<ThreadService> Registered();
};

// Registers a service when the program starts: one such object, at namespace scope, beside the
// thread_local it resets.
struct ThreadServiceEntry {
    ThreadServiceEntry(ResetStage stage, std::string name, void (*reset)()) {
        ThreadServices::Register(stage, std::move(name), reset);
    }
};

}  // namespace platform
