/*
 * Renders fixed scenes to PNG files and turns each outcome into an exit status. One table pairs
 * the name of each SDK panel scene with a function that builds it; the list of accepted names and
 * the lookup both read that table, so a new row is enough to add a panel scene. The scene
 * "renderer" stays outside the table and goes straight to the render library. The navigation demo
 * takes a folder instead of a scene name.
 */
#include "app/bingo-sim/ScreenshotMode.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "VorbelSDK.Runtime/Review/ReviewPanelViews.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderShowcase.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "vorbel.navigation.runtime/Showcase/NavigationShowcase.h"

namespace {

using VorbelGames::Server::AppReviewPanel;
using VorbelGames::Server::RequireUpdatePanel;

// A negative index leaves the panel as built. Otherwise the star's click handler runs before
// drawing; indices start at zero, so 3 gives the four-star scene.
platform::NodePtr ReviewPanel(int chosenStar) {
    platform::NodePtr panel = VorbelGames::Server::BuildAppReviewPanel();
    if (chosenStar >= 0) panel->GetComponent<AppReviewPanel>()->OnClickStar(chosenStar);
    return panel;
}

platform::NodePtr UpdatePanel(VorbelGames::VersionState state) {
    platform::NodePtr panel = VorbelGames::Server::BuildRequireUpdatePanel();
    auto* update = panel->GetComponent<RequireUpdatePanel>();
    // The callbacks are empty because the panel is only drawn here and no button is pressed.
    update->SetUpdatePanel(
        state, VorbelGames::Server::UPDATE_MAIN, VorbelGames::Server::UPDATE_SUB, [] {}, [] {});
    return panel;
}

// Holds a builder, not a finished panel, so that the nodes are created only after RenderPanelPng
// has set the screen size and the sprite metrics.
struct SdkScene {
    const char* name;
    std::function<platform::NodePtr()> build;
};

const std::vector<SdkScene>& SdkScenes() {
    static const std::vector<SdkScene> scenes = {
        {"review", [] { return ReviewPanel(-1); }},
        {"review-four-stars", [] { return ReviewPanel(3); }},
        {"update", [] { return UpdatePanel(VorbelGames::VersionState::RequireUpdate); }},
        {"force-update", [] { return UpdatePanel(VorbelGames::VersionState::RequireForceUpdate); }},
    };
    return scenes;
}

// A panel over the game's background on a canvas of the reference size.
bool RenderPanelPng(const SdkScene& scene, const std::string& file) {
    using namespace platform::render;
    platform::Screen::SetSize(SHOWCASE_WIDTH, SHOWCASE_HEIGHT);
    FontLibrary fonts;
    SpriteRegistry registry(&fonts);
    platform::Subscription metrics = InstallSpriteMetrics(registry);
    OffscreenRenderer renderer(SHOWCASE_WIDTH, SHOWCASE_HEIGHT);
    UiRenderer ui(renderer, registry, &fonts);
    platform::NodePtr root = platform::Node::Create("Showcase");
    root->AddComponent<platform::Canvas>();
    root->AddComponent<platform::CanvasScaler>();
    platform::Node& bg = *root->CreateChild("Background");
    bg.Transform().Stretch();
    bg.AddComponent<platform::Image>()->sprite = "Ui/Game/bg";
    scene.build()->SetParent(root.get());
    ui.RenderFrame(platform::Color::FromRgb(0x12093A));
    // The result is kept so that the tree is destroyed whether or not the file was written.
    const bool saved = renderer.SavePng(file);
    root->DestroyImmediate();
    return saved;
}

}  // namespace

// Built once, on the first call; the reference stays valid afterwards, so the command line can use
// it for its check.
const std::vector<std::string>& ShowcaseSceneNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{"renderer"};
        for (const SdkScene& scene : SdkScenes()) all.push_back(scene.name);
        return all;
    }();
    return names;
}

int RunScreenshotMode(const std::string& file, const std::string& scene) {
    bool saved = false;
    if (scene == "renderer") {
        saved = platform::render::RenderShowcasePng(file);
    } else {
        const auto& scenes = SdkScenes();
        auto it =
            std::find_if(scenes.begin(), scenes.end(), [&](const SdkScene& s) { return scene == s.name; });
        if (it == scenes.end()) {
            std::fprintf(stderr, "unknown showcase scene: %s\n", scene.c_str());
            return 2;
        }
        saved = RenderPanelPng(*it, file);
    }
    if (!saved) return 1;
    std::printf("wrote %s\n", file.c_str());
    return 0;
}

int RunNavigationShowcaseMode(const std::string& folder) {
    const auto result = VorbelGames::Navigation::Showcase::RenderNavigationShowcase(folder);
    // Files are listed before the status is looked at, so a failed run still names what the result
    // reports as written.
    for (const auto& file : result.files) std::printf("wrote %s\n", file.c_str());
    if (result.ok) return 0;
    std::fprintf(stderr, "navigation showcase: %s\n", result.error.c_str());
    return 1;
}
