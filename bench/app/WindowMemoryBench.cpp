// The road in a window on SDL's dummy video driver (software drawing, nothing shown), driven by
// the perfect bot on the headless clock: resident memory after each match, and the cost of a
// frame of a still screen. Memory must stay flat from match to match once the first has drawn
// every kind of screen; a still screen must cost next to nothing to "draw".
//
//   BENCH_ROAD_MATCHES=N   matches of the memory run (default 20)
//   BENCH_VIDEO_DRIVER=D   SDL's video driver instead of "dummy" (x11 under Xvfb: SDL then picks
//                          its OpenGL renderer, as the window does)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/common/HeadlessRoad.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/Screen.h"

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

int MatchesFromEnv() {
    const char* v = std::getenv("BENCH_ROAD_MATCHES");
    const int n = v ? std::atoi(v) : 20;
    return n > 0 ? n : 20;
}

// SDL's drivers are chosen before the window opens: the base goes first.
struct DummyDrivers {
    DummyDrivers() {
        const char* video = std::getenv("BENCH_VIDEO_DRIVER");
        setenv("SDL_VIDEODRIVER", video != nullptr && *video != 0 ? video : "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

// One window and its drawing for the whole run, as the front end has them.
struct Window : DummyDrivers {
    platform::render::WindowRenderer renderer{"Bingo", WIDTH, HEIGHT};
    platform::render::FontLibrary fonts;
    platform::render::SpriteRegistry registry{&fonts};
    platform::Subscription metrics;
    platform::render::UiRenderer ui{renderer, registry, &fonts};

    // The road resets the thread's services first: the screen and the metrics go in after that.
    void Prepare(app::HeadlessRoadSetup& setup) {
        setup.prepareThread = [this] {
            platform::Screen::SetSize(WIDTH, HEIGHT);
            metrics = platform::render::InstallSpriteMetrics(registry);
        };
    }
};

void BM_WindowRoadResidentMemory(benchmark::State& state) {
    const int matches = MatchesFromEnv();
    for (auto _ : state) {
        Window window;
        app::HeadlessRoadSetup setup;
        setup.road.bot = "perfect";
        setup.road.matches = matches;
        setup.road.requestTimeoutSeconds = 10;
        window.Prepare(setup);
        std::vector<double> perMatch;
        std::vector<long> textures;
        long drawn = 0;
        const app::RoadOutcome run = app::PlayHeadlessRoad(setup, [&](app::RoadSession& session) {
            if (window.ui.DrawIfChanged(platform::Color::black())) ++drawn;
            if (session.Outcomes().size() > perMatch.size() + 1 || session.IsDone()) {
                perMatch.push_back(ResidentMb());
                textures.push_back(window.renderer.Stats().texturesAlive);
            }
            return true;
        });
        if (!run.ok) state.SkipWithError(run.error.c_str());
        while (static_cast<int>(perMatch.size()) < matches) {
            perMatch.push_back(ResidentMb());
            textures.push_back(window.renderer.Stats().texturesAlive);
        }
        // Spread of the matches after the first, which draws every kind of screen for the first time.
        double lowest = perMatch.back(), highest = perMatch.back();
        for (size_t i = 1; i < perMatch.size(); ++i)
            lowest = std::min(lowest, perMatch[i]), highest = std::max(highest, perMatch[i]);
        for (size_t i = 0; i < perMatch.size(); ++i)
            std::fprintf(stderr, "after match %zu: %.1f MB, %ld textures\n", i + 1, perMatch[i], textures[i]);
        state.counters["rss_after_first_MB"] = perMatch.front();
        state.counters["rss_after_last_MB"] = perMatch.back();
        state.counters["rss_spread_after_first_MB"] = highest - lowest;
        state.counters["frames_drawn"] = static_cast<double>(drawn);
        state.counters["frames"] = static_cast<double>(run.frames);
        state.counters["software_renderer"] = window.renderer.IsSoftware() ? 1 : 0;
        state.counters["textures_alive"] = static_cast<double>(window.renderer.Stats().texturesAlive);
        state.counters["textures_created"] = static_cast<double>(window.renderer.Stats().texturesCreated);
        // What the textures hold, in millions of pixels (4 bytes each): the sprites' and the glyph pages'.
        state.counters["sprite_Mpixels"] = static_cast<double>(window.ui.Sprites().PixelsHeld()) / 1e6;
        if (const auto* glyphs = window.ui.Glyphs())
            state.counters["glyph_Mpixels"] = static_cast<double>(glyphs->PixelsHeld()) / 1e6;
    }
}

// Frames of the title once it has settled: the loop's tick and the renderer's look at the tree,
// which finds nothing changed and leaves the window as it is. With the argument 1 every frame is
// drawn and presented anyway, as the window did before it compared frames.
void BM_StillTitleFrame(benchmark::State& state) {
    const bool redraw = state.range(0) != 0;
    Window window;
    app::HeadlessRoadSetup setup;
    setup.road.bot = "perfect";
    setup.road.stop = app::eRoadStop::Title;
    setup.road.requestTimeoutSeconds = 10;
    window.Prepare(setup);
    long frames = 0, drawn = 0;
    bool timing = false;
    auto last = std::chrono::steady_clock::now();
    app::PlayHeadlessRoad(setup, [&](app::RoadSession& session) {
        bool changed = true;
        if (redraw)
            window.ui.RenderFrame(platform::Color::black());
        else
            changed = window.ui.DrawIfChanged(platform::Color::black());
        if (!session.AtStop()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (timing) {
            state.SetIterationTime(std::chrono::duration<double>(now - last).count());
            drawn += changed ? 1 : 0;
            ++frames;
        }
        timing = true;
        last = now;
        return state.KeepRunning();
    });
    state.counters["frames_drawn"] = static_cast<double>(drawn);
    state.counters["frames"] = static_cast<double>(frames);
}

// From a fresh window to the settled title (faded in, the server's answer in), on the headless
// clock: the start-up, the entry point and the painting of every sprite the title shows (the
// logo) are what takes real time.
void BM_TitleFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Window window;
        app::HeadlessRoadSetup setup;
        setup.road.bot = "perfect";
        setup.road.stop = app::eRoadStop::Title;
        setup.road.requestTimeoutSeconds = 10;
        window.Prepare(setup);
        const auto begin = std::chrono::steady_clock::now();
        double seconds = 0;
        app::PlayHeadlessRoad(setup, [&](app::RoadSession& session) {
            window.ui.DrawIfChanged(platform::Color::black());
            if (!session.AtStop()) return true;
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            return false;
        });
        state.SetIterationTime(seconds);
    }
}

}  // namespace

BENCHMARK(BM_TitleFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_WindowRoadResidentMemory)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_StillTitleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime();
