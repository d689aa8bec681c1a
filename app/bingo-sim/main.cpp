// Headless front end: the application on a manual clock advanced by a fixed frame delta of 1/60 s,
// never sleeping, so that a run is identical every time and far faster than real time.
#include <CLI/CLI.hpp>

#include "app/bingo-sim/KernelMode.h"
#include "app/bingo-sim/ReportMode.h"
#include "app/bingo-sim/ScreenshotMode.h"
#include "app/bingo-sim/SimMode.h"
#include "app/common/CommandLine.h"

int main(int argc, char** argv) {
    CLI::App cli{"bingo-sim: the bingo game headless, played by a bot (result JSON, event log, batches)"};
    SimOptions sim;
    AddSimOptions(cli, sim);
    KernelOptions kernel;
    AddKernelOptions(cli, kernel);
    ReportOptions report;
    AddReportOptions(cli, report);
    std::string showcase;
    std::string showcaseScene = "renderer";
    cli.add_option("--showcase", showcase,
                   "Render a fixed scene (see --showcase-scene) to this PNG file and exit")
        ->type_name("FILE")
        ->check(app::NON_EMPTY_PATH);
    cli.add_option("--showcase-scene", showcaseScene,
                   "The scene --showcase renders: renderer (the renderer's test scene), review and "
                   "review-four-stars (the SDK's rating panel), update and force-update (its update panel)")
        ->check(CLI::IsMember(ShowcaseSceneNames()))
        ->capture_default_str();
    std::string navigationShowcase;
    cli.add_option("--showcase-navigation", navigationShowcase,
                   "Play the tree navigator, tab view and toast demo and write one PNG per step into this "
                   "folder, then exit")
        ->type_name("DIR")
        ->check(app::NON_EMPTY_PATH);
    cli.footer(app::HELP_FOOTER);
    if (auto status = app::ParseCommandLine(cli, argc, argv, "bingo-sim")) return *status;
    // The rules kernel needs no assets; everything else does.
    if (KernelRequested(kernel))
        return RefuseMatchOptions(cli) ? app::EXIT_BAD_OPTIONS : RunKernelMode(kernel, sim.match.params);
    if (!app::RequireAssetFolder("bingo-sim")) return app::EXIT_BAD_OPTIONS;
    if (!showcase.empty()) return RunScreenshotMode(showcase, showcaseScene);
    if (!navigationShowcase.empty()) return RunNavigationShowcaseMode(navigationShowcase);
    if (ReportRequested(report)) return RunReport(sim, report);
    return RunSim(sim);
}
