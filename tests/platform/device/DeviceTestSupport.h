/*
 * Gives the device tests a machine they fully control. TempFolder supplies files, FixedEnvironment
 * supplies variables, and LogCapture collects what the platform log would have written. TempFolder
 * and LogCapture undo their effect in their destructors, so a test needs no cleanup of its own,
 * but captures must end in the reverse order of their creation.
 */
#pragma once
// A temporary folder (removed afterwards) that can stand as a machine's root, a fixed environment
// and a capture of the platform log.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/device/SystemLocale.h"

namespace devicetest {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "device-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // string then holds the real name.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The overload with an error code is used so that a failed removal does not throw out of
        // the destructor.
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

    // Writes `text` to the file at `relative` (folders made as needed).
    void Write(const std::string& relative, const std::string& text) const {
        // Paths are given without a leading slash, as in "etc/machine-id": joining an absolute
        // path would discard the temporary folder.
        const std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string Read(const std::string& relative) const {
        // A missing file reads as an empty string, the same as an empty file.
        std::ifstream in(_path / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path _path;
};

inline platform::EnvironmentLookup FixedEnvironment(std::map<std::string, std::string> values) {
    // The map is moved into the lookup, which therefore does not depend on the caller's variables.
    // An absent name gives nullopt, whereas a variable set to "" gives an empty string.
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        const auto it = values.find(std::string(name));
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

class LogCapture {
public:
    LogCapture() { Attach(); }
    // Takes the log's sink (again, after the thread's services were reset).
    void Attach() {
        // The sink keeps a pointer to this object, hence no copies. Call again only once the sink
        // has been reset; otherwise the saved previous sink would be this capture's own.
        _previous = platform::PlatformLog::SetSink([this](platform::LogType type, std::string_view line) {
            lines.push_back({type, std::string(line)});
        });
    }
    ~LogCapture() { platform::PlatformLog::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool AnyContains(std::string_view text) const {
        for (const auto& line : lines) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& line : lines) out.push_back(line.text);
        return out;
    }

    struct Line {
        platform::LogType type;
        std::string text;
    };
    std::vector<Line> lines;

private:
    platform::LogSink _previous;
};

}  // namespace devicetest
