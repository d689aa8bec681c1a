#include "tests/vorbel.navigation.runtime/NavigationTestSupport.h"

#include <algorithm>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/TemplateCatalog.h"
#include "vorbel.navigation.runtime/ParametersPool.h"

namespace NavigationTest {

using platform::Task;

Lines& HookLog() {
    thread_local Lines lines;
    return lines;
}

void Record(const std::string& line) { HookLog().push_back(line); }

// --- scenes ---

Task<void> TestSceneController::InitializeAsync(ParametersPtr) {
    Record(GetNode().Name() + ".Initialize");
    co_await platform::NextFrame();
}

void TestSceneController::FinishTransition() { Record(GetNode().Name() + ".FinishTransition"); }

namespace {
class FakeLoadOperation : public SceneLoadOperation {
public:
    FakeLoadOperation(FakeSceneLoader& loader, std::string name, LoadSceneMode mode, int frames)
        : _name(std::move(name)), _mode(mode), _step(0.9f / static_cast<float>(std::max(frames, 1))) {
        _tick = platform::MainLoop::Current().OnUpdate([this, &loader] { Advance(loader); });
    }
    float Progress() const override { return _progress; }
    bool IsDone() const override { return _done; }
    void SetAllowSceneActivation(bool allow) override { _allow = allow; }

private:
    void Advance(FakeSceneLoader& loader) {
        if (_done) return;
        _progress = std::min(0.9f, _progress + _step);
        if (_progress >= 0.9f - 1e-6f && _allow) {
            _progress = 1;
            _done = true;
            loader.Activate(_name, _mode);
            _tick.Dispose();
        }
    }
    std::string _name;
    LoadSceneMode _mode;
    float _step;
    float _progress = 0;
    bool _allow = true;
    bool _done = false;
    platform::Subscription _tick;
};
}  // namespace

std::shared_ptr<SceneLoadOperation> FakeSceneLoader::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    Record("Scenes.Load(" + name + ")");
    if (!_factories.count(name)) return nullptr;
    return std::make_shared<FakeLoadOperation>(*this, name, mode, framesToLoad);
}

void FakeSceneLoader::Activate(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        for (auto& [scene, roots] : _loaded)
            for (auto& root : roots) root->DestroyImmediate();
        _loaded.clear();
    }
    _loaded[name] = _factories.at(name)();
    Record("Scenes.Activated(" + name + ")");
}

std::vector<platform::Node*> FakeSceneLoader::GetRootObjects(const std::string& name) const {
    std::vector<platform::Node*> roots;
    if (auto it = _loaded.find(name); it != _loaded.end())
        for (const auto& root : it->second) roots.push_back(root.get());
    return roots;
}

Task<void> FakeSceneLoader::UnloadUnusedAssetsAsync() {
    Record("Scenes.UnloadUnusedAssets");
    co_await platform::NextFrame();
}

FakeSceneLoader::Factory SceneWithRoot(const std::string& sceneName, std::string rootPage, TransitionType rootTransition) {
    return [sceneName, rootPage, rootTransition] {
        auto decoration = platform::Node::Create("Decoration");
        auto root = platform::Node::Create(sceneName);
        auto* controller = root->AddComponent<TestSceneController>();
        if (!rootPage.empty()) {
            controller->rootView = [rootPage, rootTransition] {
                return Configuration::Builder()
                    .SetName(rootPage, true)
                    .SetLayer(ContentLayer::Page)
                    .SetTransitionType(rootTransition)
                    .Build();
            };
        }
        return std::vector<platform::NodePtr>{decoration, root};
    };
}

// --- fixture ---

namespace {
Task<ViewController*> SpawnFromCatalog(std::string name, platform::Node* parent) {
    co_await platform::NextFrame();
    auto node = platform::TemplateCatalog::Instantiate(name, parent);
    co_return node->GetComponent<ViewController>();
}
}  // namespace

void NavigationFixture::SetUp() {
    HookLog().clear();
    VorbelGames::Logging::Log::SetLevel(VorbelGames::Logging::Log::LogLevel::Verbose);
    platform::PlatformLog::SetSink([this](platform::LogType, std::string_view line) { _logLines.emplace_back(line); });
    _previousHandler = platform::TaskRuntime::SetUnobservedExceptionHandler([this](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            _unobserved.emplace_back(e.what());
        }
    });
    _flush = _loop.Loop().Add(platform::FramePhase::Layout, [] { platform::Node::FlushPendingDestroys(); });
    _scenes = std::make_shared<FakeSceneLoader>();
    SceneLoading::SetLoader(_scenes);
    _nav = &SingleNavigation::CreateDefault();
    _nav->SpawnAsync = [](std::string name, platform::Node* parent) { return SpawnFromCatalog(std::move(name), parent); };
    _nav->Despawn = [](platform::Node& view) { view.Destroy(); };
}

void NavigationFixture::TearDown() {
    SingleNavigation::ResetForTests();
    platform::Node::FlushPendingDestroys();
    SceneLoading::ResetForTests();
    SceneController::ResetForTests();
    platform::TemplateCatalog::ResetForTests();
    ParametersPool::ResetForTests();
    platform::TaskRuntime::SetUnobservedExceptionHandler(_previousHandler);
    platform::PlatformLog::ResetSink();
    VorbelGames::Logging::Log::ResetForTests();
    HookLog().clear();
}

Configuration NavigationFixture::MakeConfig(const std::string& name, ContentLayer layer, TransitionType type,
                                            ParametersPtr parameters) {
    Configuration::Builder builder;
    builder.SetName(name, true).SetLayer(layer).SetTransitionType(type);
    if (parameters) builder.SetParameters(std::move(parameters));
    return builder.Build();
}

void NavigationFixture::PopNow(bool restoreLast, TransitionType type) {
    auto task = Nav().PopAsync(restoreLast, type);
    ASSERT_TRUE(Run(task));
    task.GetResult();
}

void NavigationFixture::ChangeSceneNow(const std::string& scene, TransitionType type, ParametersPtr parameters) {
    Configuration::Builder builder;
    builder.SetName(scene, true).SetTransitionType(type);
    if (parameters) builder.SetParameters(std::move(parameters));
    auto task = Nav().ChangeSceneAsync(builder.Build());
    ASSERT_TRUE(Run(task));
    task.GetResult();
}

Lines NavigationFixture::TakeHooks() {
    Lines lines = std::move(HookLog());
    HookLog().clear();
    return lines;
}

Lines NavigationFixture::WarningsAndErrors() const {
    Lines out;
    for (const auto& line : _logLines)
        if (line.rfind("[V]", 0) != 0 && line.rfind("[D]", 0) != 0 && line.rfind("[I]", 0) != 0) out.push_back(line);
    return out;
}

}  // namespace NavigationTest
