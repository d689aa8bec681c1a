#include "vorbel.navigation.runtime/SceneController.h"

namespace VorbelGames::Navigation {

namespace {
bool& IsLoadedBootstrap() {
    thread_local bool loaded = false;
    return loaded;
}
}  // namespace

std::shared_ptr<SceneLoadOperation> SceneController::LoadBootstrap() {
    if (IsLoadedBootstrap()) return nullptr;
    IsLoadedBootstrap() = true;
    auto& loader = SceneLoading::Loader();
    if (loader.IsSceneLoaded(BOOTSTRAP_SCENE)) return nullptr;
    return loader.LoadSceneAsync(BOOTSTRAP_SCENE, LoadSceneMode::Additive);
}

void SceneController::ResetForTests() { IsLoadedBootstrap() = false; }

}  // namespace VorbelGames::Navigation
