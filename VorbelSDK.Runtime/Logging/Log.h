#pragma once
// The SDK's leveled logger: "[L] [category] message" lines filtered by one level per application.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/PlatformLog.h"

namespace VorbelGames::Logging {

class Log {
public:
    enum class LogLevel : int32_t {
        Verbose = 0,
        Debug = 1,
        Information = 2,
        Warning = 3,
        Error = 4,
        None = 5
    };

    // The lowest level written; starts at None (nothing is written) until start-up sets it.
    static LogLevel Level();
    static void SetLevel(LogLevel level);

    static bool IsEnabled(LogLevel level) { return static_cast<int>(Level()) <= static_cast<int>(level); }

    template <typename M>
    static void Verbose(std::string_view category, const M& message) {
        Emit(LogLevel::Verbose, 'V', platform::LogType::Log, category, message);
    }
    template <typename M>
    static void Debug(std::string_view category, const M& message) {
        Emit(LogLevel::Debug, 'D', platform::LogType::Log, category, message);
    }
    template <typename M>
    static void Info(std::string_view category, const M& message) {
        Emit(LogLevel::Information, 'I', platform::LogType::Log, category, message);
    }
    template <typename M>
    static void Warning(std::string_view category, const M& message) {
        Emit(LogLevel::Warning, 'W', platform::LogType::Warning, category, message);
    }
    template <typename M>
    static void Error(std::string_view category, const M& message) {
        Emit(LogLevel::Error, 'E', platform::LogType::Error, category, message);
    }
    // Kept for callers of the older API; writes nothing.
    template <typename M>
    static void LogWatch(std::string_view, const M&) {}

    // The text form of a message: texts as they are, everything else through fmt's "{}".
    template <typename M>
    static std::string ToText(const M& message) {
        if constexpr (std::is_convertible_v<const M&, std::string_view>) {
            return std::string(std::string_view(message));
        } else if constexpr (std::is_same_v<M, bool>) {
            return message ? "True" : "False";
        } else {
            return fmt::format("{}", message);
        }
    }

private:
    template <typename M>
    static void Emit(LogLevel level, char tag, platform::LogType channel, std::string_view category,
                     const M& message) {
        if (!IsEnabled(level)) return;  // the level test comes first: filtered calls format nothing
        WriteLine(tag, channel, category, ToText(message));
    }
    static void WriteLine(char tag, platform::LogType channel, std::string_view category,
                          const std::string& text);
};

}  // namespace VorbelGames::Logging
