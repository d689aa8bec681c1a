/*
 * Answers each query by reading the current platform::Device at the time of the call and returning
 * the value by copy. Nothing is cached here, so a different current device shows up in the next
 * call. Hardware facts go through Hardware, while the language and the platform name come from the
 * device itself.
 */
#include "VorbelSDK.Runtime/Service/SystemInformation.h"

#include "platform/device/DeviceFacts.h"

namespace VorbelGames {
namespace {

const platform::HardwareInfo& Hardware() {
    return platform::Device::Current().Hardware();
}

}  // namespace

std::string SystemInformation::Language() {
    return platform::SystemLocale::LanguageName(platform::Device::Current().Locale());
}

std::string SystemInformation::Platform() {
    return platform::Device::Current().Platform();
}
std::string SystemInformation::OSName() {
    return Hardware().operatingSystem;
}
int32_t SystemInformation::GraphicsMemorySize() {
    return Hardware().graphicsMemoryMB;
}
int32_t SystemInformation::SystemMemorySize() {
    return Hardware().systemMemoryMB;
}
std::string SystemInformation::ProcessorType() {
    return Hardware().processorType;
}
int32_t SystemInformation::ShaderLevel() {
    return Hardware().shaderLevel;
}
bool SystemInformation::FlagShadow() {
    return Hardware().supportsShadows;
}
std::string SystemInformation::Version() {
    return Hardware().platformVersion;
}

std::string SystemInformation::DeviceModel() {
    // Works on a copy, so the device's own hardware record keeps its blanks.
    std::string model = Hardware().deviceModel;
    for (char& c : model) {
        if (c == ' ') c = '_';
    }
    return model;
}

bool SystemInformation::IsMobileDevice() {
    // The names must match exactly, case included; another platform name counts as not mobile.
    const std::string platform = Platform();
    return platform == "Android" || platform == "IPhonePlayer";
}

}  // namespace VorbelGames
