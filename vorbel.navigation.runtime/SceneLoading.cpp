/*
 * Keeps one shared scene loader per thread, behind a function-local slot. SetLoader must run on
 * the same thread before Loader is called there; HasLoader tests for it without throwing.
 */
#include "vorbel.navigation.runtime/SceneLoading.h"

#include <stdexcept>

namespace VorbelGames::Navigation {

namespace {
std::shared_ptr<ISceneLoader>& Slot() {
    thread_local std::shared_ptr<ISceneLoader> loader;
    return loader;
}
}  // namespace

void SceneLoading::SetLoader(std::shared_ptr<ISceneLoader> loader) { Slot() = std::move(loader); }

ISceneLoader& SceneLoading::Loader() {
    if (!Slot()) throw std::logic_error("SceneLoading: no scene loader is installed");
    return *Slot();
}

bool SceneLoading::HasLoader() { return Slot() != nullptr; }

void SceneLoading::ResetForTests() { Slot().reset(); }

}  // namespace VorbelGames::Navigation
