/*
 * Sets up a tree navigator for each test and turns its behaviour into plain text that can be
 * compared. SetUp first redirects log lines, unobserved task errors and unload requests to
 * recorders, then builds the navigator and supplies its spawn and despawn functions. Operations
 * then fill a hook log shared beyond the fixture, which TakeHooks empties, while Snapshot and
 * OnScreen read the tree and the nodes directly. TearDown destroys the nodes before it restores
 * the handlers, so that what destruction reports still reaches the recorders.
 */
#include "tests/vorbel.navigation.runtime/TreeNavigationTestSupport.h"

#include <ostream>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/core/Time.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "vorbel.navigation.runtime/NavigationRootBuilder.h"
#include "vorbel.navigation.runtime/ParametersPool.h"

namespace NavigationTest {

using platform::Task;

// Gives a readable form to failed comparisons, such as "history [Home Shop] branches [Home[Home]
// Shop[Shop,ShopPopup]] root Home top Shop".
std::ostream& operator<<(std::ostream& out, const TreeSnapshot& s) {
    auto join = [](const Lines& lines) {
        std::string text;
        for (const auto& line : lines) text += (text.empty() ? "" : " ") + line;
        return text;
    };
    return out << "history [" << join(s.history) << "] branches [" << join(s.branches) << "] root " << s.root
               << " top " << s.top;
}

namespace {
// Waits a frame before creating the node, so each spawn is truly asynchronous and the navigator
// has to cope with a pending one. The parent must outlive that frame.
Task<ViewController*> SpawnFromCatalog(std::string name, platform::Node* parent) {
    co_await platform::NextFrame();
    auto node = platform::TemplateCatalog::Instantiate(name, parent);
    co_return node->GetComponent<ViewController>();
}
}  // namespace

void TreeFixture::SetUp() {
    HookLog().clear();
    VorbelGames::Logging::Log::SetLevel(VorbelGames::Logging::Log::LogLevel::Verbose);
    platform::PlatformLog::SetSink(
        [this](platform::LogType, std::string_view line) { _logLines.emplace_back(line); });
    // An exception_ptr can only be read by rethrowing it. The previous handler is kept for
    // TearDown to put back.
    _previousHandler = platform::TaskRuntime::SetUnobservedExceptionHandler([this](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            _unobserved.emplace_back(e.what());
        }
    });
    // Recording into the hook log lets tests compare when an unload is requested relative to the
    // views' Destroy hooks.
    _unloadHandler = platform::Resources::AddUnloadHandler([] {
        Record("Assets.UnloadUnused");
        return size_t{0};
    });
    _root = NavigationRootBuilder::BuildTree();
    // The navigator has to survive the scene changes it performs, and _nav points into this node.
    platform::SceneManager::DontDestroyOnLoad(_root);
    _nav = _root->GetComponent<TreeNavigation>();
    _nav->SpawnAsync = [](std::string name, platform::Node* parent) {
        return SpawnFromCatalog(std::move(name), parent);
    };
    _nav->Despawn = [](platform::Node& view) { view.Destroy(); };
}

void TreeFixture::TearDown() {
    _root->DestroyImmediate();
    _root.reset();
    // Views despawned earlier may still be waiting for the end of a frame that will not come.
    platform::Node::FlushPendingDestroys();
    platform::Time::SetTimeScale(1.0);
    platform::Resources::RemoveUnloadHandler(_unloadHandler);
    platform::TaskRuntime::SetUnobservedExceptionHandler(_previousHandler);
    platform::ThreadServices::ResetAll();
    // Cleared last, because the destruction above can record hooks of its own.
    HookLog().clear();
}

Configuration TreeFixture::Page(const std::string& name, TransitionType type, ParametersPtr parameters) {
    Configuration::Builder builder;
    builder.SetName(name, true).SetLayer(ContentLayer::Page).SetTransitionType(type);
    if (parameters) builder.SetParameters(std::move(parameters));
    return builder.Build();
}

Configuration TreeFixture::Popup(const std::string& name, TransitionType type) {
    return Configuration::Builder()
        .SetName(name, true)
        .SetLayer(ContentLayer::Popup)
        .SetTransitionType(type)
        .Build();
}

void TreeFixture::ChangeSceneNow(const std::string& scene, ParametersPtr parameters) {
    Configuration::Builder builder;
    builder.SetName(scene, true);
    if (parameters) builder.SetParameters(std::move(parameters));
    Finish(Nav().ChangeSceneAsync(builder.Build()));
}

TreeSnapshot TreeFixture::Snapshot() const {
    const auto& tree = _nav->GetTree();
    TreeSnapshot s;
    s.history = tree.BranchHistory;
    for (const auto& name : tree.BranchNames()) {
        std::string entries;
        for (const auto& entry : tree.FindBranch(name)->Names())
            entries += (entries.empty() ? "" : ",") + entry;
        s.branches.push_back(name + "[" + entries + "]");
    }
    s.root = tree.Root ? tree.Root->Name() : "-";
    s.top = tree.TopBranch ? tree.TopBranch->Name() : "-";
    return s;
}

// Looks at each view's own active flag and skips views already destroyed.
Lines TreeFixture::OnScreen() const {
    Lines names;
    for (ContentLayer layer : {ContentLayer::Page, ContentLayer::Popup})
        for (const auto& child : _nav->GetLayerTransform(layer).Children())
            if (!child->IsDestroyed() && child->activeSelf()) names.push_back(child->Name());
    return names;
}

Lines TreeFixture::TakeHooks() {
    Lines lines = std::move(HookLog());
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    HookLog().clear();
    return lines;
}

}  // namespace NavigationTest
