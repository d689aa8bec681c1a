#include "game/match/SkillzMatchRecords.h"

namespace VorbelGames::Server::Skillz {

Player Player::From(const SkillzMatchDesc& desc) {
    return Player{desc.playerId, desc.playerCountry, desc.playerDisplayName};
}

platform::JsonObjectWriter Player::ToJson() const {
    platform::JsonObjectWriter w;
    w.AddUInt64("skillzID", skillzID).AddString("country", country).AddString("displayName", displayName);
    return w;
}

Tournament Tournament::From(const SkillzMatchDesc& desc) {
    return Tournament{desc.matchType, desc.matchIsCash, desc.matchEntryPoint, desc.matchEntryCash};
}

platform::JsonObjectWriter Tournament::ToJson() const {
    platform::JsonObjectWriter w;
    w.AddString("type", type)
        .AddBool("isCash", isCash)
        .AddInt("entryPoint", entryPoint)
        .AddFloat("entryCash", entryCash);
    return w;
}

MatchBeginRequestBody MatchBeginRequestBody::From(const SkillzMatchDesc& desc) {
    return MatchBeginRequestBody{desc.matchId, Player::From(desc), Tournament::From(desc)};
}

platform::JsonObjectWriter MatchBeginRequestBody::ToJson() const {
    platform::JsonObjectWriter w;
    w.AddUInt64("matchID", matchID)
        .AddObject("player", player.ToJson())
        .AddObject("tournament", tournament.ToJson());
    return w;
}

MatchEndRequestBody MatchEndRequestBody::From(const SkillzMatchDesc& desc, int32_t score, int32_t playTime) {
    return MatchEndRequestBody{desc.matchId, Player::From(desc), Tournament::From(desc), score, playTime};
}

platform::JsonObjectWriter MatchEndRequestBody::ToJson() const {
    platform::JsonObjectWriter w;
    w.AddUInt64("matchID", matchID)
        .AddObject("player", player.ToJson())
        .AddObject("tournament", tournament.ToJson())
        .AddInt("score", score)
        .AddInt("playTime", playTime);
    return w;
}

}  // namespace VorbelGames::Server::Skillz
