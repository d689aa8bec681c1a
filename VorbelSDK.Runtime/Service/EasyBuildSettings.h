#pragma once
// The build's version record, packaged with the assets as EasyBuildSettings.json. The front end
// loads it once per application (LoadFolder + Install); Load() gives the thread's record.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/DeviceFacts.h"

namespace VorbelGames {

// Of a platform's build-pipeline settings only the define-symbol texts are read at run time.
struct EasyBuildPlatformSettings {
    std::string releaseDefineSymbols;
    std::string developmentDefineSymbols;
};

struct EasyBuildSettingsLoad;

class EasyBuildSettings {
public:
    static constexpr const char* FILE_NAME = "EasyBuildSettings.json";

    std::string CompanyName = "VorbelGames";
    std::string ProductName = "Tarnok";
    std::string ApplicationIdentifier = "com.vorbelgames.tarnok";
    std::string BundleVersion = "1.0.0";
    int32_t BundleCode = 1;
    bool Development = false;
    EasyBuildPlatformSettings ios;
    EasyBuildPlatformSettings aos;

    // "Ver " + BundleVersion.
    std::string GetDisplayVersion() const;
    // "Ver {0} ({1})" with BundleVersion and BundleCode.
    std::string GetDisplayBuildVersion() const;
    int32_t GetVersionCode() const { return BundleCode; }
    // The development texts when Development is set, else the release texts.
    std::string GetAndroidDefineSymbols() const;
    std::string GetIosDefineSymbols() const;

    // The application facts the platform reports from this record.
    platform::ApplicationInfo ToApplicationInfo() const;

    // Reads a record. Members of the wrong type or with a bad value (an empty identifier, a
    // version that is not dot-separated decimal numbers) keep the fresh record's value and are
    // logged and returned in `errors`; missing members keep it silently. A missing or unreadable
    // file gives the fresh record and one error.
    static EasyBuildSettingsLoad LoadFile(const std::filesystem::path& file);
    // <assets>/EasyBuildSettings.json
    static EasyBuildSettingsLoad LoadFolder(const std::filesystem::path& assetsFolder);

    // The thread's packaged record.
    static void Install(EasyBuildSettings settings);
    // The installed record; before Install, a fresh record (with one warning per thread).
    static const EasyBuildSettings& Load();
};

struct EasyBuildSettingsLoad {
    EasyBuildSettings settings;
    std::vector<std::string> errors;
};

}  // namespace VorbelGames
