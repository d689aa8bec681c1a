#pragma once
// The tournaments the stand-in platform's lobby offers, with the game parameters each match of
// them gets. Authored in assets/settings/TournamentLobby.json:
//   {"tournaments": [{"name": "Classic", "cardCount": 1, "playTime": 90, "ballTime": 2}, ...]}
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct LobbyTournament {
    std::string name;
    int32_t cardCount = 1;
    int32_t playTime = 90;  // seconds
    float ballTime = 2;     // seconds per ball

    // "CardCount", "PlayTime" and "BingoBallTime" as the platform hands them to the game.
    std::map<std::string, std::string> GameParams() const;
    // "1 card · 90 s", then "a ball every 2 s" on a line of its own
    std::string Description() const;
    // The same from formats with {0} cards, {1} seconds of play and {2} seconds a ball (the
    // captions' term tables give them per language).
    std::string Description(std::string_view oneCard, std::string_view manyCards) const;
};

struct LobbyTournamentsLoad {
    std::vector<LobbyTournament> tournaments;
    std::vector<std::string> errors;  // each also logged; a faulty entry is left out
};

class LobbyTournaments {
public:
    static constexpr const char* FILE_NAME = "settings/TournamentLobby.json";

    // Classic (one card, 90 s, 2 s balls) and Expert (two cards, 120 s, 3 s balls).
    static std::vector<LobbyTournament> Defaults();
    static LobbyTournamentsLoad Parse(std::string_view text, const std::string& sourceName);
    // <assetRoot>/settings/TournamentLobby.json; without a usable file, the defaults and an error.
    static LobbyTournamentsLoad LoadFolder(const std::filesystem::path& assetRoot);
};
