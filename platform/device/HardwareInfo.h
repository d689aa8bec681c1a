#pragma once
// Facts about the machine the game runs on, read from the files Linux publishes them in.
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

struct HardwareInfo {
    static constexpr const char* UNKNOWN_MODEL = "PC";

    // The DMI product name ("ThinkPad X1 Carbon"); UNKNOWN_MODEL when the firmware gives none.
    std::string deviceModel = UNKNOWN_MODEL;
    // MemTotal of /proc/meminfo, in MB.
    int32_t systemMemoryMB = 0;
    // The largest dedicated video memory a DRM driver reports, in MB; 0 when none does (shared
    // memory, or a driver that does not publish it).
    int32_t graphicsMemoryMB = 0;
    // The first "model name" of /proc/cpuinfo; "Unknown" when absent.
    std::string processorType = "Unknown";
    int32_t processorCount = 0;
    // The distribution's PRETTY_NAME and the kernel release: "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0)".
    std::string operatingSystem;
    // The kernel release ("6.1.0-18-amd64").
    std::string platformVersion;
    // The game draws in 2D without shaders or shadows, whatever the graphics card could do.
    int32_t shaderLevel = 0;
    bool supportsShadows = false;

    // Reads everything under `root` ("/" on a real machine; a prepared tree in tests). Missing or
    // unreadable files leave their fields at the defaults above.
    static HardwareInfo Read(const std::filesystem::path& root);
};

}  // namespace platform
