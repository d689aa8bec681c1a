/*
 * Plays a fixed script against a real navigator on a headless loop and saves a picture after each
 * step. Execute prepares the screen, loop and navigation tree, starts the Run coroutine and turns
 * the loop until it completes. Run drives the navigator and calls Shoot, which lets animations
 * settle, refreshes the two status texts and renders. Failures meet in Execute, where a script
 * exception or an unsaved picture ends as ok = false with a message. The file list and save flag
 * are never reset and the tree is destroyed at the end, so one object serves one run.
 */
#include "vorbel.navigation.runtime/Showcase/NavigationShowcase.h"

#include <exception>
#include <system_error>

#include "platform/core/Awaitables.h"
#include "platform/core/MainLoop.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TemplateCatalog.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "vorbel.navigation.runtime/NavigationRootBuilder.h"
#include "vorbel.navigation.runtime/ParametersPool.h"
#include "vorbel.navigation.runtime/Showcase/ShowcaseViews.h"
#include "vorbel.navigation.runtime/TabViewController.h"
#include "vorbel.navigation.runtime/ToastMessageController.h"
#include "vorbel.navigation.runtime/TreeNavigation.h"

namespace VorbelGames::Navigation::Showcase {

using platform::Color;
using platform::Task;

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr double SETTLE = 0.5;  // long enough for every show and fade of a step to end

// The name is taken by value because the coroutine suspends before using it; a reference to the
// caller's string could be dead by the next frame.
platform::Task<ViewController*> SpawnFromCatalog(std::string name, platform::Node* parent) {
    co_await platform::NextFrame();
    auto node = platform::TemplateCatalog::Instantiate(name, parent);
    co_return node->GetComponent<ViewController>();
}

Configuration PageConfig(const std::string& name, ParametersPtr parameters = nullptr) {
    Configuration::Builder builder;
    builder.SetName(name, true).SetLayer(ContentLayer::Page).SetTransitionType(TransitionType::Fade);
    if (parameters) builder.SetParameters(std::move(parameters));
    return builder.Build();
}

Configuration PopupConfig(const std::string& name) {
    return Configuration::Builder().SetName(name, true).SetLayer(ContentLayer::Popup).Build();
}

// The tree as one line: the history, then every branch with its entries.
std::string Describe(const TreeNavigation::Tree& tree) {
    std::string text = "history:";
    for (const auto& name : tree.BranchHistory) text += " " + name;
    text += "\nbranches:";
    for (const auto& name : tree.BranchNames()) {
        text += " " + name + "[";
        const auto entries = tree.FindBranch(name)->Names();
        // A branch X holding A and B is written as X[A,B]: the comma precedes each entry but the
        // first.
        for (size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
        text += "]";
    }
    return text;
}

class Showcase {
public:
    explicit Showcase(std::filesystem::path folder)
        : _folder(std::move(folder)),
          _registry(&_fonts),
          _renderer(WIDTH, HEIGHT),
          _ui(_renderer, _registry, &_fonts) {}

    Task<void> Run() {
        co_await _nav->ChangeSceneAsync(Configuration::Builder().SetName(SHOWCASE_SCENE, true).Build());
        co_await Shoot("01-root.png", "1. The scene's root branch: Home");

        // With false the branch being left stays in the tree, as Home does here and Shop does when
        // Event opens. The Tabs step passes true, which discards Shop.
        co_await _nav->PushBranchAsync<ViewController>(PageConfig("Shop"), false);
        co_await _nav->PushLeafAsync<ViewController>(PopupConfig("ShopPopup"));
        co_await Shoot("02-shop-branch.png", "2. Branch Shop opened over Home, with a popup leaf");

        co_await _nav->PushBranchAsync<ViewController>(PageConfig("Event"), false);
        co_await _nav->PushLeafAsync<ViewController>(PopupConfig("EventPopup"));
        co_await Shoot("03-event-branch.png",
                       "3. Switched to branch Event (with its popup); Shop is kept, hidden");

        // Popping down to Shop's popup empties Event: that branch is discarded, Shop resumes.
        co_await _nav->PopToAsync("ShopPopup", true, TransitionType::Fade);
        co_await Shoot("04-shop-resumed.png", "4. Shop resumed with its popup; Event discarded");

        auto parameters = ParametersPool::Get();
        // The stored type is spelled out because reading the entry back as anything but int would
        // throw InvalidCastException.
        parameters->Set<int>(TabViewController::TAB_INDEX, 0);
        ViewController* tabsPage =
            co_await _nav->PushBranchAsync<ViewController>(PageConfig("Tabs", parameters), true);
        // These lookups go by node name, so "TabView" and "Toast" must match the names given in
        // BuildTabsAndToast.
        auto* tabs = tabsPage->GetNode().FindDescendant("TabView")->GetComponent<TabViewController>();
        auto* toast =
            tabsPage->GetNode().FindDescendant("Toast")->GetComponent<VorbelGames::ToastMessageController>();
        toast->Show("Shop discarded: opened with pop", 0);
        co_await Shoot("05-tabs.png", "5. Branch Tabs, Shop discarded; tab 1 on; a toast");

        tabs->tabToggles[2]->OnSubmit();  // the player taps the third tab
        co_await Shoot("06-tab-3.png", "6. Tab 3 tapped: its sheet follows the toggle");

        // Two pictures have each waited 0.5 s since the toast was shown, so 2.3 - 1.0 = 1.3 s more
        // brings the total to 2.3 s. The next Shoot passes 0 to add no wait of its own. Another
        // step placed in between would need its wait subtracted too.
        co_await platform::Delay(2.3 - 2 * SETTLE);  // midway through the roll-out (2.2 s to 2.4 s)
        co_await Shoot("07-toast-fading.png", "7. After 2 s of game time the toast rolls out", 0);
    }

    ShowcaseResult Execute() {
        ShowcaseResult result;
        std::error_code error;
        std::filesystem::create_directories(_folder, error);
        if (error) {
            result.error = "cannot make " + _folder.string() + ": " + error.message();
            return result;
        }
        platform::Screen::SetSize(WIDTH, HEIGHT);
        platform::HeadlessLoop headless;
        platform::UiSystem ui(headless.Loop());
        platform::Subscription metrics = platform::render::InstallSpriteMetrics(_registry);
        // Templates and scene must be registered before Run starts, since the scene change and
        // SpawnFromCatalog find them by name.
        RegisterShowcaseViews();
        platform::NodePtr root = NavigationRootBuilder::BuildTree();
        platform::SceneManager::DontDestroyOnLoad(root);
        _nav = root->GetComponent<TreeNavigation>();
        _nav->SpawnAsync = [](std::string name, platform::Node* parent) {
            return SpawnFromCatalog(std::move(name), parent);
        };
        _nav->Despawn = [](platform::Node& view) { view.Destroy(); };
        // The status texts must exist before Run is called, as Shoot writes through their
        // pointers.
        BuildStatus(*_nav->ServiceViewGroup());
        auto script = Run();
        // The loop may return with the script unfinished, so completion is checked again before
        // the result is read.
        headless.RunUntil([&] { return script.IsCompleted(); }, 60 * 60);
        try {
            if (!script.IsCompleted()) throw std::runtime_error("the demo did not finish");
            script.GetResult();
            result.ok = _saved;
            if (!_saved) result.error = "a picture could not be written";
        } catch (const std::exception& e) {
            result.error = e.what();
        }
        // Lists each picture attempted, even when the script failed halfway or a save did not
        // succeed.
        result.files = _files;
        // The tree goes while the loop and UI system above are still alive; the flush then carries
        // out destroys that were only queued.
        root->DestroyImmediate();
        platform::Node::FlushPendingDestroys();
        return result;
    }

private:
    void BuildStatus(platform::Node& group) {
        auto make = [&](const char* name, float y, float h, int size) {
            auto node = group.CreateChild(name);
            auto& t = node->Transform();
            // Both anchors sit at the parent's top centre and y is negated below, so y counts down
            // from the top. In a group of full screen height, 1840 leaves 80 of the 1920 units
            // under the centre of the tree text.
            t.anchorMin = t.anchorMax = {0.5f, 1};
            t.pivot = {0.5f, 0.5f};
            t.anchoredPosition = {0, -y};
            t.sizeDelta = {1040, h};
            auto* text = node->AddComponent<platform::Text>();
            text->fontSize = size;
            text->alignment = platform::TextAnchor::MiddleCenter;
            text->color = Color::FromRgb(0xFFF59D);
            return text;
        };
        _caption = make("Caption", 80, 110, 38);
        _state = make("TreeState", 1840, 130, 30);
    }

    Task<void> Shoot(std::string file, std::string caption, double settle = SETTLE) {
        if (settle > 0) co_await platform::Delay(settle);
        _caption->text = caption;
        _state->text = Describe(_nav->GetTree());
        // Layout has to follow the text changes and precede the render, or the picture would show
        // the new texts with old geometry.
        platform::UiSystem::RunLayoutPass();
        _ui.RenderFrame(Color::black());
        const auto path = _folder / file;
        // SavePng stands first so that it still runs after an earlier failure; once false, _saved
        // stays false.
        _saved = _renderer.SavePng(path) && _saved;
        _files.push_back(path);
    }

    std::filesystem::path _folder;
    // Members are built in declaration order: the registry takes the address of the fonts, and _ui
    // takes both as well as the renderer, so all three must stay above it.
    platform::render::FontLibrary _fonts;
    platform::render::SpriteRegistry _registry;
    platform::render::OffscreenRenderer _renderer;
    platform::render::UiRenderer _ui;
    // This pointer and the two below are borrowed from the navigation tree and must not be used
    // once Execute has destroyed the root.
    TreeNavigation* _nav = nullptr;
    platform::Text* _caption = nullptr;
    platform::Text* _state = nullptr;
    std::vector<std::filesystem::path> _files;
    bool _saved = true;
};

}  // namespace

ShowcaseResult RenderNavigationShowcase(const std::filesystem::path& folder) {
    Showcase showcase(folder);
    return showcase.Execute();
}

}  // namespace VorbelGames::Navigation::Showcase
