#include "game/match/SkillzMatchDesc.h"

#include <algorithm>

using platform::tournament::Environment;
using platform::tournament::Match;
using platform::tournament::Player;

const Player* SkillzMatchDesc::FindCurrentPlayer(const Match& match) {
    auto it = std::find_if(match.Players.begin(), match.Players.end(),
                           [](const Player& p) { return p.IsCurrentPlayer; });
    return it == match.Players.end() ? nullptr : &*it;
}

std::string SkillzMatchDesc::CountryFromFlagUrl(std::string_view flagUrl) {
    // A query or fragment is not part of the file name.
    const size_t end = flagUrl.find_first_of("?#");
    std::string_view path = flagUrl.substr(0, end);
    const size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    if (dot != std::string_view::npos) file = file.substr(0, dot);
    std::string country(file);
    std::transform(country.begin(), country.end(), country.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return country;
}

SkillzMatchDesc SkillzMatchDesc::FromMatch(const Match& match, Environment environment) {
    SkillzMatchDesc desc;
    desc.matchId = match.ID.value_or(0);
    if (const Player* player = FindCurrentPlayer(match)) {
        desc.playerId = player->ID.value_or(0);
        desc.playerDisplayName = player->DisplayName;
        desc.playerCountry = CountryFromFlagUrl(player->FlagURL);
    }
    desc.matchType = match.Name;
    desc.matchIsCash = match.IsCash.value_or(false);
    desc.matchEntryPoint = match.EntryPoints.value_or(0);
    desc.matchEntryCash = match.EntryCash.value_or(0.0f);
    desc.isSandbox = environment == Environment::Sandbox;
    return desc;
}
