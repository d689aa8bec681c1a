/*
 * Fills the project container and decides which container new views and pooled objects are
 * injected from. Configure comes first, because InstallBindings needs the pattern set and Start
 * needs the view set; InstallBindings in turn comes before Start, which hands the project
 * container to the spawn pools. From then on the navigator calls SpawnView, which injects each
 * view and runs the spawn hooks on it, and a scene can redirect later spawns through
 * ChangeTargetSceneContainer.
 */
#include "game/shell/app/ProjectInstaller.h"

#include <stdexcept>

#include "VorbelSDK.Runtime/Pool/TemplateSystem.h"
#include "game/services/feedback/MMVibrationHelper.h"
#include "game/services/navigation/NavigationHelper.h"
#include "game/services/navigation/NavigationViewSpawner.h"
#include "game/shell/core/InjectionExt.h"
#include "game/shell/core/ResourcesLoadHelper.h"
#include "platform/core/Random.h"
#include "platform/ui/Screen.h"

namespace Tarnok::Installer {

using VorbelGames::Logging::Log;
using VorbelGames::Navigation::ViewController;

void ProjectInstaller::Configure(const ProjectInstallerSettings& settings,
                                 std::shared_ptr<Helper::MMVibrationPatternSet> patterns) {
    editorLogLevel = settings.editorLogLevel;
    runtimeLogLevel = settings.runtimeLogLevel;
    IsCheatMode = settings.IsCheatMode;
    NeverSleep = settings.NeverSleep;
    // The view set is copied into a shared constant object, so later changes to the settings do
    // not reach it.
    navigationViewSet = std::make_shared<const Helper::NavigationViewSet>(settings.navigationViewSet);
    vibrationPatterSet = std::move(patterns);
}

void ProjectInstaller::InstallBindings(std::shared_ptr<platform::DiContainer> projectContainer) {
    if (!projectContainer) throw std::invalid_argument("ProjectInstaller::InstallBindings: no container");
    if (!vibrationPatterSet)
        throw std::logic_error("ProjectInstaller::InstallBindings: no vibration pattern set");
    _projectContainer = std::move(projectContainer);
    platform::DiContainer& container = *_projectContainer;
    container.BindInstance<ProjectInstaller>(*this);
    container.BindInstance<Helper::MMVibrationPatternSet>(vibrationPatterSet);
    // Passes the configured value; Start sets the field to false only afterwards.
    container.BindInstance<bool>(IsCheatMode, CHEAT_MODE_ID);

    // The SDK's template system: one component on a node of its own, kept with the installer.
    platform::NodePtr templateNode = GetNode().CreateChild("TemplateSystem");
    auto* templateSystem = templateNode->AddComponent<VorbelGames::Utility::TemplateSystem>();
    // This shared_ptr points at the component but shares ownership of its node, so holding the
    // binding keeps both alive.
    container.BindInstance<VorbelGames::Utility::TemplateSystem>(
        std::shared_ptr<VorbelGames::Utility::TemplateSystem>(templateNode, templateSystem));

    // Haptic waits draw from the presentation generator, never from the game's streams.
    container.BindInstance<Helper::MMVibrationHelper::RandomRange>(
        std::make_shared<Helper::MMVibrationHelper::RandomRange>(
            [](int min, int max) { return platform::Random::Range(min, max); }));
    // Instantiated last, after the pattern set and the random range are bound, so that the
    // container can supply them to the helper.
    container.BindInstance<Helper::MMVibrationHelper>(container.Instantiate<Helper::MMVibrationHelper>());

    ResourcesLoadHelper::Initialize();
}

void ProjectInstaller::Start() {
    InjectionExt::BindToSpawnPools(_projectContainer);
    ResourcesLoadHelper::Initialize();
    InitializeViewNavigation();
    SetupLog();
    IsCheatMode = false;
    if (NeverSleep) platform::Screen::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
    Log::Verbose(LOG_CATEGORY, "Start");
}

void ProjectInstaller::InitializeViewNavigation() {
    if (!navigationViewSet) throw std::logic_error("ProjectInstaller: no navigation view set");
    auto& navigation = Helper::NavigationHelper::SingleNavigation::Instance();
    // The handler captures this, so the installer must outlive the navigator's use of it. The
    // despawn handler calls a static method and needs no instance.
    navigation.SpawnAsync = [this](std::string viewName, platform::Node* parent) {
        return SpawnView(std::move(viewName), parent);
    };
    navigation.Despawn = [](platform::Node& view) { DespawnView(view); };
}

void ProjectInstaller::SetupLog() {
    Log::SetLevel(runtimeLogLevel);
}

// The null check comes before the assignment, so a refused call leaves the previous target in
// place. Views and spawn pools are switched together to keep both on the same container.
void ProjectInstaller::ChangeTargetSceneContainer(std::shared_ptr<platform::DiContainer> container) {
    if (!container) throw std::invalid_argument("ProjectInstaller::ChangeTargetSceneContainer: no container");
    _targetSceneContainer = container;
    InjectionExt::BindToSpawnPools(std::move(container));
}

platform::Task<ViewController*> ProjectInstaller::SpawnView(std::string viewName, platform::Node* parent) {
    // The container is chosen when the spawn starts; it is kept alive until the view is built.
    std::shared_ptr<platform::DiContainer> container =
        _targetSceneContainer ? _targetSceneContainer : _projectContainer;
    if (!container) throw std::logic_error("ProjectInstaller: bindings not installed yet");
    // The injector owns copies of the container pointer and the hook list. A scene change or an
    // AddSpawnHook call while the spawn is suspended therefore affects later spawns, not this one.
    Helper::NavigationViewSpawner::Injector injector = [container,
                                                        hooks = _spawnHooks](platform::Node& tree) {
        // Injection precedes the hooks, which may rely on the injected members, and the hooks run
        // in the order they were added.
        InjectionExt::InjectTree(*container, tree);
        for (const SpawnHook& hook : hooks) hook(tree, *container);
    };
    // Named task: g++ 12 mishandles non-trivial temporaries in a co_await expression.
    platform::Task<ViewController*> spawn =
        Helper::NavigationViewSpawner::SpawnView(navigationViewSet, injector, std::move(viewName), parent);
    ViewController* view = co_await spawn;
    co_return view;
}

void ProjectInstaller::DespawnView(platform::Node& view) {
    Helper::NavigationViewSpawner::DespawnView(view);
}

platform::DiContainer& ProjectInstaller::ProjectContainer() const {
    if (!_projectContainer) throw std::logic_error("ProjectInstaller: bindings not installed yet");
    return *_projectContainer;
}

// Makes the same choice as SpawnView, and throws through ProjectContainer when neither container
// is set.
platform::DiContainer& ProjectInstaller::SpawnContainer() const {
    return _targetSceneContainer ? *_targetSceneContainer : ProjectContainer();
}

}  // namespace Tarnok::Installer
