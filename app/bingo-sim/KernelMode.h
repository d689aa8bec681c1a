#pragma once
// bingo-sim's kernel mode: the rules alone, as fast as they run on one core, for comparison
// with other bingo simulators.
#include <cstdint>
#include <string>

namespace CLI {
class App;
}

struct KernelOptions {
    std::string kernel;  // empty: no kernel run; "first-line": games until the first line
    long games = 100000;
    uint64_t seed = 1;  // game g uses seed + g
    int cards = 1;
};

void AddKernelOptions(CLI::App& app, KernelOptions& options);
bool KernelRequested(const KernelOptions& options);
// Runs the games and prints one JSON line with games/s and the mean number of calls to the
// first line. Returns the process exit code.
int RunKernelMode(const KernelOptions& options);
