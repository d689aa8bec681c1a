/*
 * Starts the additive load of the bootstrap scene at most once per thread until the registered
 * reset clears the flag.
 */
#include "vorbel.navigation.runtime/SceneController.h"

#include "platform/core/ThreadServices.h"

namespace VorbelGames::Navigation {

namespace {
bool& IsLoadedBootstrap() {
    thread_local bool loaded = false;
    return loaded;
}
}  // namespace

std::shared_ptr<platform::SceneLoadOperation> SceneController::LoadBootstrap() {
    if (IsLoadedBootstrap()) return nullptr;
    // Set before the loaded check, so a second call made while the load is still running returns
    // null instead of starting another.
    IsLoadedBootstrap() = true;
    if (platform::SceneManager::GetSceneByName(BOOTSTRAP_SCENE).isLoaded()) return nullptr;
    return platform::SceneManager::LoadSceneAsync(BOOTSTRAP_SCENE, platform::LoadSceneMode::Additive);
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Views, "navigation.SceneController",
                                              [] { IsLoadedBootstrap() = false; }};
}  // namespace

}  // namespace VorbelGames::Navigation
