#pragma once
// Named scenes. A scene is built by its registered factory, which adds the scene's root nodes;
// loading alone (Single) first unloads every other scene except the one that survives scene
// changes ("DontDestroyOnLoad"); loading additively keeps them. Loads take a few frames, report
// progress, and wait at 0.9 for allowSceneActivation, as engines do. Per thread, with a reset.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Cancellation.h"
#include "platform/core/Subject.h"
#include "platform/core/Task.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/ui/Node.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

struct SceneData;

// A handle on a loaded (or once loaded) scene; an empty handle is not valid.
class Scene {
public:
    Scene() = default;
    bool IsValid() const { return static_cast<bool>(_data); }
    const std::string& name() const;
    int handle() const;
    bool isLoaded() const;
    // The root nodes in order (destroyed ones are dropped).
    std::vector<NodePtr> GetRootGameObjects() const;
    size_t rootCount() const { return GetRootGameObjects().size(); }
    // Makes `node` a root of this scene (taking it from its parent or its former scene).
    void AddRootNode(const NodePtr& node) const;
    bool operator==(const Scene& o) const { return _data == o._data; }

private:
    friend class SceneManager;
    explicit Scene(std::shared_ptr<SceneData> data) : _data(std::move(data)) {}
    std::shared_ptr<SceneData> _data;
};

using SceneFactory = std::function<void(Scene& scene)>;

// A scene load in progress; scene() is valid once it is done.
class SceneLoadOperation : public AsyncOperation {
public:
    SceneLoadOperation(std::string name, LoadSceneMode mode) : _name(std::move(name)), _mode(mode) {}
    const std::string& sceneName() const { return _name; }
    Scene scene() const { return _scene; }

private:
    friend class SceneManager;
    std::string _name;
    LoadSceneMode _mode;
    int _frames = 0;
    Scene _scene;
};

struct SceneChange {
    Scene scene;
    LoadSceneMode mode = LoadSceneMode::Single;
};

class SceneManager {
public:
    static constexpr const char* DONT_DESTROY_ON_LOAD = "DontDestroyOnLoad";

    static void RegisterScene(const std::string& name, SceneFactory factory);
    static bool HasScene(const std::string& name);
    // Frames a load takes before it can activate (default 3: progress 0.3, 0.6, 0.9).
    static void SetLoadFrames(int frames);

    // Loads at once. Throws std::out_of_range for an unregistered name.
    static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over the following frames of the current main loop.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    // Loads, activating as soon as it may; `onProgress` hears the progress every frame.
    static Task<Scene> LoadSceneTask(std::string name, LoadSceneMode mode = LoadSceneMode::Single,
                                     CancellationToken token = {},
                                     std::function<void(float)> onProgress = {});
    // Destroys the scene's roots. False when no such scene is loaded.
    static bool UnloadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static int sceneCount();  // loaded scenes, the survivor scene not counted
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);

    // Moves a root node into the scene that survives scene changes.
    static void DontDestroyOnLoad(const NodePtr& node);
    static Scene DontDestroyOnLoadScene();
    // The first active node with this name among the roots of every loaded scene (survivors last),
    // or a path from a root ("Navigator/PopupGroup"); nullptr when none.
    static Node* FindNode(std::string_view nameOrPath);

    static Observable<SceneChange> sceneLoaded();
    static Observable<Scene> sceneUnloaded();
};

}  // namespace platform
