#pragma once
// The records the tournament platform hands the game, as its SDK delivers them. Optional values
// may be absent; readers take an absent value as 0 or false.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::tournament {

enum class Environment : int32_t { Sandbox = 0, Production = 1 };

struct Player {
    std::optional<uint64_t> ID;
    std::string DisplayName;
    std::string FlagURL;
    bool IsCurrentPlayer = false;
};

struct Match {
    std::optional<uint64_t> ID;
    std::string Name;
    std::optional<bool> IsCash;
    std::optional<int32_t> EntryPoints;
    std::optional<float> EntryCash;
    std::vector<Player> Players;
    std::map<std::string, std::string> GameParams;
};

}  // namespace platform::tournament
