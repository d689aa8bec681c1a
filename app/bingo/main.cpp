// The window front end: the game in an SDL window on the real clock, played with the mouse.
#include <CLI/CLI.hpp>

#include "app/bingo/WindowMode.h"

int main(int argc, char** argv) {
    CLI::App cli{"bingo: the bingo game in a window"};
    WindowOptions options;
    AddWindowOptions(cli, options);
    CLI11_PARSE(cli, argc, argv);
    options.seedGiven = cli.count("--seed") > 0;
    return RunWindow(options);
}
