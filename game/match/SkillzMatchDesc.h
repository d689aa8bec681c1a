#pragma once
// What the game server is told about the match in progress: the player, the tournament's
// conditions and the platform's environment. Built once when the platform announces a match.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tournament/SkillzTypes.h"

struct SkillzMatchDesc {
    uint64_t matchId = 0;
    uint64_t playerId = 0;
    std::string playerCountry;
    std::string playerDisplayName;
    std::string matchType;
    bool matchIsCash = false;
    int32_t matchEntryPoint = 0;
    float matchEntryCash = 0.0f;
    bool isSandbox = false;

    bool operator==(const SkillzMatchDesc&) const = default;

    // Absent optional values become 0 or false; a record without a current player leaves the
    // player fields empty.
    static SkillzMatchDesc FromMatch(const platform::tournament::Match& match,
                                     platform::tournament::Environment environment);
    // The first player marked as the current one; null when there is none.
    static const platform::tournament::Player* FindCurrentPlayer(const platform::tournament::Match& match);
    // The flag's file name without its extension, in lower case: ".../flags/KR.png" gives "kr".
    static std::string CountryFromFlagUrl(std::string_view flagUrl);
};
