#pragma once
// The project-wide installer: fills the project container when the application starts, and on
// its first frame routes pool instantiation through the container, installs the navigator's spawn
// and despawn handlers, sets the log level, clears the developer switch and keeps the screen on.
// It lives on a node that survives scene changes, for the whole process.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/services/feedback/MMVibrationPatternSet.h"
#include "game/services/navigation/NavigationViewSet.h"
#include "game/shell/app/ProjectInstallerSettings.h"
#include "platform/core/DiContainer.h"
#include "platform/core/Task.h"
#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/ViewController.h"

namespace Tarnok::Installer {

class ProjectInstaller : public platform::Component {
public:
    using LogLevel = VorbelGames::Logging::Log::LogLevel;
    static constexpr const char* LOG_CATEGORY = "ProjectInstaller";
    static constexpr const char* CHEAT_MODE_ID = "CheatMode";

    // --- the asset's fields ---
    LogLevel editorLogLevel = LogLevel::Verbose;  // development runs inside an editor; never applied here
    LogLevel runtimeLogLevel = LogLevel::Warning;
    bool IsCheatMode = true;
    bool NeverSleep = true;
    std::shared_ptr<const Helper::NavigationViewSet> navigationViewSet;
    std::shared_ptr<Helper::MMVibrationPatternSet> vibrationPatterSet;

    // Takes the authored values; the pattern set is loaded by the caller from the named folder.
    void Configure(const ProjectInstallerSettings& settings,
                   std::shared_ptr<Helper::MMVibrationPatternSet> patterns);

    // The binding hook, run while the project container is built.
    void InstallBindings(std::shared_ptr<platform::DiContainer> projectContainer);
    void InitializeViewNavigation();
    void SetupLog();
    // Views are instantiated through this container from now on (the entry-point scene sets it).
    void ChangeTargetSceneContainer(std::shared_ptr<platform::DiContainer> container);

    // The navigator's handlers: one frame's wait, the view set's template built under `parent`
    // through the target container (else the project's), its view controller.
    platform::Task<VorbelGames::Navigation::ViewController*> SpawnView(std::string viewName,
                                                                       platform::Node* parent);
    static void DespawnView(platform::Node& view);

    // Runs on every view spawned from now on, after its injection (wiring the game page, say).
    using SpawnHook = std::function<void(platform::Node& view, platform::DiContainer& container)>;
    void AddSpawnHook(SpawnHook hook) { _spawnHooks.push_back(std::move(hook)); }

    platform::DiContainer& ProjectContainer() const;
    // The container views are instantiated through: the target scene container, else the project's.
    platform::DiContainer& SpawnContainer() const;
    bool HasTargetSceneContainer() const { return static_cast<bool>(_targetSceneContainer); }

protected:
    // The start hook, on the installer's first frame.
    void Start() override;

private:
    std::shared_ptr<platform::DiContainer> _projectContainer;
    std::shared_ptr<platform::DiContainer> _targetSceneContainer;
    std::vector<SpawnHook> _spawnHooks;
};

}  // namespace Tarnok::Installer
