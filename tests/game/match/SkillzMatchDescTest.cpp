/*
 * Checks how a match record and the environment become the flat description that the reports are
 * made from. The current player is looked up among the record's players, and the country is
 * derived from that player's flag address. Whatever the record lacks becomes zero or an empty
 * string, so a description can be built from any of the records tried here.
 */
#include "game/match/SkillzMatchDesc.h"

#include <gtest/gtest.h>

using platform::tournament::Environment;
using platform::tournament::Match;
using platform::tournament::Player;

namespace {

Player MakePlayer(std::optional<uint64_t> id, std::string name, std::string flag, bool current) {
    Player p;
    p.ID = id;
    p.DisplayName = std::move(name);
    p.FlagURL = std::move(flag);
    p.IsCurrentPlayer = current;
    return p;
}

TEST(SkillzMatchDesc, FillsEveryFieldFromTheRecordAndTheCurrentPlayer) {
    Match match;
    // This is 2^53 + 1; a detour through a double would turn the final 3 into a 2.
    match.ID = 9007199254740993ull;  // beyond a double's exact range: must stay exact
    match.Name = "Expert";
    match.IsCash = true;
    match.EntryPoints = 50;
    match.EntryCash = 1.1f;
    // The first player marked as current counts: the opponent before it is skipped, and the later
    // marked one is ignored.
    match.Players = {MakePlayer(7, "Opponent", "https://cdn.example/flags/US.png", false),
                     MakePlayer(42, "김민수", "https://cdn.example/flags/KR.png", true),
                     MakePlayer(43, "Later", "https://cdn.example/flags/JP.png", true)};

    const SkillzMatchDesc desc = SkillzMatchDesc::FromMatch(match, Environment::Production);
    SkillzMatchDesc expected;
    expected.matchId = 9007199254740993ull;
    expected.playerId = 42;
    expected.playerCountry = "kr";
    expected.playerDisplayName = "김민수";
    expected.matchType = "Expert";
    expected.matchIsCash = true;
    expected.matchEntryPoint = 50;
    expected.matchEntryCash = 1.1f;
    expected.isSandbox = false;
    EXPECT_EQ(desc, expected);
    EXPECT_TRUE(SkillzMatchDesc::FromMatch(match, Environment::Sandbox).isSandbox);
}

TEST(SkillzMatchDesc, AbsentValuesAndAMissingCurrentPlayerBecomeZeroOrEmpty) {
    Match match;
    match.Name = "Practice";
    // This player has a name and a flag but is not the current one, so neither may reach the
    // description.
    match.Players = {MakePlayer(std::nullopt, "Nobody", "KR.png", false)};
    SkillzMatchDesc expected;
    expected.matchType = "Practice";
    expected.isSandbox = true;
    EXPECT_EQ(SkillzMatchDesc::FromMatch(match, Environment::Sandbox), expected);

    // Now there is a current player without an ID: the name is taken over, and just the ID falls
    // back to 0.
    match.Players.push_back(MakePlayer(std::nullopt, "Me", "", true));
    const SkillzMatchDesc withPlayer = SkillzMatchDesc::FromMatch(match, Environment::Sandbox);
    EXPECT_EQ(withPlayer.playerId, 0u);
    EXPECT_EQ(withPlayer.playerDisplayName, "Me");
    EXPECT_EQ(withPlayer.playerCountry, "");
}

// The cases cover a query and fragment after the name, dots in a folder, backslashes as separators
// and a name with no extension. Only the last extension goes, so "pt.br.png" gives "pt.br".
TEST(SkillzMatchDesc, CountryIsTheFlagsFileNameWithoutExtensionInLowerCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://cdn.example/flags/KR.png", "kr"},
        {"KR.png", "kr"},
        {"https://cdn.example/v1.2/flags/GB.svg?size=64#x", "gb"},
        {"https://cdn.example/flags/us", "us"},
        {"C:\\flags\\De.PNG", "de"},
        {"https://cdn.example/flags/pt.br.png", "pt.br"},
        {"", ""},
    };
    for (const auto& [url, country] : cases)
        EXPECT_EQ(SkillzMatchDesc::CountryFromFlagUrl(url), country) << url;
}

}  // namespace
