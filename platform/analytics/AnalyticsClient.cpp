/*
 * Turns each analytics event into one JSON object and passes it through Emit to the client's own
 * WriteLine. Initialize must come first, because Emit drops and counts whatever arrives earlier.
 * JsonLinesAnalyticsClient appends the lines to a file, and Install and Current manage one client
 * per thread.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/json/JsonWriter.h"

namespace platform {
namespace {

constexpr std::string_view LOG_PREFIX = "Analytics: ";

std::shared_ptr<AnalyticsClient>& Slot() {
    // Thread-local: a client installed on one thread is not seen by Current on another.
    thread_local std::shared_ptr<AnalyticsClient> client;
    return client;
}

}  // namespace

AnalyticsClient::AnalyticsClient(TimeSource time) : _time(std::move(time)) {}

int64_t AnalyticsClient::Now() const {
    // An injected time source replaces the clock; otherwise the stamp is wall-clock milliseconds
    // since the epoch.
    if (_time) return _time();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void AnalyticsClient::Initialize() {
    if (_initialized) {
        PlatformLog::Warning(std::string(LOG_PREFIX) + "already initialised");
        return;
    }
    // Set before Emit is called, which would otherwise drop the initialize event itself.
    _initialized = true;
    Emit("initialize",
         JsonObjectWriter().AddInt64("ts", Now()).AddString("category", "initialize").ToString());
}

bool AnalyticsClient::NewDesignEvent(std::string_view eventId) {
    JsonObjectWriter line;
    line.AddInt64("ts", Now()).AddString("category", "design").AddString("eventId", eventId);
    return Emit("design event " + std::string(eventId), line.ToString());
}

bool AnalyticsClient::NewDesignEvent(std::string_view eventId, double value) {
    JsonObjectWriter line;
    line.AddInt64("ts", Now())
        .AddString("category", "design")
        .AddString("eventId", eventId)
        .AddDouble("value", value);
    return Emit("design event " + std::string(eventId), line.ToString());
}

bool AnalyticsClient::NewBusinessEvent(std::string_view currency, int32_t amount, std::string_view itemType,
                                       std::string_view itemId, std::string_view cartType) {
    JsonObjectWriter line;
    line.AddInt64("ts", Now())
        .AddString("category", "business")
        .AddString("currency", currency)
        .AddInt("amount", amount)
        .AddString("itemType", itemType)
        .AddString("itemId", itemId)
        .AddString("cartType", cartType);
    return Emit("business event " + std::string(itemId), line.ToString());
}

// Returns true only when the line was written; an early event and a failed write both raise the
// dropped count.
bool AnalyticsClient::Emit(std::string_view what, const std::string& line) {
    if (!_initialized) {
        ++_dropped;
        PlatformLog::Warning(std::string(LOG_PREFIX) + std::string(what) + " before initialisation; dropped");
        return false;
    }
    if (WriteLine(line)) return true;
    ++_dropped;
    return false;
}

void AnalyticsClient::Install(std::shared_ptr<AnalyticsClient> client) {
    Slot() = std::move(client);
}

AnalyticsClient* AnalyticsClient::Current() {
    // The slot keeps ownership, so the pointer may dangle after another Install or a reset; it is
    // null when nothing is installed.
    return Slot().get();
}

namespace {
// Registers the slot's release with the thread services, in their Services stage.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.AnalyticsClient",
                                              [] { Slot().reset(); }};
}  // namespace

JsonLinesAnalyticsClient::JsonLinesAnalyticsClient(std::filesystem::path file, TimeSource time)
    : AnalyticsClient(std::move(time)), _file(std::move(file)) {
    // Append mode keeps the lines of earlier runs, close-on-exec keeps the descriptor out of
    // started programs, and 0600 lets only the owner read or write a newly created file.
    _fd = ::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    // A failed open does not throw: the client stays usable, and each WriteLine returns false.
    if (_fd < 0)
        PlatformLog::Error(std::string(LOG_PREFIX) + "cannot open " + _file.string() + " (" +
                           std::strerror(errno) + "); events are dropped");
}

JsonLinesAnalyticsClient::~JsonLinesAnalyticsClient() {
    if (_fd >= 0) ::close(_fd);
}

std::shared_ptr<JsonLinesAnalyticsClient> JsonLinesAnalyticsClient::InDataFolder(
    const std::filesystem::path& folder, TimeSource time) {
    std::error_code ec;
    // The error code is not examined here; a folder that could not be made shows up as a failed
    // open in the constructor.
    std::filesystem::create_directories(folder, ec);
    return std::make_shared<JsonLinesAnalyticsClient>(folder / FILE_NAME, std::move(time));
}

bool JsonLinesAnalyticsClient::WriteLine(const std::string& line) {
    // The line break goes out in the same WriteAll call as the text, so each event ends its own
    // line.
    if (_fd >= 0 && WriteAll(_fd, line + "\n")) return true;
    // One line per failing file is enough; the count of dropped events tells the rest.
    if (_fd >= 0 && !_failureLogged) {
        PlatformLog::Error(std::string(LOG_PREFIX) + "cannot write to " + _file.string() + " (" +
                           std::strerror(errno) + "); events are dropped");
        _failureLogged = true;
    }
    // Emit counts the loss from this result; a file that never opened was already logged by the
    // constructor.
    return false;
}

}  // namespace platform
