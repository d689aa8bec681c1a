// A full 1080 x 1920 frame of the showcase scene through SDL's software renderer (informational).
#include <benchmark/benchmark.h>

#include "platform/core/ThreadServices.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/RenderShowcase.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Screen.h"

using namespace platform;
using namespace platform::render;

namespace {

// Created on the first call and kept until the process ends, so the benchmarks share one library
// and it outlives each registry and renderer given its address. Those first calls come before the
// timed loops.
FontLibrary& Fonts() {
    static FontLibrary fonts;
    return fonts;
}

// Textures and glyphs already made: the steady cost of a frame.
void BM_ShowcaseFrameWarm(benchmark::State& state) {
    SpriteRegistry registry(&Fonts(), {});
    OffscreenRenderer renderer(SHOWCASE_WIDTH, SHOWCASE_HEIGHT);
    UiRenderer ui(renderer, registry, &Fonts());
    NodePtr scene = BuildShowcaseScene();
    // This untimed frame makes the textures and glyphs that the timed frames then reuse.
    ui.RenderFrame();
    for (auto _ : state) ui.RenderFrame();
    // The library divides the count by the measured time: 50 frames in 2 s give 25.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = static_cast<double>(renderer.Stats().drawCalls);
    // The benchmark library may call this function several times in one process, so each run
    // removes its scene and resets the thread's services.
    scene->DestroyImmediate();
    platform::ThreadServices::ResetAll();
}
BENCHMARK(BM_ShowcaseFrameWarm)->Unit(benchmark::kMillisecond);

// The first frame: every sprite painted and every glyph rendered.
void BM_ShowcaseFrameCold(benchmark::State& state) {
    SpriteRegistry registry(&Fonts(), {});
    OffscreenRenderer renderer(SHOWCASE_WIDTH, SHOWCASE_HEIGHT);
    NodePtr scene = BuildShowcaseScene();
    for (auto _ : state) {
        // Only this object is new in each iteration; its construction and destruction are timed
        // with the frame.
        UiRenderer ui(renderer, registry, &Fonts());
        ui.RenderFrame();
    }
    scene->DestroyImmediate();
    platform::ThreadServices::ResetAll();
}
BENCHMARK(BM_ShowcaseFrameCold)->Unit(benchmark::kMillisecond);

// Paints straight from the registry, with no scene or renderer. Doubling the side from 75 to 150
// means four times the pixels, 5,625 against 22,500.
void BM_PaintBall(benchmark::State& state) {
    SpriteRegistry registry(&Fonts(), {});
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(registry.Paint("Ui/BingoBalls/GBall", size, size, 1));
}
BENCHMARK(BM_PaintBall)->Arg(75)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
