/*
 * Builds a HardwareInfo by running five readers over the files below one root folder. Each reader
 * writes only its own fields, so they do not depend on each other's order. A missing file or an
 * unparsable number mostly leaves the field's default, while operatingSystem is always composed
 * and is at least "Linux". The processor count comes from the running machine, whatever the root
 * is.
 */
#include "platform/device/HardwareInfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "platform/core/FileIo.h"

namespace platform {
namespace {

std::string Trim(std::string_view text) {
    const auto notSpace = [](char c) { return !std::isspace(static_cast<unsigned char>(c)); };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    // The base() of the reverse search points just past the last non-blank character. For
    // all-blank text it is begin() while first is end(), so the test below yields an empty string.
    const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

// Reads the leading digits and ignores what follows, so "16318412 kB" gives 16318412. Leading
// blanks are not skipped by from_chars, so callers pass trimmed text. No digits, or a number too
// large for int64_t, gives no value.
std::optional<int64_t> ParseInt(std::string_view text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

int32_t ToMegabytes(int64_t bytes) {
    // Rounds down, so 1048575 bytes give 0 MB, and caps the result before narrowing it to 32 bits.
    return static_cast<int32_t>(std::min<int64_t>(bytes / (1024 * 1024), INT32_MAX));
}

// The value of the first "name<blanks>:value" line of a /proc file.
std::optional<std::string> ProcField(const std::string& text, std::string_view name) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(':');
        // Compares the whole trimmed name, so the tab that pads "model name" does not matter and a
        // search for "model" does not match that line.
        if (colon == std::string::npos || Trim(std::string_view(line).substr(0, colon)) != name) continue;
        return Trim(std::string_view(line).substr(colon + 1));
    }
    return std::nullopt;
}

// KEY=value or KEY="value" of an os-release file.
std::optional<std::string> OsReleaseField(const std::string& text, std::string_view key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The size test keeps line[key.size()] in range, and the '=' test stops a key from
        // matching a longer one that begins with it.
        if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 || line[key.size()] != '=')
            continue;
        std::string value = Trim(std::string_view(line).substr(key.size() + 1));
        // At least two characters are needed, or a lone quote would count as both the opening and
        // the closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

void ReadModel(const std::filesystem::path& root, HardwareInfo& info) {
    if (auto name = ReadWholeFile(root / "sys/devices/virtual/dmi/id/product_name")) {
        std::string model = Trim(*name);
        if (!model.empty()) info.deviceModel = std::move(model);
    }
}

void ReadMemory(const std::filesystem::path& root, HardwareInfo& info) {
    const auto text = ReadWholeFile(root / "proc/meminfo");
    if (!text) return;
    const auto total = ProcField(*text, "MemTotal");  // "16318412 kB"
    if (!total) return;
    // The kB of meminfo are units of 1024 bytes: 16318412 kB become 16710053888 bytes and then
    // 15935 MB.
    if (auto kb = ParseInt(*total)) info.systemMemoryMB = ToMegabytes(*kb * 1024);
}

void ReadGraphicsMemory(const std::filesystem::path& root, HardwareInfo& info) {
    std::error_code ec;
    const std::filesystem::path drm = root / "sys/class/drm";
    // With the error_code overloads, a missing or unreadable folder ends the loop through ec
    // instead of throwing.
    for (auto it = std::filesystem::directory_iterator(drm, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const auto text = ReadWholeFile(it->path() / "device/mem_info_vram_total");
        if (!text) continue;
        if (auto bytes = ParseInt(Trim(*text)))
            info.graphicsMemoryMB = std::max(info.graphicsMemoryMB, ToMegabytes(*bytes));
    }
}

void ReadProcessor(const std::filesystem::path& root, HardwareInfo& info) {
    if (auto text = ReadWholeFile(root / "proc/cpuinfo")) {
        if (auto model = ProcField(*text, "model name"); model && !model->empty())
            info.processorType = *model;
    }
    // The standard lets hardware_concurrency return 0 when the count is unknown, which equals the
    // field's default.
    info.processorCount = static_cast<int32_t>(std::thread::hardware_concurrency());
}

void ReadSystem(const std::filesystem::path& root, HardwareInfo& info) {
    if (auto release = ReadWholeFile(root / "proc/sys/kernel/osrelease"))
        info.platformVersion = Trim(*release);
    std::string pretty;
    for (const char* name : {"etc/os-release", "usr/lib/os-release"}) {
        if (auto text = ReadWholeFile(root / name)) {
            pretty = OsReleaseField(*text, "PRETTY_NAME").value_or("");
            // The first readable file decides, even when it has no PRETTY_NAME; the second is
            // tried only when the first cannot be read.
            break;
        }
    }
    const std::string kernel = info.platformVersion.empty() ? "Linux" : "Linux " + info.platformVersion;
    info.operatingSystem = pretty.empty() ? kernel : pretty + " (" + kernel + ")";
}

}  // namespace

HardwareInfo HardwareInfo::Read(const std::filesystem::path& root) {
    HardwareInfo info;
    ReadModel(root, info);
    ReadMemory(root, info);
    ReadGraphicsMemory(root, info);
    ReadProcessor(root, info);
    ReadSystem(root, info);
    return info;
}

}  // namespace platform
