/*
 * Handles the command-line steps that come before a match: parsing, warnings about game parameters
 * and the check for assets. None of the functions ends the process: parsing returns a status, the
 * asset check a bool, and the caller acts on them. Warnings are advice only and change neither the
 * parameters nor the outcome of the other steps.
 */
#include "app/common/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>

#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_GameParams.h"
#include "platform/assets/AssetFolder.h"

namespace app {

std::optional<int> ParseCommandLine(CLI::App& cli, int argc, const char* const* argv,
                                    const std::string& program) {
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help requests derive from CLI::ParseError too, so their handlers must stand before the
        // general one. exit() prints the help and returns 0, which is passed on as a status and so
        // differs from the empty result that means go on.
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // CLI11's own statuses (104, 105, ...) say nothing a script can rely on; one line and 2 do.
        std::fprintf(stderr, "%s: %s (see --help)\n", program.c_str(), e.what());
        return EXIT_BAD_OPTIONS;
    }
    return std::nullopt;
}

std::vector<std::string> GameParamWarnings(const GameParamList& params) {
    std::vector<std::string> warnings;
    for (const auto& [name, value] : params) {
        const std::string given = "--param " + name + "=" + value;
        if (name == TQ_GameParams::CARD_COUNT) {
            // The comparison is on the exact text, so 02 is warned about just as 3 is.
            if (value != "1" && value != "2")
                warnings.push_back(
                    given + ": a card count is 1 or 2; the game plays one card (only \"2\" gives two)");
        } else if (name == TQ_GameParams::PLAY_TIME) {
            // An empty result means the value was refused. Asking the parser in TQ_GameParams
            // keeps the test for a valid time out of this function.
            if (!TQ_GameParams::ParsePlayTime(value))
                warnings.push_back(
                    fmt::format("{}: a play time is whole seconds from 1 to {}; the match keeps {} s", given,
                                TQ_GameParams::MAX_SECONDS, TQ_DataManager::DEFAULT_PLAY_TIME));
        } else if (name == TQ_GameParams::BINGO_BALL_TIME) {
            if (!TQ_GameParams::ParseBingoBallTime(value))
                warnings.push_back(
                    fmt::format("{}: a ball time is seconds above 0 and at most {}; the match keeps {} s",
                                given, TQ_GameParams::MAX_SECONDS, TQ_DataManager::DEFAULT_BINGO_BALL_TIME));
        } else {
            warnings.push_back(given + ": the game reads no parameter \"" + name +
                               "\" (it reads CardCount, PlayTime, BingoBallTime); passed on as given");
        }
    }
    return warnings;
}

void PrintGameParamWarnings(const GameParamList& params, const std::string& program) {
    for (const std::string& warning : GameParamWarnings(params))
        std::fprintf(stderr, "%s: warning: %s\n", program.c_str(), warning.c_str());
}

bool RequireAssetFolder(const std::string& program) {
    const platform::AssetSearch& search = platform::AssetFolder::Find();
    if (search.folder) return true;
    std::fprintf(stderr, "%s: %s\n", program.c_str(), search.error.c_str());
    return false;
}

}  // namespace app
