// Headless front end: the application on a manual clock advanced by a fixed frame delta of 1/60 s,
// never sleeping, so that a run is identical every time and far faster than real time.
#include <CLI/CLI.hpp>

#include "app/bingo-sim/KernelMode.h"
#include "app/bingo-sim/ReportMode.h"
#include "app/bingo-sim/ScreenshotMode.h"
#include "app/bingo-sim/SimMode.h"

int main(int argc, char** argv) {
    CLI::App cli{"bingo-sim: the bingo game headless, played by a bot (result JSON, event log, batches)"};
    SimOptions sim;
    AddSimOptions(cli, sim);
    KernelOptions kernel;
    AddKernelOptions(cli, kernel);
    ReportOptions report;
    AddReportOptions(cli, report);
    std::string showcase;
    cli.add_option("--showcase", showcase, "Render the renderer's test scene to this PNG file and exit");
    CLI11_PARSE(cli, argc, argv);
    if (KernelRequested(kernel)) return RunKernelMode(kernel);
    if (!showcase.empty()) return RunScreenshotMode(showcase);
    if (ReportRequested(report)) return RunReport(sim, report);
    return RunSim(sim);
}
