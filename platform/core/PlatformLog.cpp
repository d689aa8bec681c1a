/*
 * Keeps a sink, a list of listeners and an id counter for each thread, and hands a written line
 * first to the sink, then to the listeners in the order they were added. A reset function,
 * registered under the Diagnostics stage, puts stderr back and drops the listeners.
 */
#include "platform/core/PlatformLog.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/core/ThreadServices.h"

namespace platform {
namespace {

void WriteToStderr(LogType type, std::string_view line) {
    const char* prefix = "";
    if (type == LogType::Warning) prefix = "warning: ";
    if (type == LogType::Error || type == LogType::Exception) prefix = "error: ";
    // A string_view need not end in a zero byte, so its length goes in as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

struct LogState {
    LogSink sink = WriteToStderr;
    std::vector<std::pair<int, LogSink>> listeners;
    int nextId = 1;
};

LogState& State() {
    thread_local LogState state;
    return state;
}

}  // namespace

void PlatformLog::Write(LogType type, std::string_view line) {
    LogState& s = State();
    // An empty sink mutes the output, but the listeners still get the line.
    if (s.sink) s.sink(type, line);
    if (s.listeners.empty()) return;
    auto listeners = s.listeners;  // a listener may remove itself
    for (auto& [id, fn] : listeners) fn(type, line);
}

LogSink PlatformLog::SetSink(LogSink sink) {
    return std::exchange(State().sink, std::move(sink));
}

void PlatformLog::ResetSink() {
    State().sink = WriteToStderr;
}

int PlatformLog::AddListener(LogSink listener) {
    LogState& s = State();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void PlatformLog::RemoveListener(int id) {
    auto& l = State().listeners;
    // An id that is not in the list matches nothing, so a second removal does nothing.
    std::erase_if(l, [id](const auto& e) { return e.first == id; });
}

namespace {
void ResetPlatformLog() {
    LogState& s = State();
    s.sink = WriteToStderr;
    // The id counter goes on: a listener of the past must not
    // remove one of the future.
    s.listeners.clear();
}

const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Diagnostics, "platform.PlatformLog",
                                              ResetPlatformLog};
}  // namespace

}  // namespace platform
