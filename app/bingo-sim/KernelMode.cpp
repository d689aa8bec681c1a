#include "app/bingo-sim/KernelMode.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

#include "app/common/AppOptions.h"
#include "game/rules/TQ_RulesKernel.h"

void AddKernelOptions(CLI::App& app, KernelOptions& options) {
    app.add_option("--kernel", options.kernel, "Run a rules kernel instead of the application")
        ->check(CLI::IsMember({"first-line"}));
    app.add_option("--games", options.games, "Games for the kernel")->check(CLI::Range(1L, 1'000'000'000L));
    app.add_option("--kernel-seed", options.seed, "Seed of the first kernel game (game g uses seed + g)")
        ->check(app::SeedText());
    app.add_option("--kernel-cards", options.cards, "Cards per kernel game")->check(CLI::Range(1, 2));
}

bool KernelRequested(const KernelOptions& options) {
    return !options.kernel.empty();
}

int RunKernelMode(const KernelOptions& options) {
    TQ_RulesKernel kernel(static_cast<Game_Enum::ePlayCardType>(options.cards));
    long long calls = 0;
    long reached = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long g = 0; g < options.games; ++g) {
        const KernelGameResult r = kernel.PlayToFirstLine(options.seed + static_cast<uint64_t>(g));
        if (!r.reachedLine) continue;
        ++reached;
        calls += r.callsToFirstLine;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double meanCalls = reached > 0 ? static_cast<double>(calls) / static_cast<double>(reached) : 0.0;
    std::printf(
        "{\"kernel\":\"%s\",\"games\":%ld,\"cards\":%d,\"seed\":%llu,\"seconds\":%.6f,\"games_per_second\":%."
        "1f,"
        "\"mean_calls_to_first_line\":%.4f}\n",
        options.kernel.c_str(), options.games, options.cards, static_cast<unsigned long long>(options.seed),
        seconds, seconds > 0 ? static_cast<double>(options.games) / seconds : 0.0, meanCalls);
    return reached == options.games ? 0 : 1;
}
