#pragma once
// The wire records of the match reports: JSON objects whose members keep the order below.
#include <cstdint>
#include <string>

#include "game/match/SkillzMatchDesc.h"
#include "platform/json/JsonWriter.h"

namespace VorbelGames::Server::Skillz {

struct Player {
    uint64_t skillzID = 0;
    std::string country;
    std::string displayName;

    static Player From(const SkillzMatchDesc& desc);
    platform::JsonObjectWriter ToJson() const;
};

struct Tournament {
    std::string type;
    bool isCash = false;
    int32_t entryPoint = 0;
    float entryCash = 0.0f;

    static Tournament From(const SkillzMatchDesc& desc);
    platform::JsonObjectWriter ToJson() const;
};

struct MatchBeginRequestBody {
    uint64_t matchID = 0;
    Player player;
    Tournament tournament;

    static MatchBeginRequestBody From(const SkillzMatchDesc& desc);
    platform::JsonObjectWriter ToJson() const;
};

struct MatchEndRequestBody {
    uint64_t matchID = 0;
    Player player;
    Tournament tournament;
    int32_t score = 0;
    int32_t playTime = 0;

    static MatchEndRequestBody From(const SkillzMatchDesc& desc, int32_t score, int32_t playTime);
    platform::JsonObjectWriter ToJson() const;
};

}  // namespace VorbelGames::Server::Skillz
