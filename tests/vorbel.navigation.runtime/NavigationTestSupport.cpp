/*
 * Gives the navigation tests a working environment and a record of what happened in it. The
 * fixture's SetUp installs log, exception and unload handlers and creates a navigation whose views
 * come from the template catalog, so it has to run before the helpers. Test scenes and the unload
 * handler append to one hook log, which a test takes to check the order of calls. The pop and
 * scene-change helpers start a task and run it to its end.
 */
#include "tests/vorbel.navigation.runtime/NavigationTestSupport.h"

#include <algorithm>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TemplateCatalog.h"
#include "vorbel.navigation.runtime/ParametersPool.h"

namespace NavigationTest {

using platform::Task;

// One list per thread, so that scene controllers and free functions can record without knowing the
// fixture.
Lines& HookLog() {
    thread_local Lines lines;
    return lines;
}

void Record(const std::string& line) {
    HookLog().push_back(line);
}

// --- scenes ---

Task<void> TestSceneController::InitializeAsync(ParametersPtr) {
    Record(GetNode().Name() + ".Initialize");
    // Makes initialising last beyond the call, so the navigation really has to wait for it.
    co_await platform::NextFrame();
}

void TestSceneController::FinishTransition() {
    Record(GetNode().Name() + ".FinishTransition");
}

void RegisterSceneWithRoot(const std::string& sceneName, std::string rootPage,
                           TransitionType rootTransition) {
    platform::SceneManager::RegisterScene(sceneName,
                                          [sceneName, rootPage, rootTransition](platform::Scene& scene) {
                                              Record("Scene.Build(" + sceneName + ")");
                                              // A root node without a controller comes first, so a
                                              // search that looks only at the first root would
                                              // fail to find the scene's controller.
                                              scene.AddRootNode(platform::Node::Create("Decoration"));
                                              auto root = platform::Node::Create(sceneName);
                                              auto* controller = root->AddComponent<TestSceneController>();
                                              // An empty page name leaves rootView unset.
                                              if (!rootPage.empty()) {
                                                  controller->rootView = [rootPage, rootTransition] {
                                                      return Configuration::Builder()
                                                          .SetName(rootPage, true)
                                                          .SetLayer(ContentLayer::Page)
                                                          .SetTransitionType(rootTransition)
                                                          .Build();
                                                  };
                                              }
                                              scene.AddRootNode(root);
                                          });
}

// --- fixture ---

namespace {
// The name is taken by value because the coroutine resumes a frame later, when a reference to the
// caller's string could dangle. The parent has to stay alive over that frame.
Task<ViewController*> SpawnFromCatalog(std::string name, platform::Node* parent) {
    co_await platform::NextFrame();
    auto node = platform::TemplateCatalog::Instantiate(name, parent);
    co_return node->GetComponent<ViewController>();
}
}  // namespace

void NavigationFixture::SetUp() {
    HookLog().clear();
    // Lowest threshold, so that messages of all levels reach the sink below.
    VorbelGames::Logging::Log::SetLevel(VorbelGames::Logging::Log::LogLevel::Verbose);
    platform::PlatformLog::SetSink(
        [this](platform::LogType, std::string_view line) { _logLines.emplace_back(line); });
    // Failures that no one awaited are kept as text; the previous handler is saved for TearDown to
    // put back.
    _previousHandler = platform::TaskRuntime::SetUnobservedExceptionHandler([this](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            _unobserved.emplace_back(e.what());
        }
    });
    _unloadHandler = platform::Resources::AddUnloadHandler([] {
        Record("Assets.UnloadUnused");
        // Reports nothing freed; the recorded line is what matters, as it shows when the unload
        // ran among the other hooks.
        return size_t{0};
    });
    _nav = &SingleNavigation::CreateDefault();
    _nav->SpawnAsync = [](std::string name, platform::Node* parent) {
        return SpawnFromCatalog(std::move(name), parent);
    };
    _nav->Despawn = [](platform::Node& view) { view.Destroy(); };
}

void NavigationFixture::TearDown() {
    platform::Resources::RemoveUnloadHandler(_unloadHandler);
    // The installed handler captures this fixture, so it must be replaced before the fixture goes.
    platform::TaskRuntime::SetUnobservedExceptionHandler(_previousHandler);
    platform::ThreadServices::ResetAll();
    // Comes after the reset, so that lines recorded during it are dropped too.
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
    // Brings a failure of the task into the test; Run alone only tells that it ended.
    task.GetResult();
}

void NavigationFixture::ChangeSceneNow(const std::string& scene, TransitionType type,
                                       ParametersPtr parameters) {
    Configuration::Builder builder;
    builder.SetName(scene, true).SetTransitionType(type);
    if (parameters) builder.SetParameters(std::move(parameters));
    auto task = Nav().ChangeSceneAsync(builder.Build());
    ASSERT_TRUE(Run(task));
    task.GetResult();
}

Lines NavigationFixture::TakeHooks() {
    Lines lines = std::move(HookLog());
    // A moved-from vector has no promised content, so it is emptied explicitly for the next round.
    HookLog().clear();
    return lines;
}

Lines NavigationFixture::WarningsAndErrors() const {
    Lines out;
    // rfind from position 0 matches only at the start of the line. Lines are kept unless they
    // carry one of the three prefixes, so one with an unknown prefix is reported as well.
    for (const auto& line : _logLines)
        if (line.rfind("[V]", 0) != 0 && line.rfind("[D]", 0) != 0 && line.rfind("[I]", 0) != 0)
            out.push_back(line);
    return out;
}

}  // namespace NavigationTest
