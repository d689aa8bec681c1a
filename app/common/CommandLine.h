#pragma once
// What both front ends do with their command line before anything runs: parse it (a refused value
// is one line on stderr that names the option, and exit status 2; --help prints the help and exits
// 0), warn about tournament parameters the game will not use as given, and make sure the game's
// assets can be found.
#include <optional>
#include <string>
#include <vector>

#include "app/common/AppOptions.h"

namespace CLI {
class App;
}

namespace app {

// Exit status for options that cannot work, and for a game without its assets.
inline constexpr int EXIT_BAD_OPTIONS = 2;

// The end of --help: where the assets come from and what the exit statuses mean.
inline constexpr const char* HELP_FOOTER =
    "Assets: $BINGO_ASSET_DIR, else the source tree's assets (in the build tree), else\n"
    "../share/vorbel-bingo beside the program; never the working folder.\n"
    "Exit status: 0 played, 1 a match failed, 2 refused options or no assets, 3 no window (bingo).";

// Parses argv; none when the program should go on, else the status it should exit with.
std::optional<int> ParseCommandLine(CLI::App& cli, int argc, const char* const* argv,
                                    const std::string& program);

// One line per parameter the game will not take as given: names it does not read, and values it
// replaces with its default (the match is still played, as the platform's would be).
std::vector<std::string> GameParamWarnings(const GameParamList& params);
void PrintGameParamWarnings(const GameParamList& params, const std::string& program);

// True when the asset folder is known; else prints the search's error line.
bool RequireAssetFolder(const std::string& program);

}  // namespace app
