/*
 * Checks links and passes them to a helper program or to a list kept in memory. Neither Open
 * method calls IsOpenableUrl, so the caller has to check the link first, as DeviceFacts::OpenURL
 * does. XdgUrlOpener starts its program and returns without waiting, while a detached thread
 * collects the child's exit. Its true result therefore means that the program was started, not
 * that the link was shown.
 */
#include "platform/device/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/PlatformLog.h"

extern char** environ;

namespace platform {
namespace {

constexpr size_t MAX_URL_BYTES = 8192;
constexpr size_t MAX_LOGGED_BYTES = 512;

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Collects the child's exit so that it does not linger as a zombie; nothing else is shared.
void ReapInBackground(pid_t pid) {
    // The thread owns a copy of pid and nothing else, so it may outlive the opener. The wait is
    // repeated when a signal interrupts it.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

class SpawnActions {
public:
    // The close-from step needs glibc 2.34, so other builds compile without it; it starts at
    // descriptor 3 and leaves the standard streams open.
    SpawnActions() {
        ::posix_spawn_file_actions_init(&_actions);
        // The browser helper reads nothing from us and must not inherit our files or sockets.
        ::posix_spawn_file_actions_addopen(&_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        ::posix_spawn_file_actions_addclosefrom_np(&_actions, STDERR_FILENO + 1);
#endif
    }
    ~SpawnActions() {
        ::posix_spawn_file_actions_destroy(&_actions);
    }
    // A copy would lead two destructors to destroy the same actions.
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    const posix_spawn_file_actions_t* Get() const {
        return &_actions;
    }

private:
    posix_spawn_file_actions_t _actions{};
};

}  // namespace

bool UrlOpener::IsOpenableUrl(std::string_view url) {
    if (url.size() > MAX_URL_BYTES) return false;
    size_t authority = 0;
    if (StartsWithIgnoringCase(url, "https://"))
        authority = 8;
    else if (StartsWithIgnoringCase(url, "http://"))
        authority = 7;
    else
        return false;
    if (authority == url.size() || url[authority] == '/' || url[authority] == '?' || url[authority] == '#')
        return false;
    for (char c : url) {
        // Without the cast, UTF-8 bytes from 0x80 up could be negative and would be refused as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

std::string UrlOpener::ForLog(std::string_view url) {
    // Cutting before replacing means that at most 512 bytes of the link are copied, however long
    // it is.
    std::string out(url.substr(0, MAX_LOGGED_BYTES));
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    if (url.size() > MAX_LOGGED_BYTES) out += "...";
    return out;
}

bool XdgUrlOpener::Open(const std::string& url) {
    SpawnActions actions;
    // argv takes writable pointers, hence the copies. The link travels as one argument and no
    // shell parses this call, so '&' or ';' in it does not split it.
    std::string program = _program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, _program.c_str(), actions.Get(), nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0) {
        PlatformLog::Warning("Device: cannot start " + _program + " to open " + ForLog(url) + ": " +
                             std::strerror(error));
        return false;
    }
    ReapInBackground(pid);
    return true;
}

bool RecordingUrlOpener::Open(const std::string& url) {
    PlatformLog::Info("Device: open link (no browser attached): " + ForLog(url));
    // Keeps the link in full and in call order; only the logged text is shortened.
    _opened.push_back(url);
    return true;
}

}  // namespace platform
