#pragma once
// The entry-point scene: its container becomes the one every later view is instantiated through,
// its root view is the entry-point page, and once its opening transition has closed the
// application-wide settings are applied.
#include "game/shell/core/IInjectable.h"
#include "vorbel.navigation.runtime/SceneController.h"

namespace Tarnok::Installer {
class ProjectInstaller;
}

class EntryPointSceneController : public VorbelGames::Navigation::SceneController,
                                  public Tarnok::IInjectable {
public:
    void Inject(platform::DiContainer& container) override;
    void InstallBindings(platform::DiContainer& container) override;
    std::optional<VorbelGames::Navigation::Configuration> GetRootViewConfiguration() override;
    void FinishTransition() override;

private:
    Tarnok::Installer::ProjectInstaller* _projectInstaller = nullptr;
};
