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
class Validator;
}  // namespace CLI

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
    std::string bot;                  // a bot name; empty: the front end's default
    std::optional<uint64_t> botSeed;  // empty: derived from the match seed
};

struct ScreenshotOptions {
    std::string file;  // empty: no screenshot
    double at = 0;     // game seconds since the match's first Play (the event log's "t")
};

struct ServerOptions {
    std::string url;  // empty: the connector's authored setting
};

// The road through the shell: the screen a picture is taken of, and what the bot plays there.
struct RoadOptions {
    std::string screen;     // title, lobby, match, pause or result; empty: none
    int matches = 1;        // matches the bot plays before it leaves the lobby
    size_t tournament = 0;  // the lobby entry the bot picks
    float scroll = 0;       // more-games: screen pixels the list is dragged up (negative: down)
};

// The parameter names the game reads; others are passed on to the match as given.
inline constexpr const char* KNOWN_GAME_PARAMS[] = {"CardCount", "PlayTime", "BingoBallTime"};

// Refuses an empty text for options that name a file or a folder.
extern const CLI::Validator NON_EMPTY_PATH;
// Seeds: decimal 0 ... 2^64 - 1 (nothing negative, nothing clamped).
const CLI::Validator& SeedText();

void AddMatchOptions(CLI::App& app, MatchOptions& options);
void AddDataOptions(CLI::App& app, DataOptions& options);
void AddBotOptions(CLI::App& app, BotOptions& options, const std::string& defaultBot);
void AddEventLogOption(CLI::App& app, std::string& file);
void AddScreenshotOptions(CLI::App& app, ScreenshotOptions& options);
void AddServerOption(CLI::App& app, ServerOptions& options);
// --screen (the road's screens for --screenshot); --road-matches and --tournament for the bot.
void AddRoadOptions(CLI::App& app, RoadOptions& options);
inline constexpr const char* ROAD_SCREENS[] = {"title", "lobby", "match", "pause", "result"};

// A game server's base URL: https anywhere (certificates are always verified); plain http only for
// a server on this machine (localhost, 127.0.0.0/8, [::1]). The reason when refused, else empty.
std::string CheckServerUrl(const std::string& url);
// Whether the URL's host is this machine.
bool IsLoopbackUrl(const std::string& url);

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
