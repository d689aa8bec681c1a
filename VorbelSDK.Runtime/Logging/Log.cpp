/*
 * Stores the log level and writes lines that have already passed the level test in Emit. The level
 * is thread-local: SetLevel affects only the calling thread, and other threads stay at None until
 * they set their own.
 */
#include "VorbelSDK.Runtime/Logging/Log.h"

#include "platform/core/ThreadServices.h"

namespace VorbelGames::Logging {
namespace {
Log::LogLevel& LevelSlot() {
    thread_local Log::LogLevel level = Log::LogLevel::None;
    return level;
}
}  // namespace

Log::LogLevel Log::Level() {
    return LevelSlot();
}
void Log::SetLevel(LogLevel level) {
    LevelSlot() = level;
}

// Tag 'W', category "Pool" and text "empty" give "[W] [Pool] empty".
void Log::WriteLine(char tag, platform::LogType channel, std::string_view category, const std::string& text) {
    std::string line;
    line.reserve(6 + category.size() + text.size());
    line += '[';
    line += tag;
    line += "] [";
    line += category;
    line += "] ";
    line += text;
    platform::PlatformLog::Write(channel, line);
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Diagnostics, "sdk.Log",
                                              [] { LevelSlot() = Log::LogLevel::None; }};
}  // namespace

}  // namespace VorbelGames::Logging
