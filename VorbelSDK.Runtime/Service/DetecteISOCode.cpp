/*
 * Reads the language and country codes from the current device afresh on each call and logs what
 * was read. The country is the mobile network's first, and the locale's only when that is empty.
 */
#include "VorbelSDK.Runtime/Service/DetecteISOCode.h"

#include <cctype>

#include "platform/core/PlatformLog.h"
#include "platform/device/DeviceFacts.h"

namespace VorbelGames {
namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative char values
// other than EOF.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string DetecteISOCode::GetLanguageCode() {
    const std::string code = platform::Device::Current().Locale().language;
    platform::PlatformLog::Info("Android lang: " + code);
    return code;
}

std::string DetecteISOCode::GetSimCountryCode() {
    const std::string code = Lower(platform::Device::Current().NetworkCountryIso());
    platform::PlatformLog::Info("Android U-SIM Country: " + code);
    return code;
}

std::string DetecteISOCode::GetCountryCode() {
    std::string code = GetSimCountryCode();
    if (!code.empty()) return code;
    const std::string country = platform::Device::Current().Locale().country;
    platform::PlatformLog::Info("Android Country: " + country);
    return Lower(country);
}

}  // namespace VorbelGames
