#pragma once
// The application from process start to the title: the project context (the project container,
// the installer with its authored settings, the server connector), the scenes of the shell with
// their contents, the view templates, the tournament platform's lobby screen, and the first scene.
// Front ends build one per application (one per thread), after the loop, the UI system, the input
// module, the preference store, the sounds and the texts are in place, and keep it for the run.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/app/ProjectInstaller.h"
#include "game/shell/core/ShellServices.h"
#include "game/shell/lobby/TournamentLobbyScreen.h"
#include "game/shell/popups/NoticeToast.h"
#include "platform/core/DiContainer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Node.h"

namespace VorbelGames {
class ServerConnector;
}
namespace platform {
class HttpClient;
}

namespace Tarnok {

struct ShellOptions {
    std::filesystem::path assetRoot;  // empty: platform::Resources::AssetRoot()
    // The service start-up; none: the service SDK's (VorbelServiceStartup).
    std::shared_ptr<IServiceStartup> serviceStartup;
    // The way into the tournament platform; none: the match flow (SkillzGameController).
    std::shared_ptr<IMatchFlow> matchFlow;
    // The version the pause popup shows; none: the packaged build record (EasyBuildSettings).
    std::optional<BuildVersion> buildVersion;
    // The game server's base URL; none: the connector's authored setting.
    std::optional<std::string> serverUrl;
    // Replaces the authored runtime log level (a front end's verbosity option).
    std::optional<VorbelGames::Logging::Log::LogLevel> runtimeLogLevel;
    // The game scene's contents; none: the game's scene controller under a scene container.
    platform::SceneFactory gameScene;
    // The seed of each lobby match; none: its number in the lobby.
    TournamentLobbyScreen::SeedSource lobbySeeds;
};

class ShellApplication {
public:
    static constexpr const char* FIRST_SCENE = "Init";
    static constexpr const char* PROJECT_CONTEXT = "ProjectContext";
    static constexpr const char* SERVER_SETTINGS_FILE = "settings/ServerConnector.json";
    // The game server when the settings name none: this machine, never an outside host.
    static constexpr const char* FALLBACK_SERVER_URL = "http://127.0.0.1:18080";

    // Builds the project context: reads the settings, fills the project container (the installer's
    // binding hook) and makes the navigator, the connector and the lobby screen. Needs the thread's
    // main loop. Errors in the authored files are logged and in SettingsErrors().
    explicit ShellApplication(ShellOptions options);
    ~ShellApplication();
    ShellApplication(const ShellApplication&) = delete;
    ShellApplication& operator=(const ShellApplication&) = delete;

    // Opens the first scene; the installer's start hook and the entry-point loader run on the next
    // frame.
    void Start();

    Installer::ProjectInstaller& Installer() const { return *_installer; }
    platform::DiContainer& ProjectContainer() const { return *_projectContainer; }
    VorbelGames::ServerConnector* Connector() const { return _connector.get(); }
    TournamentLobbyScreen& LobbyScreen() const { return *_lobby; }
    // Where Helper::NoticeHelper's notices show, over every screen.
    NoticeToast& Notices() const { return *_notices; }
    const std::vector<std::string>& SettingsErrors() const { return _settingsErrors; }

    // The shell's scene names and view templates, registered by the constructor.
    static void RegisterScenes(std::shared_ptr<platform::DiContainer> projectContainer,
                               platform::SceneFactory gameScene);
    static void RegisterTemplates();

private:
    void CreateConnector(const std::filesystem::path& assetRoot, const std::optional<std::string>& serverUrl);

    ShellOptions _options;
    std::shared_ptr<platform::DiContainer> _projectContainer;
    platform::NodePtr _projectContext;
    Installer::ProjectInstaller* _installer = nullptr;
    std::unique_ptr<platform::HttpClient> _httpClient;
    std::unique_ptr<VorbelGames::ServerConnector> _connector;
    platform::NodePtr _lobbyRoot;
    TournamentLobbyScreen* _lobby = nullptr;
    platform::NodePtr _noticeRoot;
    NoticeToast* _notices = nullptr;
    std::vector<std::string> _settingsErrors;
};

}  // namespace Tarnok
