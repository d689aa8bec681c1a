/*
 * Ties the entry-point scene to the project installer. Inject has to run before InstallBindings,
 * which uses the installer pointer stored there. Both overrides that extend a base step run the
 * base version first.
 */
#include "game/shell/app/EntryPointSceneController.h"

#include "game/services/navigation/NavigationRoutes.h"
#include "game/shell/app/ProjectInstaller.h"
#include "game/shell/app/SceneContext.h"
#include "game/shell/core/AppHelper.h"

void EntryPointSceneController::Inject(platform::DiContainer& container) {
    _projectInstaller = &container.Resolve<Tarnok::Installer::ProjectInstaller>();
}

void EntryPointSceneController::InstallBindings(platform::DiContainer& container) {
    SceneController::InstallBindings(container);
    // The installer keeps shared ownership of the container, which the reference parameter cannot
    // give.
    _projectInstaller->ChangeTargetSceneContainer(Tarnok::SceneContext::Of(*this).Container());
}

std::optional<VorbelGames::Navigation::Configuration> EntryPointSceneController::GetRootViewConfiguration() {
    return Helper::NavigationRoutes::RootViewConfiguration(Helper::Scene::EntryPoint);
}

void EntryPointSceneController::FinishTransition() {
    SceneController::FinishTransition();
    Helper::AppHelper::Initialize();
}
