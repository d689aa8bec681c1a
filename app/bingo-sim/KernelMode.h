#pragma once
// bingo-sim's kernel mode: the rules alone, as fast as they run on one core, for comparison
// with other bingo simulators.
#include <cstdint>
#include <optional>
#include <string>

#include "app/common/AppOptions.h"

namespace CLI {
class App;
}

struct KernelOptions {
    // Empty: no kernel run. "first-line": games until the first line on the bit-board kernel;
    // "first-line-classes": the same games with the game's own classes (the reference, slower).
    std::string kernel;
    long games = 100000;
    uint64_t seed = 1;         // game g uses seed + g
    std::optional<int> cards;  // --kernel-cards; else --param CardCount; else one
};

void AddKernelOptions(CLI::App& app, KernelOptions& options);
bool KernelRequested(const KernelOptions& options);
// True, with one line on stderr, when the command line also gives an option of a match or a
// batch (--seed, --matches, --bot, ...): a kernel game would ignore it.
bool RefuseMatchOptions(const CLI::App& cli);
// Runs the games and prints one JSON line with games/s and the mean number of calls to the
// first line. `params` are the --param values: a kernel game reads CardCount and refuses the
// others. Returns the process exit code (2, with one line on stderr, for a refused parameter).
int RunKernelMode(const KernelOptions& options, const app::GameParamList& params);
