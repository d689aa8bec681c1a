/*
 * Lets a test read back what the SDK logs and which task failures nobody awaited. Both helpers
 * install a callback that captures this, so an instance must stay where it was built until its
 * destructor runs. They undo it differently: LogCapture resets the thread services altogether,
 * while FailureHook puts the earlier handler back.
 */
#pragma once
// Captures the SDK log lines written during a test, with the level opened to Verbose.
#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Task.h"
#include "platform/core/ThreadServices.h"

namespace fsm_test {

struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        platform::PlatformLog::SetSink(
            [this](platform::LogType, std::string_view l) { lines.emplace_back(l); });
        VorbelGames::Logging::Log::SetLevel(VorbelGames::Logging::Log::LogLevel::Verbose);
    }
    ~LogCapture() { platform::ThreadServices::ResetAll(); }
    bool Has(const std::string& line) const {
        for (auto& l : lines)
            if (l == line) return true;
        return false;
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 can match only at the start of the line, so this adds 1 for a line
        // that begins with the prefix and 0 otherwise.
        for (auto& l : lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }
};

// Collects failures that reach the unobserved-task hook.
struct FailureHook {
    std::vector<std::string> failures;
    platform::TaskRuntime::Handler previous;
    FailureHook() {
        previous = platform::TaskRuntime::SetUnobservedExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                failures.emplace_back(ex.what());
            }
        });
    }
    ~FailureHook() { platform::TaskRuntime::SetUnobservedExceptionHandler(previous); }
};

}  // namespace fsm_test
