#pragma once
// The match's receipt as the player sees it: the deal's short code from the start of the match
// (two players of one match compare it), and the result panel's small line with the seed, the
// parameters, the build's version and the deal's and ball order's codes.
#include <map>
#include <string>

class InGame_MatchCore;

namespace InGame_Receipt {

// The packaged build record's version, "1.0.0 (1)".
std::string BuildVersion();
// "CardCount=2, PlayTime=60" in name order; "-" when the match was given none.
std::string ParamsText(const std::map<std::string, std::string>& params);
// "DEAL 3F2A-9C1B".
std::string DealCodeText(const InGame_MatchCore& core);
// "Seed 7 · CardCount=2 · Ver 1.0.0 (1)" over "Deal 3F2A-9C1B · Balls 0C41-77D2".
std::string ResultText(const InGame_MatchCore& core);

}  // namespace InGame_Receipt
