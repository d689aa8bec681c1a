#pragma once
// A fresh folder under the system's temp folder, removed with its contents at the end of the test,
// and a capture of the platform log.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/PlatformLog.h"

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

class LogCapture {
public:
    LogCapture() {
        _previous = platform::PlatformLog::SetSink([this](platform::LogType type, std::string_view line) {
            lines.push_back({type, std::string(line)});
        });
    }
    ~LogCapture() { platform::PlatformLog::SetSink(std::move(_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(platform::LogType type) const {
        int n = 0;
        for (const auto& line : lines) n += line.type == type ? 1 : 0;
        return n;
    }
    bool AnyContains(std::string_view text) const {
        for (const auto& line : lines) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    struct Line {
        platform::LogType type;
        std::string text;
    };
    std::vector<Line> lines;

private:
    platform::LogSink _previous;
};
