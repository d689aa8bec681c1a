/*
 * Keeps one thread's scenes as shared records that Scene handles point to, and builds each by
 * running its registered factory. A direct load unloads the old scenes if the mode is Single,
 * lists the new record, runs the factory and then notifies subscribers; the asynchronous form
 * counts frames and then takes the same path. Adding a root first removes it from the other
 * records. The survivor record stays outside the loaded list, which is why a Single load does not
 * touch it.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/core/Awaitables.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"

namespace platform {

// Handles share this record, so it can outlive the unloading: name and handle stay readable while
// `loaded` is false and the roots are gone.
struct SceneData {
    std::string name;
    int handle = 0;
    bool loaded = true;
    std::vector<NodePtr> roots;
};

namespace {

struct SceneRegistry {
    std::map<std::string, SceneFactory> factories;
    std::vector<std::shared_ptr<SceneData>> loaded;  // in load order
    std::shared_ptr<SceneData> survivors;
    std::shared_ptr<SceneData> active;
    int nextHandle = 1;
    int loadFrames = 3;
    Subject<SceneChange> onLoaded;
    Subject<Scene> onUnloaded;
};

thread_local SceneRegistry t_scenes;

void DropFromAllScenes(const Node* node) {
    auto drop = [node](SceneData& d) {
        std::erase_if(d.roots, [node](const NodePtr& r) { return r.get() == node; });
    };
    for (auto& s : t_scenes.loaded) drop(*s);
    if (t_scenes.survivors) drop(*t_scenes.survivors);
}

// The record leaves the list and gives up its roots before any node is destroyed, so code that
// runs during the destruction already finds the scene unloaded. If it was the active scene, the
// earliest loaded one left takes over, or none.
void Unload(const std::shared_ptr<SceneData>& data, const Scene& handle) {
    std::erase(t_scenes.loaded, data);
    data->loaded = false;
    auto roots = std::move(data->roots);
    data->roots.clear();
    for (auto& root : roots) root->DestroyImmediate();
    if (t_scenes.active == data)
        t_scenes.active = t_scenes.loaded.empty() ? nullptr : t_scenes.loaded.front();
    t_scenes.onUnloaded.OnNext(handle);
}

// Depth first, a node before its children. An inactive node ends the search of its whole subtree.
Node* FindActiveByName(Node& node, std::string_view name) {
    if (!node.activeInHierarchy()) return nullptr;
    if (node.Name() == name) return &node;
    for (const auto& child : node.Children())
        if (Node* found = FindActiveByName(*child, name)) return found;
    return nullptr;
}

std::vector<std::shared_ptr<SceneData>> SearchOrder() {
    auto order = t_scenes.loaded;
    if (t_scenes.survivors) order.push_back(t_scenes.survivors);
    return order;
}

}  // namespace

// --- Scene ---

const std::string& Scene::name() const {
    // The function returns a reference, so an empty handle needs a string that outlives the call.
    static const std::string empty;
    return _data ? _data->name : empty;
}

int Scene::handle() const {
    return _data ? _data->handle : 0;
}

bool Scene::isLoaded() const {
    return _data && _data->loaded;
}

std::vector<NodePtr> Scene::GetRootGameObjects() const {
    if (!_data) return {};
    // Roots that were destroyed or put under a parent since have left the scene.
    std::erase_if(_data->roots, [](const NodePtr& n) { return n->IsDestroyed() || n->Parent() != nullptr; });
    return _data->roots;
}

void Scene::AddRootNode(const NodePtr& node) const {
    if (!_data || !node) throw std::invalid_argument("Scene::AddRootNode needs a valid scene and node");
    if (!_data->loaded) throw std::logic_error("Scene::AddRootNode on unloaded scene " + _data->name);
    // GetRootGameObjects drops nodes that have a parent, so the node is detached before it is
    // listed.
    node->SetParent(nullptr);
    // This also covers the scene itself: adding a root a second time moves it to the end instead
    // of listing it twice.
    DropFromAllScenes(node.get());
    _data->roots.push_back(node);
}

// --- SceneManager ---

void SceneManager::RegisterScene(const std::string& name, SceneFactory factory) {
    if (!factory) throw std::invalid_argument("SceneManager::RegisterScene: empty factory for " + name);
    t_scenes.factories[name] = std::move(factory);
}

bool SceneManager::HasScene(const std::string& name) {
    return t_scenes.factories.count(name) != 0;
}

void SceneManager::SetLoadFrames(int frames) {
    // With 0 frames the counting block in LoadSceneAsync would be skipped, and progress would stay
    // at 0 while activation is held back.
    t_scenes.loadFrames = std::max(1, frames);
}

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto it = t_scenes.factories.find(name);
    if (it == t_scenes.factories.end()) throw std::out_of_range("SceneManager: no scene named " + name);
    // A copy, because the factory or a callback during the unloading may register this name again
    // and replace the stored function.
    SceneFactory factory = it->second;
    if (mode == LoadSceneMode::Single) {
        // A copy, since each Unload erases its record from the list.
        auto old = t_scenes.loaded;
        for (auto& s : old) Unload(s, Scene(s));
    }
    auto data = std::make_shared<SceneData>();
    data->name = name;
    data->handle = t_scenes.nextHandle++;
    t_scenes.loaded.push_back(data);
    // Set before the factory runs, so the factory already sees its scene as active. An additive
    // load takes this place only when no scene is active.
    if (mode == LoadSceneMode::Single || !t_scenes.active) t_scenes.active = data;
    Scene scene(data);
    factory(scene);
    t_scenes.onLoaded.OnNext(SceneChange{scene, mode});
    return scene;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 LoadSceneMode mode) {
    // Checked here so that an unknown name throws to the caller and not later inside the loop's
    // step.
    if (!HasScene(name)) throw std::out_of_range("SceneManager: no scene named " + name);
    auto op = std::make_shared<SceneLoadOperation>(name, mode);
    op->Start(MainLoop::Current(), [](AsyncOperation& base) {
        auto& self = static_cast<SceneLoadOperation&>(base);
        // Read at every step, so SetLoadFrames also affects loads already under way.
        const int frames = t_scenes.loadFrames;
        if (self._frames < frames) {
            ++self._frames;
            self.SetProgress(static_cast<float>(0.9 * self._frames / frames));
            // With 2 frames, the first step sets 0.45 and returns; the second sets 0.9 and goes
            // on, so it can activate in that same frame.
            if (self._frames < frames) return;
        }
        if (!self.allowSceneActivation()) return;
        // Stored before Finish, because callers read scene() once the operation is done.
        self._scene = LoadScene(self._name, self._mode);
        self.Finish();
    });
    return op;
}

Task<Scene> SceneManager::LoadSceneTask(std::string name, LoadSceneMode mode, CancellationToken token,
                                        std::function<void(float)> onProgress) {
    // This coroutine holds the operation's only owner, as the loop refers to it weakly. If the
    // token ends the wait before activation, the operation is released and the scene is not
    // loaded.
    auto op = LoadSceneAsync(name, mode);
    while (!op->isDone()) {
        if (onProgress) onProgress(op->progress());
        co_await NextFrame(token);
    }
    // Once the operation is done the loop above stops reporting, so the final value is sent here.
    if (onProgress) onProgress(1.0f);
    Scene scene = op->scene();
    co_return scene;
}

bool SceneManager::UnloadScene(const std::string& name) {
    Scene scene = GetSceneByName(name);
    if (!scene.isLoaded()) return false;
    Unload(scene._data, scene);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    class UnloadOperation : public AsyncOperation {};
    auto op = std::make_shared<UnloadOperation>();
    // The name is looked up when the step runs, and the operation finishes even if no such scene
    // is loaded by then.
    op->Start(MainLoop::Current(), [name](AsyncOperation& self) {
        UnloadScene(name);
        self.Finish();
    });
    return op;
}

int SceneManager::sceneCount() {
    return static_cast<int>(t_scenes.loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= sceneCount())
        throw std::out_of_range("SceneManager::GetSceneAt: no scene at " + std::to_string(index));
    return Scene(t_scenes.loaded[static_cast<size_t>(index)]);
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    // Additive loads can repeat a name; the earliest loaded scene wins.
    for (auto& s : t_scenes.loaded)
        if (s->name == name) return Scene(s);
    if (t_scenes.survivors && name == DONT_DESTROY_ON_LOAD) return Scene(t_scenes.survivors);
    return {};
}

Scene SceneManager::GetActiveScene() {
    return Scene(t_scenes.active);
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    if (!scene.isLoaded() || scene._data == t_scenes.survivors) return false;
    t_scenes.active = scene._data;
    return true;
}

Scene SceneManager::DontDestroyOnLoadScene() {
    if (!t_scenes.survivors) {
        t_scenes.survivors = std::make_shared<SceneData>();
        t_scenes.survivors->name = DONT_DESTROY_ON_LOAD;
        t_scenes.survivors->handle = t_scenes.nextHandle++;
    }
    return Scene(t_scenes.survivors);
}

void SceneManager::DontDestroyOnLoad(const NodePtr& node) {
    if (!node) throw std::invalid_argument("DontDestroyOnLoad: no node");
    if (node->Parent())
        throw std::invalid_argument("DontDestroyOnLoad only works for root nodes: " + node->GetPath());
    DontDestroyOnLoadScene().AddRootNode(node);
}

Node* SceneManager::FindNode(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    for (auto& data : SearchOrder()) {
        for (auto& root : Scene(data).GetRootGameObjects()) {
            if (slash != std::string_view::npos) {
                // For "A/B/C" the root must be called "A", and "B/C" goes to its Find. A miss
                // moves on to the next root, so several roots may share a name.
                if (root->Name() != nameOrPath.substr(0, slash) || !root->activeInHierarchy()) continue;
                Node* found = root->Find(nameOrPath.substr(slash + 1));
                if (found && found->activeInHierarchy()) return found;
            } else if (Node* found = FindActiveByName(*root, nameOrPath)) {
                return found;
            }
        }
    }
    return nullptr;
}

Observable<SceneChange> SceneManager::sceneLoaded() {
    return t_scenes.onLoaded.AsObservable();
}
Observable<Scene> SceneManager::sceneUnloaded() {
    return t_scenes.onUnloaded.AsObservable();
}

namespace {
// Unloads scene by scene so that subscribers still hear each one before the registry, with its
// subjects, is replaced. The survivors' roots are destroyed without such a notice.
void ResetSceneManager() {
    while (!t_scenes.loaded.empty()) {
        // Held by value because Unload erases this entry from the list while still using the
        // record.
        const std::shared_ptr<SceneData> first = t_scenes.loaded.front();
        Unload(first, SceneManager::GetSceneAt(0));
    }
    if (t_scenes.survivors)
        for (auto& root : t_scenes.survivors->roots) root->DestroyImmediate();
    t_scenes = SceneRegistry{};
}

const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Views, "platform.SceneManager",
                                              ResetSceneManager};
}  // namespace

}  // namespace platform
