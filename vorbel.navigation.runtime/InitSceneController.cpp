/*
 * Runs the start-up as forgotten coroutines: OnEnable starts RunAsync, which waits for the
 * bootstrap load and then starts InitializeScene.
 */
#include "vorbel.navigation.runtime/InitSceneController.h"

#include "platform/core/Awaitables.h"
#include "vorbel.navigation.runtime/SceneController.h"

namespace VorbelGames::Navigation {

namespace {
// The node pointer is held across the suspension, so that scene can still be asked whether it was
// destroyed.
platform::Task<void> InitializeScene([[maybe_unused]] platform::NodePtr keep, SceneController* scene) {
    co_await scene->InitializeAsync(nullptr);
    if (!scene->IsDestroyed()) scene->FinishTransition();
}
}  // namespace

void InitSceneController::OnEnable() {
    // Enabling the object again must not start a second run.
    if (_started) return;
    _started = true;
    RunAsync().Forget();
}

platform::Task<void> InitSceneController::RunAsync() {
    auto keep = GetNodePtr();
    auto bootstrap = SceneController::LoadBootstrap();
    while (bootstrap && !bootstrap->isDone()) co_await platform::NextFrame();
    if (IsDestroyed()) co_return;
    if (auto* scene = GetComponent<SceneController>()) InitializeScene(keep, scene).Forget();
}

}  // namespace VorbelGames::Navigation
