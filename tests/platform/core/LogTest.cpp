/*
 * Replaces the platform's log sink with one that records lines, then checks what the game's logger
 * sends to it. A call goes through the level filter, gets its level letter and category in
 * brackets, and arrives with a platform log type. Lines written directly to the platform log skip
 * both the filter and the prefix.
 */
#include "VorbelSDK.Runtime/Logging/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ThreadServices.h"

using VorbelGames::Logging::Log;

namespace {
// Records lines for as long as it lives. The sink holds a pointer to this object, so it must not
// be copied or moved, and the destructor puts the old sink back before the lines go away.
struct CapturedLog {
    std::vector<std::pair<platform::LogType, std::string>> lines;
    platform::LogSink previous;
    CapturedLog() {
        previous = platform::PlatformLog::SetSink(
            [this](platform::LogType t, std::string_view l) { lines.emplace_back(t, std::string(l)); });
    }
    ~CapturedLog() {
        platform::PlatformLog::SetSink(previous);
        platform::ThreadServices::ResetAll();
    }
};
}  // namespace

TEST(Log, NothingIsWrittenAtTheInitialLevel) {
    CapturedLog cap;
    EXPECT_EQ(Log::Level(), Log::LogLevel::None);
    Log::Error("X", "boom");
    Log::Verbose("X", "v");
    EXPECT_TRUE(cap.lines.empty());
}

TEST(Log, LinesByteForByteAndFilteredByLevel) {
    CapturedLog cap;
    Log::SetLevel(Log::LogLevel::Verbose);
    Log::Verbose("ServerConnector", "GetHighestVersionString result: 1.0.3");
    Log::Debug("A", 12);
    // An empty category still keeps its pair of brackets.
    Log::Info("", "empty category");
    Log::Warning("W", "warn");
    Log::Error("E", "에러 메시지");
    ASSERT_EQ(cap.lines.size(), 5u);
    EXPECT_EQ(cap.lines[0].second, "[V] [ServerConnector] GetHighestVersionString result: 1.0.3");
    EXPECT_EQ(cap.lines[1].second, "[D] [A] 12");
    EXPECT_EQ(cap.lines[2].second, "[I] [] empty category");
    EXPECT_EQ(cap.lines[3].second, "[W] [W] warn");
    EXPECT_EQ(cap.lines[4].second, "[E] [E] 에러 메시지");
    // Verbose has no platform type of its own and arrives as Log.
    EXPECT_EQ(cap.lines[0].first, platform::LogType::Log);
    EXPECT_EQ(cap.lines[3].first, platform::LogType::Warning);
    EXPECT_EQ(cap.lines[4].first, platform::LogType::Error);

    cap.lines.clear();
    // The level is a threshold that lets itself and anything more severe through.
    Log::SetLevel(Log::LogLevel::Warning);
    Log::Verbose("c", "no");
    Log::Debug("c", "no");
    Log::Info("c", "no");
    Log::Warning("c", "yes");
    Log::Error("c", "yes");
    EXPECT_EQ(cap.lines.size(), 2u);
}

TEST(Log, PlainPlatformLinesBypassTheFilter) {
    CapturedLog cap;
    Log::SetLevel(Log::LogLevel::None);
    platform::PlatformLog::Info("Couldn't connect to server");
    ASSERT_EQ(cap.lines.size(), 1u);
    EXPECT_EQ(cap.lines[0].second, "Couldn't connect to server");
}
