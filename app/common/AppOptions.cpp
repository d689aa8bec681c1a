/*
 * Registers the shared command-line options group by group and checks their texts while CLI11
 * parses. A validator answers with an empty text to accept and a message to refuse. Tournament
 * parameters are checked first and then merged in a callback, so a repeated name replaces its
 * earlier value. A server URL is accepted by its scheme and, for plain http, by the host cut out
 * of it.
 */
#include "app/common/AppOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/Pcg32.h"

namespace app {

namespace {

// Keeps "K=V" texts until parsing ends, then turns them into the ordered list.
std::string CheckGameParam(const std::string& text) {
    // Only tests the text and drops the parsed pair; the --param callback parses it again to store
    // it.
    if (!ParseGameParam(text)) return "expected NAME=VALUE, got \"" + text + "\"";
    return {};
}

// CLI11 would take "-1" for an unsigned value and wrap it round, and clamp a value beyond 64 bits.
const CLI::Validator SEED_TEXT(
    [](std::string& text) -> std::string {
        // The digit test refuses signs, spaces and an empty text. from_chars then reports overflow
        // instead of clamping: 18446744073709551615 passes, 18446744073709551616 does not.
        uint64_t value = 0;
        const char* end = text.data() + text.size();
        const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        if (digits) {
            const auto [ptr, ec] = std::from_chars(text.data(), end, value);
            if (ec == std::errc{} && ptr == end) return {};
        }
        return "a seed is a whole number from 0 to 18446744073709551615, got \"" + text + "\"";
    },
    "UINT64");

const CLI::Validator FINITE(
    [](std::string& text) -> std::string {
        // strtod stops at the first character it cannot use, so "12x" fails because end is not the
        // end of the text. "inf", "nan" and "1e999" are read in full but are not finite. An empty
        // text needs its own test, since there the start is also the end.
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (!text.empty() && end == text.c_str() + text.size() && std::isfinite(value)) return {};
        return "expected a finite number, got \"" + text + "\"";
    },
    "");

}  // namespace

// An empty name would quietly fall back to a default (a folder) or to nothing at all (a file).
const CLI::Validator NON_EMPTY_PATH(
    [](std::string& text) -> std::string {
        return text.empty() ? "an empty name; give a file or folder" : std::string();
    },
    "");

// SEED_TEXT is local to this source file; other sources get the same check through this function.
const CLI::Validator& SeedText() {
    return SEED_TEXT;
}

std::optional<GameParam> ParseGameParam(const std::string& text) {
    const auto eq = text.find('=');
    // "=5" has no name and is refused, "A=" gives an empty value, and "A=b=c" gives the name "A"
    // with the value "b=c".
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    return GameParam{text.substr(0, eq), text.substr(eq + 1)};
}

void SetGameParam(GameParamList& params, GameParam param) {
    // Given CardCount=1, PlayTime=60, CardCount=2, the list ends as CardCount=2, PlayTime=60: the
    // later value takes the first one's place. Names are compared exactly, case included.
    auto it = std::find_if(params.begin(), params.end(),
                           [&](const GameParam& p) { return p.first == param.first; });
    if (it != params.end()) {
        it->second = std::move(param.second);
        return;
    }
    params.push_back(std::move(param));
}

bool IsKnownGameParam(const std::string& name) {
    return std::any_of(std::begin(KNOWN_GAME_PARAMS), std::end(KNOWN_GAME_PARAMS),
                       [&](const char* known) { return name == known; });
}

uint64_t DefaultBotSeed(uint64_t matchSeed) {
    // The XOR makes the input differ from the bare seed, so SplitMix64 applied to the match seed
    // itself gives another number. Changing the constant changes the play of each bot that runs
    // without --bot-seed.
    return platform::Pcg32::SplitMix64(matchSeed ^ 0xB0B5EED5B0B5EED5ull);
}

void AddMatchOptions(CLI::App& app, MatchOptions& options) {
    app.add_option("--seed", options.seed,
                   "Match seed: fixes the cards, the luck cells, the theme and the balls")
        ->check(SEED_TEXT)
        ->capture_default_str();
    // The check runs before the callback, which is why the callback may dereference the parsed
    // result untested. Without allow_extra_args(false), one --param would also take the words that
    // follow it as values.
    app.add_option_function<std::vector<std::string>>(
           "--param",
           [&options](const std::vector<std::string>& texts) {
               for (const auto& text : texts) SetGameParam(options.params, *ParseGameParam(text));
           },
           "Tournament parameter NAME=VALUE, repeatable (CardCount=2, PlayTime=120, BingoBallTime=3)")
        ->check(CheckGameParam, "NAME=VALUE")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
}

void AddDataOptions(CLI::App& app, DataOptions& options) {
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the device store (default $XDG_DATA_HOME/<app>, else ~/.local/share/<app>)")
        ->type_name("DIR")
        ->check(NON_EMPTY_PATH);
}

void AddBotOptions(CLI::App& app, BotOptions& options, const std::string& defaultBot) {
    // Set before the option is added, because capture_default_str copies the current value into
    // the help. The default is not checked against the list, so it may be empty although an empty
    // name on the command line is refused.
    options.bot = defaultBot;
    app.add_option("--bot", options.bot, "Who plays: idle, perfect, human or monkey")
        ->check(CLI::IsMember({"idle", "perfect", "human", "monkey"}))
        ->capture_default_str();
    // An optional keeps "not given" apart from a given seed of 0.
    app.add_option("--bot-seed", options.botSeed,
                   "Seed of the bot's own choices (default: derived from --seed)")
        ->check(SEED_TEXT);
}

void AddEventLogOption(CLI::App& app, std::string& file) {
    app.add_option("--events", file, "Write the match event log to FILE, one JSON object per line")
        ->type_name("FILE")
        ->check(NON_EMPTY_PATH);
}

void AddScreenshotOptions(CLI::App& app, ScreenshotOptions& options) {
    auto* shot = app.add_option("--screenshot", options.file,
                                "Save the frame at --at as PNG with the software renderer, then exit")
                     ->type_name("FILE")
                     ->check(NON_EMPTY_PATH);
    // --at without --screenshot is an error rather than being ignored.
    app.add_option("--at", options.at, "Game seconds since the match's first Play for --screenshot")
        ->check(FINITE)
        ->needs(shot)
        ->capture_default_str();
}

namespace {

std::string HostOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    std::string rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[') return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = Lower(HostOf(url));
    if (host == "localhost" || host == "[::1]") return true;
    if (host.rfind("127.", 0) != 0) return false;
    // The prefix alone would let through a name such as "127.example.com"; only digits and dots
    // may follow.
    return host.find_first_not_of("0123456789.") == std::string::npos;
}

std::string CheckServerUrl(const std::string& url) {
    const std::string lower = Lower(url);
    const bool https = lower.rfind("https://", 0) == 0;
    const bool http = lower.rfind("http://", 0) == 0;
    if (!https && !http) return "a server URL starts with https:// (or http:// for this machine)";
    if (HostOf(url).empty()) return "the server URL names no host";
    if (http && !IsLoopbackUrl(url)) return "plain http is only for a server on this machine; use https://";
    return {};
}

void AddServerOption(CLI::App& app, ServerOptions& options) {
    app.add_option("--server", options.url, "The game server's base URL (https, or http on this machine)")
        ->type_name("URL")
        ->check(CLI::Validator([](std::string& url) { return CheckServerUrl(url); }, "URL"));
}

void AddRoadOptions(CLI::App& app, RoadOptions& options) {
    app.add_option(
           "--screen", options.screen,
           "With --screenshot: the screen of the road to save (the bot drives there); "
           "match and pause are taken at --at; more-games is the title's popup of the maker's other games")
        ->check(CLI::IsMember({"title", "lobby", "match", "pause", "result", "more-games"}));
    app.add_option("--road-matches", options.matches,
                   "Matches the bot plays on the road before it leaves the lobby")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--scroll", options.scroll,
                   "With --screen more-games: drag the list up by this many pixels before the picture "
                   "(negative: down; past the start it asks for more games)")
        ->type_name("PX")
        ->check(CLI::Range(-4000.0f, 4000.0f));
    // A coarse limit only: how many entries the lobby has is not known while parsing, so PlayRoad
    // compares the index with the loaded tournaments.
    app.add_option("--tournament", options.tournament,
                   "The lobby entry the bot picks (0: Classic, 1: Expert)")
        ->check(CLI::Range(0, 15))
        ->capture_default_str();
}

}  // namespace app
