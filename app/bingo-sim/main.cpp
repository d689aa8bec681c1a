// Headless front end: the application on a manual clock advanced by a fixed frame delta of 1/60 s,
// never sleeping, so that a run is identical every time and far faster than real time.
#include <CLI/CLI.hpp>

#include "app/bingo-sim/KernelMode.h"
#include "app/bingo-sim/ScreenshotMode.h"
#include "app/bingo-sim/SimMode.h"
#include "app/common/CommandLine.h"

int main(int argc, char** argv) {
    CLI::App cli{"bingo-sim: the bingo game headless, played by a bot (result JSON, event log, batches)"};
    SimOptions sim;
    AddSimOptions(cli, sim);
    KernelOptions kernel;
    AddKernelOptions(cli, kernel);
    std::string showcase;
    cli.add_option("--showcase", showcase, "Render the renderer's test scene to this PNG file and exit")
        ->type_name("FILE")
        ->check(app::NON_EMPTY_PATH);
    cli.footer(app::HELP_FOOTER);
    if (auto status = app::ParseCommandLine(cli, argc, argv, "bingo-sim")) return *status;
    // The rules kernel needs no assets; everything else does.
    if (KernelRequested(kernel)) return RunKernelMode(kernel);
    if (!app::RequireAssetFolder("bingo-sim")) return app::EXIT_BAD_OPTIONS;
    if (!showcase.empty()) return RunScreenshotMode(showcase);
    return RunSim(sim);
}
