// The window's frame at the reference size 1080 x 1920, phase by phase, over the first frames of a
// match played by the perfect bot on the headless clock: the loop's frame (input, fixed steps,
// scheduler, tweens, layout: what the window runs besides drawing), the bot, the renderer's walk
// of the node tree, and the software drawing of the frames that changed, whole and partial, both
// from the same frames of the same run. Every 30th frame the two drawings are compared pixel for
// pixel (the benchmark fails on any difference). Thread CPU time, milliseconds a frame; "walk"
// is the renderer's own frame without drawing (node tree, meshes, text layout, sprites painted at
// new sizes), "whole" and "partial" include it.
//
//   BENCH_WINDOW_FRAMES=N   frames of the match (default 1800: the start and 27 s of play)
//   BENCH_WINDOW_TRACE=N    prints the N slowest walks of each pass: the frame, its time, the
//                           sprites painted and glyphs rendered in it, and the graphics drawn
//   BENCH_WINDOW_DRAW=0     times the walk alone (no software drawing, no pixel comparison)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/common/HeadlessMatch.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Screen.h"

namespace {

using namespace platform::render;

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

long FramesFromEnv() {
    const char* v = std::getenv("BENCH_WINDOW_FRAMES");
    const long n = v ? std::atol(v) : 1800;
    return n > 0 ? n : 1800;
}

long TraceFromEnv() {
    const char* v = std::getenv("BENCH_WINDOW_TRACE");
    return v ? std::max(0L, std::atol(v)) : 0;
}

bool DrawFromEnv() {
    const char* v = std::getenv("BENCH_WINDOW_DRAW");
    return v == nullptr || std::atol(v) != 0;
}

// Per-frame times of one phase.
struct Phase {
    std::vector<double> ms;
    template <typename F>
    void Time(F&& f) {
        const double start = ThreadMs();
        f();
        ms.push_back(ThreadMs() - start);
    }
    double Mean() const {
        double sum = 0;
        for (double v : ms) sum += v;
        return ms.empty() ? 0 : sum / static_cast<double>(ms.size());
    }
    double Percentile(double p) const {
        if (ms.empty()) return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1,
                               static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
    }
};

struct Window {
    FontLibrary fonts;
    SpriteRegistry registry{&fonts};
    platform::Subscription metrics = InstallSpriteMetrics(registry);
    NullRenderer null{WIDTH, HEIGHT};
    OffscreenRenderer partialTarget{WIDTH, HEIGHT}, wholeTarget{WIDTH, HEIGHT};
    UiRenderer walk{null, registry, &fonts}, partial{partialTarget, registry, &fonts},
        whole{wholeTarget, registry, &fonts};
    Window() { whole.SetPartialRedraw(false); }
};

// What the walk of one frame did, for the trace.
struct WalkRecord {
    long frame = 0;
    double ms = 0;
    long sprites = 0, spritePixels = 0, glyphs = 0, triangles = 0;
};

struct Pass {
    Phase logic, bot, walk, partialDraw, wholeDraw;
    long drawn = 0, partialFrames = 0, mismatches = 0;
    double redrawnShare = 0;
    std::vector<WalkRecord> walks;
};

void PrintSlowestWalks(const char* name, std::vector<WalkRecord> walks, long count) {
    std::sort(walks.begin(), walks.end(), [](const auto& a, const auto& b) { return a.ms > b.ms; });
    walks.resize(std::min<std::size_t>(walks.size(), static_cast<std::size_t>(count)));
    std::fprintf(stderr, "%s: the %zu slowest walks\n", name, walks.size());
    for (const WalkRecord& w : walks)
        std::fprintf(stderr,
                     "  frame %4ld  %7.3f ms  sprites painted %3ld (%8ld px)  glyphs %3ld  triangles %5ld\n",
                     w.frame, w.ms, w.sprites, w.spritePixels, w.glyphs, w.triangles);
}

// The first `frames` frames of the match of seed 1, drawn three ways.
Pass PlayFrames(Window& window, long frames, bool draw) {
    app::SessionSetup setup;
    setup.seed = 1;
    setup.bot = "perfect";
    setup.botSeed = app::DefaultBotSeed(1);
    setup.overAtSubmission = false;  // as in the window
    app::PrepareMatchThread(std::nullopt);
    platform::HeadlessLoop headless;
    app::MatchSession session(headless.Loop(), setup);
    session.Start();
    Pass pass;
    for (long frame = 0; frame < frames && !session.IsOver(); ++frame) {
        pass.logic.Time([&] { headless.Step(); });
        pass.bot.Time([&] { session.AfterFrame(); });
        SpriteTextureCache& sprites = window.walk.Sprites();
        const long painted = sprites.Painted(), paintedPixels = sprites.PaintedPixels();
        const long glyphs = window.walk.Glyphs()->Rendered();
        pass.walk.Time([&] { window.walk.DrawIfChanged(); });
        pass.walks.push_back({frame, pass.walk.ms.back(), sprites.Painted() - painted,
                              sprites.PaintedPixels() - paintedPixels,
                              window.walk.Glyphs()->Rendered() - glyphs, window.null.Stats().triangles});
        if (!draw) continue;
        bool changed = false;
        pass.partialDraw.Time([&] { changed = window.partial.DrawIfChanged(); });
        pass.wholeDraw.Time([&] { window.whole.DrawIfChanged(); });
        if (changed) {
            ++pass.drawn;
            pass.partialFrames += window.partial.LastFrame().partial ? 1 : 0;
            pass.redrawnShare += static_cast<double>(window.partial.LastFrame().pixels) / (WIDTH * HEIGHT);
        }
        if (frame % 30 == 0 && !(*window.partialTarget.ReadPixels() == *window.wholeTarget.ReadPixels()))
            ++pass.mismatches;
    }
    return pass;
}

// Arg 0: the window's first match (every sprite size and glyph made for the first time); arg 1:
// the same frames again in the same window, its caches warm, as every later match.
void BM_WindowFrame(benchmark::State& state) {
    const long frames = FramesFromEnv(), trace = TraceFromEnv();
    const bool draw = DrawFromEnv();
    for (auto _ : state) {
        platform::Screen::SetSize(WIDTH, HEIGHT);
        Window window;
        if (state.range(0) == 1) PlayFrames(window, frames, draw);
        const Pass pass = PlayFrames(window, frames, draw);
        if (trace > 0) PrintSlowestWalks(state.range(0) == 0 ? "first match" : "warm", pass.walks, trace);
        if (pass.mismatches > 0) state.SkipWithError("partial and whole frames differ");
        state.counters["frames"] = static_cast<double>(pass.logic.ms.size());
        state.counters["drawn"] = static_cast<double>(pass.drawn);
        state.counters["partial_frames"] = static_cast<double>(pass.partialFrames);
        state.counters["redrawn_share"] =
            pass.drawn > 0 ? pass.redrawnShare / static_cast<double>(pass.drawn) : 0;
        state.counters["logic_ms"] = pass.logic.Mean();
        state.counters["logic_p95_ms"] = pass.logic.Percentile(0.95);
        state.counters["bot_ms"] = pass.bot.Mean();
        state.counters["walk_ms"] = pass.walk.Mean();
        state.counters["walk_p95_ms"] = pass.walk.Percentile(0.95);
        state.counters["whole_ms"] = pass.wholeDraw.Mean();
        state.counters["whole_p95_ms"] = pass.wholeDraw.Percentile(0.95);
        state.counters["partial_ms"] = pass.partialDraw.Mean();
        state.counters["partial_p95_ms"] = pass.partialDraw.Percentile(0.95);
    }
    platform::ThreadServices::ResetAll();
}
BENCHMARK(BM_WindowFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
