#pragma once
// The platform's own log: the channel every library finally writes to. Lines given here are
// written as they are (no tag, no category, no level filter).
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogType { Log, Warning, Error, Exception };

using LogSink = std::function<void(LogType, std::string_view)>;

class PlatformLog {
public:
    // Plain information / warning / error lines.
    static void Write(LogType type, std::string_view line);
    static void Info(std::string_view line) { Write(LogType::Log, line); }
    static void Warning(std::string_view line) { Write(LogType::Warning, line); }
    static void Error(std::string_view line) { Write(LogType::Error, line); }

    // Replaces where lines go (default: stderr). Returns the previous sink. Per thread, like every
    // process-wide service, so that parallel headless matches keep their logs apart.
    static LogSink SetSink(LogSink sink);
    static void ResetSink();

    // The log-message event: listeners see every line after the sink. Returns an id for removal.
    static int AddListener(LogSink listener);
    static void RemoveListener(int id);
};

}  // namespace platform
