// Headless front end: the application on a manual clock advanced by a fixed frame delta of 1/60 s,
// never sleeping, so that a run is identical every time and far faster than real time.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/bingo-sim/KernelMode.h"
#include "app/bingo-sim/ScreenshotMode.h"
#include "platform/core/MainLoop.h"

int main(int argc, char** argv) {
    CLI::App app{"bingo-sim: the bingo game headless (bots, event log, batch simulation)"};
    long frames = 60;
    app.add_option("--frames", frames, "Frames to run, 1/60 s of game time each")->check(CLI::NonNegativeNumber);
    KernelOptions kernel;
    AddKernelOptions(app, kernel);
    std::string showcase;
    app.add_option("--showcase", showcase, "Render the renderer's test scene to this PNG file and exit");
    CLI11_PARSE(app, argc, argv);
    if (KernelRequested(kernel)) return RunKernelMode(kernel);
    if (!showcase.empty()) return RunScreenshotMode(showcase);

    platform::HeadlessLoop headless;
    headless.Step(frames);
    const auto& time = headless.Loop().GetTime();
    std::printf("{\"frames\":%ld,\"time\":%.6f}\n", time.frameCount, time.time);
    return 0;
}
