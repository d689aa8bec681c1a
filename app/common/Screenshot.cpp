/*
 * Plays a match headless up to a moment counted in game seconds from its first Play and saves that
 * frame as a PNG. A moment at or after Play takes one run; a negative one takes two, the first
 * only to learn when Play comes. This needs a setup that plays the same way each time.
 */
#include "app/common/Screenshot.h"

#include <cmath>
#include <optional>

#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Screen.h"

namespace app {

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

// The setup on a screen of the picture's size.
HeadlessMatchSetup OnPictureScreen(const HeadlessMatchSetup& setup) {
    HeadlessMatchSetup shot = setup;
    // The caller's hook is held by value, since the returned setup outlives this function.
    shot.prepareThread = [before = setup.prepareThread] {
        if (before) before();
        platform::Screen::SetSize(WIDTH, HEIGHT);
    };
    return shot;
}

// The game time of the first Play in a run of the match (the same in every run).
std::optional<double> FirstPlayGameTime(const HeadlessMatchSetup& setup) {
    std::optional<double> playAt;
    PlayHeadlessMatch(OnPictureScreen(setup), [&](MatchSession& s) {
        if (!s.HasPlayed()) return true;
        // Counting back gives the start even when it is noticed late: at 12.5 with 0.5 played,
        // Play came at 12.
        playAt = platform::Time::State().time - s.SincePlay();
        return false;
    });
    return playAt;
}

}  // namespace

ScreenshotResult SaveMatchScreenshot(const HeadlessMatchSetup& setup, double at,
                                     const std::filesystem::path& file) {
    ScreenshotResult result;
    // Before the first Play the moment is known only once a run has found when Play comes.
    std::optional<double> targetGameTime;
    if (at < 0) {
        const auto playAt = FirstPlayGameTime(setup);
        if (!playAt) {
            result.error = "the match never reached Play";
            return result;
        }
        // With Play at 12, an "at" of -2 aims at 10; a moment before the clock's start is held at
        // 0.
        targetGameTime = std::max(0.0, *playAt + at);
    }
    bool reached = false;
    platform::render::FontLibrary fonts;
    platform::render::SpriteRegistry registry(&fonts);
    platform::render::OffscreenRenderer renderer(WIDTH, HEIGHT);
    platform::render::UiRenderer ui(renderer, registry, &fonts);
    HeadlessMatchSetup shot = OnPictureScreen(setup);
    platform::Subscription metrics;
    // The former hook is copied before this assignment replaces it; held by reference, the new
    // hook would call itself without end.
    shot.prepareThread = [&, onScreen = shot.prepareThread] {
        onScreen();
        metrics = platform::render::InstallSpriteMetrics(registry);
    };
    PlayHeadlessMatch(shot, [&](MatchSession& s) {
        const double now = platform::Time::State().time;
        // The first frame at or past the moment is taken, so it can lie slightly after it.
        reached = targetGameTime ? now >= *targetGameTime : (s.HasPlayed() && s.SincePlay() >= at);
        if (!reached) return true;
        result.sincePlay = s.HasPlayed() ? s.SincePlay() : now - (*targetGameTime - at);
        ui.RenderFrame(platform::Color::black());
        result.ok = renderer.SavePng(file);
        if (!result.ok) result.error = "could not write " + file.string();
        return false;
    });
    // A failed write keeps its own message, as the moment was reached then.
    if (!reached) result.error = "the match ended before that moment";
    return result;
}

}  // namespace app
