#pragma once
// A main loop with an HTTP client, captured logs, fixed application facts, a memory preference
// store and a reachable network,
// with every per-thread SDK setting put back afterwards.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "VorbelSDK.Runtime/Server/ServerTime.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/MemoryPlayerPrefsStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/platform/net/LoopbackServer.h"

namespace servertest {

// Answers from public fields, which a test may change at any moment, and records links instead of
// opening them.
class FakeAppFacts final : public VorbelGames::IAppFacts {
public:
    std::string identifier = "com.vorbelgames.tarnok";
    std::string version = "1.0.0";
    std::vector<std::string> opened;
    std::string ApplicationIdentifier() const override { return identifier; }
    std::string ApplicationVersion() const override { return version; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

struct LogLine {
    platform::LogType type;
    std::string text;
};

// Replaces the platform log sink for as long as it lives. The installed sink holds this object's
// address, so it must stay where it was built, and nested captures have to end in reverse order.
class LogCapture {
public:
    LogCapture() {
        // SetSink hands back the sink it replaces, which the destructor needs. The line is copied
        // because a string_view does not own its text.
        _previous = platform::PlatformLog::SetSink([this](platform::LogType t, std::string_view line) {
            lines.push_back({t, std::string(line)});
        });
    }
    ~LogCapture() { platform::PlatformLog::SetSink(std::move(_previous)); }
    // Compares the whole line, prefix included; HasPart looks for a piece of it.
    bool Has(const std::string& text) const { return Count(text) > 0; }
    size_t Count(const std::string& text) const {
        return static_cast<size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; }));
    }
    bool HasPart(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
    }
    bool Has(platform::LogType type, const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const LogLine& l) { return l.type == type && l.text == text; });
    }
    std::string Dump() const {
        std::string out;
        for (const auto& l : lines) out += "  " + l.text + "\n";
        return out;
    }
    void Clear() { lines.clear(); }
    std::vector<LogLine> lines;

private:
    platform::LogSink _previous;
};

struct SdkFixture {
    // Declaration order matters here: client is built from loop, so it must come after it and is
    // destroyed before it. The log sink is given back last.
    LogCapture log;
    platform::HeadlessLoop loop;
    platform::HttpClient client{loop.Loop()};
    std::shared_ptr<FakeAppFacts> facts = std::make_shared<FakeAppFacts>();
    std::shared_ptr<platform::MemoryPlayerPrefsStore> prefs =
        std::make_shared<platform::MemoryPlayerPrefsStore>();

    SdkFixture() {
        platform::PlayerPrefs::UseStore(prefs);
        VorbelGames::ServerHelper::SetAppFacts(facts);
        // Fixed so that results do not depend on the network state of the machine running the
        // tests.
        platform::Reachability::SetOverride(platform::NetworkReachability::ReachableViaLocalArea);
        VorbelGames::Logging::Log::SetLevel(VorbelGames::Logging::Log::LogLevel::Verbose);
    }
    // This runs before the members are destroyed, so the services are reset while loop, client and
    // prefs still exist.
    ~SdkFixture() { platform::ThreadServices::ResetAll(); }

    bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
        return nettest::RunUntilReal(loop, done, seconds);
    }
    // Waits for the task to end in whatever way. Whether it succeeded or was cancelled is for the
    // caller to check.
    template <typename T>
    bool Finish(platform::Task<T>& task, double seconds = 5.0) {
        return RunUntil([&] { return task.IsCompleted(); }, seconds);
    }
};

// The header lines of a raw request, in order, without the request line.
inline std::vector<std::string> HeaderLines(const std::string& raw) {
    std::vector<std::string> lines;
    const size_t end = raw.find("\r\n\r\n");
    size_t pos = raw.find("\r\n");
    // pos stands on the line break before the next header. For "GET / HTTP/1.1\r\nA: 1\r\n\r\n" it
    // starts at 14 and end is 20: "A: 1" is taken, pos becomes 20 and the loop stops.
    while (pos != std::string::npos && pos < end) {
        size_t next = raw.find("\r\n", pos + 2);
        lines.push_back(raw.substr(pos + 2, next - pos - 2));
        pos = next;
    }
    return lines;
}

// Skips the four characters of the blank-line separator. Text without a separator gives an empty
// string, the same as a request with an empty body.
inline std::string RawBody(const std::string& raw) {
    const size_t end = raw.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : raw.substr(end + 4);
}

}  // namespace servertest
