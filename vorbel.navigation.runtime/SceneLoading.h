#pragma once
// What navigation asks of scene management: load a named scene alone or on top of the open ones
// (with progress and deferred activation), list a loaded scene's root objects, unload assets no
// longer referenced. The application installs the loader that serves it (per thread).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/ui/Node.h"

namespace VorbelGames::Navigation {

enum class LoadSceneMode { Single, Additive };

class SceneLoadOperation {
public:
    virtual ~SceneLoadOperation() = default;
    // 0..1; holds at 0.9 while activation is not allowed, as engines do.
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
    virtual void SetAllowSceneActivation(bool allow) = 0;
};

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode) = 0;
    virtual bool IsSceneLoaded(const std::string& sceneName) const = 0;
    // The root objects of a loaded scene, in order; empty when it is not loaded.
    virtual std::vector<platform::Node*> GetRootObjects(const std::string& sceneName) const = 0;
    virtual platform::Task<void> UnloadUnusedAssetsAsync() = 0;
};

class SceneLoading {
public:
    static void SetLoader(std::shared_ptr<ISceneLoader> loader);
    // The installed loader; throws std::logic_error when none is.
    static ISceneLoader& Loader();
    static bool HasLoader();
    static void ResetForTests();
};

}  // namespace VorbelGames::Navigation
