// The window front end: the game in an SDL window on the real clock, played with the mouse.
#include <CLI/CLI.hpp>

#include "app/bingo/WindowMode.h"
#include "app/common/CommandLine.h"

int main(int argc, char** argv) {
    CLI::App cli{"bingo: the bingo game in a window"};
    WindowOptions options;
    AddWindowOptions(cli, options);
    cli.footer(app::HELP_FOOTER);
    if (auto status = app::ParseCommandLine(cli, argc, argv, "bingo")) return *status;
    options.seedGiven = cli.count("--seed") > 0;
    if (!app::RequireAssetFolder("bingo")) return app::EXIT_BAD_OPTIONS;
    return RunWindow(options);
}
