// Headless front end: runs the application on a fixed frame delta and never sleeps.
#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"bingo-sim: the bingo game headless (bots, event log, batch simulation)"};
    int frames = 60;
    app.add_option("--frames", frames, "Frames to run at 1/60 s each")->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);
    std::printf("{\"frames\":%d}\n", frames);
    return 0;
}
