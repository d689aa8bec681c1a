#pragma once
// Read-only device facts of the thread's platform::Device.
#include <cstdint>
#include <string>

namespace VorbelGames {

class SystemInformation {
public:
    // The system language's English name ("Korean", "English", "Unknown").
    static std::string Language();
    // The running platform ("LinuxPlayer").
    static std::string Platform();
    static std::string OSName();
    static int32_t GraphicsMemorySize();  // MB
    static int32_t SystemMemorySize();    // MB
    static std::string ProcessorType();
    static int32_t ShaderLevel();
    static bool FlagShadow();
    // The platform's version text (the kernel release on Linux).
    static std::string Version();
    // The device model with every blank replaced by "_" ("SM A52 5G" gives "SM_A52_5G").
    static std::string DeviceModel();
    static bool IsCountry(const std::string& language) { return language == Language(); }
    static bool IsMobileDevice();
};

}  // namespace VorbelGames
