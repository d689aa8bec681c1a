#pragma once
// The installer's authored settings, kept in assets/settings/ProjectInstaller.json: the two log
// levels, the developer switch, never-sleep, the navigation view set (page and popup names to view
// templates) and the folder of the vibration pattern set, relative to the asset root.
//
// {"editorLogLevel": "Verbose", "runtimeLogLevel": "Warning", "IsCheatMode": true, "NeverSleep": true,
//  "navigationViewSet": {"pages": {"TitlePage": "Views/TitlePage"}, "popups": {...}, "systemPopups": {...}},
//  "vibrationPatterSet": "vibration"}
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/services/navigation/NavigationViewSet.h"

namespace Tarnok::Installer {

struct ProjectInstallerSettings {
    using LogLevel = VorbelGames::Logging::Log::LogLevel;

    static constexpr const char* FILE_NAME = "settings/ProjectInstaller.json";

    LogLevel editorLogLevel = LogLevel::Verbose;
    LogLevel runtimeLogLevel = LogLevel::Warning;
    bool IsCheatMode = true;
    bool NeverSleep = true;
    Helper::NavigationViewSet navigationViewSet;
    std::string vibrationPatterSet = "vibration";  // folder under the asset root
};

struct ProjectInstallerSettingsLoad {
    ProjectInstallerSettings settings;
    std::vector<std::string> errors;  // each also logged; the member keeps its default
};

class ProjectInstallerSettingsReader {
public:
    // Reads a settings text. A member of the wrong type, an unknown log level or a view name that is
    // no page, popup or system dialog is an error that names it; missing members keep their default.
    static ProjectInstallerSettingsLoad Parse(std::string_view text, const std::string& sourceName);
    // <assetRoot>/settings/ProjectInstaller.json; a missing or unreadable file is one error.
    static ProjectInstallerSettingsLoad LoadFolder(const std::filesystem::path& assetRoot);
    static std::optional<VorbelGames::Logging::Log::LogLevel> ParseLogLevel(std::string_view name);
};

}  // namespace Tarnok::Installer
