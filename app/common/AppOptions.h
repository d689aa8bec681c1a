#pragma once
// The command line shared by the window and the headless front ends: the match to play (seed and
// tournament parameters), the data folder, the bot, the event log and the screenshot. Each front
// end adds the groups it offers; parsing is CLI11's, so `--help` lists them all.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
}

namespace app {

// One tournament parameter as given on the command line ("CardCount=2"), kept in the given order so
// that the event log can repeat the parameters as they were given.
using GameParam = std::pair<std::string, std::string>;
using GameParamList = std::vector<GameParam>;

struct MatchOptions {
    uint64_t seed = 1;
    GameParamList params;
};

struct DataOptions {
    std::string dataDir;  // empty: the default folder
};

struct BotOptions {
    std::string bot;                 // a bot name; empty: the front end's default
    std::optional<uint64_t> botSeed; // empty: derived from the match seed
};

struct ScreenshotOptions {
    std::string file;  // empty: no screenshot
    double at = 0;     // game seconds since the match's first Play (the event log's "t")
};

// The parameter names the game reads; others are passed on to the match as given.
inline constexpr const char* KNOWN_GAME_PARAMS[] = {"CardCount", "PlayTime", "BingoBallTime"};

void AddMatchOptions(CLI::App& app, MatchOptions& options);
void AddDataOptions(CLI::App& app, DataOptions& options);
void AddBotOptions(CLI::App& app, BotOptions& options, const std::string& defaultBot);
void AddEventLogOption(CLI::App& app, std::string& file);
void AddScreenshotOptions(CLI::App& app, ScreenshotOptions& options);

// "K=V" split at the first "="; nothing when there is no "=" or the name is empty. A value may be
// empty or hold further "=".
std::optional<GameParam> ParseGameParam(const std::string& text);
// Appends or, for a name given before, replaces the value in place (the last one given wins).
void SetGameParam(GameParamList& params, GameParam param);
bool IsKnownGameParam(const std::string& name);

// The bot seed when none was given: the match seed through a mix of its own, so that a bot's
// choices never line up with the game's streams of the same seed.
uint64_t DefaultBotSeed(uint64_t matchSeed);

}  // namespace app
