#pragma once
// The stand-in for the analytics service's client library: initialise, design events with and
// without a value, business events. Every event becomes one JSON line:
//   {"ts":<ms since 1970>,"category":"initialize"}
//   {"ts":...,"category":"design","eventId":"App_Launch"}
//   {"ts":...,"category":"design","eventId":"level","value":3.0}
//   {"ts":...,"category":"business","currency":"USD","amount":199,"itemType":"gem","itemId":"gem_100","cartType":"defaultCart"}
// The window front end writes them to a file in the data folder; headless runs keep them in memory.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AnalyticsClient {
public:
    // Milliseconds since 1970 for the "ts" member; default: the system clock.
    using TimeSource = std::function<int64_t()>;

    explicit AnalyticsClient(TimeSource time = {});
    virtual ~AnalyticsClient() = default;
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    // Starts the session; a second call only warns. Events before it are dropped with a warning,
    // as the real library does.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    // Each returns true when the event was written.
    bool NewDesignEvent(std::string_view eventId);
    bool NewDesignEvent(std::string_view eventId, double value);
    bool NewBusinessEvent(std::string_view currency, int32_t amount, std::string_view itemType,
                          std::string_view itemId, std::string_view cartType);

    // Events that were dropped (before initialisation or by a failed write).
    int DroppedEvents() const { return _dropped; }

    // The current thread's client (one application per thread); null when none is installed.
    static void Install(std::shared_ptr<AnalyticsClient> client);
    static AnalyticsClient* Current();

protected:
    // Writes one line (without its line break); false when it could not.
    virtual bool WriteLine(const std::string& line) = 0;

private:
    bool Emit(std::string_view what, const std::string& line);
    int64_t Now() const;

    TimeSource _time;
    bool _initialized = false;
    int _dropped = 0;
};

// Appends every line to a file, one write per line, so that lines of two processes never mix.
class JsonLinesAnalyticsClient final : public AnalyticsClient {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    // The file is created (mode 0600) or opened for appending at once; a failure is logged and
    // every later event is dropped.
    explicit JsonLinesAnalyticsClient(std::filesystem::path file, TimeSource time = {});
    ~JsonLinesAnalyticsClient() override;
    static std::shared_ptr<JsonLinesAnalyticsClient> InDataFolder(const std::filesystem::path& folder,
                                                                  TimeSource time = {});

    const std::filesystem::path& File() const { return _file; }
    bool IsOpen() const { return _fd >= 0; }

protected:
    bool WriteLine(const std::string& line) override;

private:
    std::filesystem::path _file;
    int _fd = -1;
    bool _failureLogged = false;
};

// Keeps the lines in memory: headless matches and tests.
class MemoryAnalyticsClient final : public AnalyticsClient {
public:
    explicit MemoryAnalyticsClient(TimeSource time = {}) : AnalyticsClient(std::move(time)) {}
    const std::vector<std::string>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

protected:
    bool WriteLine(const std::string& line) override {
        _lines.push_back(line);
        return true;
    }

private:
    std::vector<std::string> _lines;
};

}  // namespace platform
