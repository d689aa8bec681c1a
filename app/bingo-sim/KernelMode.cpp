/*
 * Plays a run of bingo games straight on a rules kernel, times them and prints the result as one
 * JSON line. AddKernelOptions binds the command line to a KernelOptions, KernelRequested tells
 * whether this mode was chosen, and RefuseMatchOptions rejects flags that would have no effect
 * here. RunKernelMode then settles the card count, picks the kernel type and lets Play do the
 * counting. Messages go to stderr, which keeps stdout for the JSON.
 */
#include "app/bingo-sim/KernelMode.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "app/common/CommandLine.h"
#include "game/rules/TQ_GameParams.h"
#include "game/rules/TQ_ReferenceKernel.h"
#include "game/rules/TQ_RulesKernel.h"

namespace {

constexpr const char* FIRST_LINE = "first-line";
constexpr const char* FIRST_LINE_CLASSES = "first-line-classes";

// The calls of games that ended without a line are left out, so the mean must be taken over
// reached, not over the number of games played.
struct Tally {
    long reached = 0;
    long long calls = 0;
    double seconds = 0;     // wall time
    double cpuSeconds = 0;  // this process's CPU time: what a shared machine does not inflate
};

// Both kernels run through this one loop, which keeps their timings comparable. A kernel type must
// be constructible from the card type and offer PlayToFirstLine(seed). It is built before the
// clocks start, so its set-up is not timed, and the same object plays all the games of the run.
template <class Kernel>
Tally Play(const KernelOptions& options, int cards) {
    Kernel kernel(static_cast<Game_Enum::ePlayCardType>(cards));
    Tally tally;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (long g = 0; g < options.games; ++g) {
        // The seed depends on the game's index alone: with seed 5, games 0, 1 and 2 use 5, 6 and
        // 7, whichever kernel plays them.
        const KernelGameResult r = kernel.PlayToFirstLine(options.seed + static_cast<uint64_t>(g));
        if (!r.reachedLine) continue;
        ++tally.reached;
        tally.calls += r.callsToFirstLine;
    }
    tally.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    tally.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return tally;
}

// The cards of a kernel game: --kernel-cards, else --param CardCount (1 or 2, as a match reads
// it), else one. Nothing: a parameter was refused (and said so on stderr).
std::optional<int> KernelCards(const KernelOptions& options, const app::GameParamList& params) {
    std::optional<int> fromParam;
    for (const auto& [name, value] : params) {
        const std::string given = "--param " + name + "=" + value;
        if (name != TQ_GameParams::CARD_COUNT) {
            std::fprintf(stderr,
                         "bingo-sim: %s: a kernel game reads only CardCount (it plays to the first line "
                         "with no clock)\n",
                         given.c_str());
            return std::nullopt;
        }
        if (value != "1" && value != "2") {
            std::fprintf(stderr, "bingo-sim: %s: a kernel game has 1 or 2 cards\n", given.c_str());
            return std::nullopt;
        }
        // A repeated CardCount overwrites the earlier one, so the last value given counts.
        fromParam = value == "2" ? 2 : 1;
    }
    // Giving the count both ways is accepted when the numbers agree; 1 one way and 2 the other
    // stops the run instead of silently preferring one.
    if (options.cards && fromParam && *options.cards != *fromParam) {
        std::fprintf(stderr, "bingo-sim: --param CardCount=%d disagrees with --kernel-cards %d\n", *fromParam,
                     *options.cards);
        return std::nullopt;
    }
    return options.cards ? options.cards : fromParam ? fromParam : 1;
}

// The options of a match and of a batch, which a kernel game has no use for: taken silently, they
// would look as if they chose its games (--seed, --matches, --bot) when only --kernel-seed,
// --games and --kernel-cards do.
constexpr const char* MATCH_ONLY_OPTIONS[] = {
    "--seed",   "--matches", "--bot",    "--bot-seed", "--threads",    "--on",       "--events",
    "--frames", "--road",    "--replay", "--tutorial", "--screenshot", "--data-dir", "--report",
};

}  // namespace

// CLI11 keeps references to the fields of options and fills them while parsing, so the struct must
// outlive the parse. The checks here are what RunKernelMode relies on for a known kernel name and
// at least one game.
void AddKernelOptions(CLI::App& app, KernelOptions& options) {
    app.add_option("--kernel", options.kernel,
                   "Run a rules kernel instead of the application: first-line (games to the first line, "
                   "bit boards) or first-line-classes (the same games with the game's own classes). It "
                   "takes --games, --kernel-seed, --kernel-cards and --param CardCount; the options of a "
                   "match (--seed, --matches, --bot, ...) are refused with it")
        ->check(CLI::IsMember({FIRST_LINE, FIRST_LINE_CLASSES}));
    app.add_option("--games", options.games, "Games for the kernel")->check(CLI::Range(1L, 1'000'000'000L));
    app.add_option("--kernel-seed", options.seed,
                   "Match seed of the first kernel game (game g uses seed + g; seed S deals the cards and "
                   "balls of the match with --seed S)")
        ->check(app::SeedText());
    app.add_option("--kernel-cards", options.cards, "Cards per kernel game (or --param CardCount=N)")
        ->check(CLI::Range(1, 2));
}

bool KernelRequested(const KernelOptions& options) {
    return !options.kernel.empty();
}

bool RefuseMatchOptions(const CLI::App& cli) {
    for (const char* name : MATCH_ONLY_OPTIONS) {
        // CLI11's count throws for a name that was not registered, so all the listed options must
        // have been added to cli before this runs. The first one found is reported and ends the
        // search.
        if (cli.count(name) == 0) continue;
        std::fprintf(stderr,
                     "bingo-sim: %s is an option of a match, not of --kernel (a kernel game takes --games, "
                     "--kernel-seed and --kernel-cards)\n",
                     name);
        return true;
    }
    return false;
}

int RunKernelMode(const KernelOptions& options, const app::GameParamList& params) {
    const std::optional<int> cards = KernelCards(options, params);
    if (!cards) return app::EXIT_BAD_OPTIONS;
    // Any name other than first-line-classes selects the bit-board kernel, so the name must have
    // been checked before this point.
    const Tally t = options.kernel == FIRST_LINE_CLASSES ? Play<TQ_ReferenceKernel>(options, *cards)
                                                         : Play<TQ_RulesKernel>(options, *cards);
    const double meanCalls =
        t.reached > 0 ? static_cast<double>(t.calls) / static_cast<double>(t.reached) : 0.0;
    // A very short run may show no elapsed time, above all on the coarser CPU clock; returning 0
    // then keeps infinity, which is not valid JSON, out of the output.
    const auto rate = [&options](double seconds) {
        return seconds > 0 ? static_cast<double>(options.games) / seconds : 0.0;
    };
    std::printf(
        "{\"kernel\":\"%s\",\"games\":%ld,\"cards\":%d,\"seed\":%llu,\"seconds\":%.6f,\"games_per_second\":%."
        "1f,"
        "\"cpu_seconds\":%.6f,\"games_per_cpu_second\":%.1f,\"mean_calls_to_first_line\":%.4f}\n",
        options.kernel.c_str(), options.games, *cards, static_cast<unsigned long long>(options.seed),
        t.seconds, rate(t.seconds), t.cpuSeconds, rate(t.cpuSeconds), meanCalls);
    // The JSON line is printed either way; exit code 1 tells a script that at least one game ended
    // without reaching a line.
    return t.reached == options.games ? 0 : 1;
}
