/*
 * Plays a headless road on a screen of the picture's size until the session reports the stop its
 * setup names, then draws that one frame off screen and writes it to the file. The frame callback
 * answers true to let the road run on and false to end it once the picture is taken.
 */
#include "app/common/RoadScreenshot.h"

#include "platform/core/Time.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Screen.h"

namespace app {

namespace {
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
}  // namespace

std::optional<eRoadStop> ParseRoadStop(const std::string& name) {
    if (name == "title") return eRoadStop::Title;
    if (name == "lobby") return eRoadStop::Lobby;
    if (name == "match") return eRoadStop::Match;
    if (name == "pause") return eRoadStop::Pause;
    if (name == "result") return eRoadStop::Result;
    if (name == "more-games") return eRoadStop::MoreGames;
    return std::nullopt;
}

RoadScreenshotResult SaveRoadScreenshot(const HeadlessRoadSetup& setup, const std::filesystem::path& file) {
    RoadScreenshotResult result;
    // Without a stop the session never reports AtStop, so a run could give no picture.
    if (setup.road.stop == eRoadStop::None) {
        result.error = "no screen to take";
        return result;
    }
    platform::render::FontLibrary fonts;
    platform::render::SpriteRegistry registry(&fonts);
    platform::render::OffscreenRenderer renderer(WIDTH, HEIGHT);
    platform::render::UiRenderer ui(renderer, registry, &fonts);
    HeadlessRoadSetup shot = setup;
    platform::Subscription metrics;
    // The caller's hook runs first, so the size set here wins over one it sets. The subscription
    // lives outside the hook to last the whole run, and goes before the registry it was made from.
    shot.prepareThread = [&] {
        if (setup.prepareThread) setup.prepareThread();
        platform::Screen::SetSize(WIDTH, HEIGHT);
        metrics = platform::render::InstallSpriteMetrics(registry);
    };
    bool reached = false;
    const RoadOutcome run = PlayHeadlessRoad(shot, [&](RoadSession& session) {
        if (!session.AtStop()) return true;
        reached = true;
        result.frame = platform::Time::State().frameCount;
        ui.RenderFrame(platform::Color::black());
        result.ok = renderer.SavePng(file);
        if (!result.ok) result.error = "could not write " + file.string();
        return false;
    });
    // The run's own error says more than the general one, so it comes first.
    if (!reached) result.error = run.error.empty() ? "the road never reached that screen" : run.error;
    return result;
}

}  // namespace app
