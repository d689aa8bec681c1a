#pragma once
// Opening a link in the system browser. Only http and https links are opened; the desktop hands
// them to xdg-open as one argument, never through a shell. Without a display the links are only
// recorded and logged.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the link was handed on. Callers check IsOpenableUrl first.
    virtual bool Open(const std::string& url) = 0;

    // An http or https scheme (any case), a non-empty host part, no blanks or control characters.
    static bool IsOpenableUrl(std::string_view url);
    // The link as a log may show it: control characters replaced, at most 512 bytes.
    static std::string ForLog(std::string_view url);
};

class XdgUrlOpener final : public UrlOpener {
public:
    // `program` is looked up on PATH unless it contains a "/".
    explicit XdgUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
    // Starts the program and returns at once; its exit is collected in the background.
    bool Open(const std::string& url) override;

private:
    std::string _program;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace platform
