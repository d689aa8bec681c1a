// The tournament's game parameters: any texts give a playable match (times in range, one or two
// cards) and never an exception.
#include <cmath>
#include <map>

#include "fuzz/FuzzSupport.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_GameParams.h"

// Feeds one input to the game parameter readers in two ways: whole, to each time parser, and then
// cut into lines, as the map applied to the TQ_DataManager singleton. A parser may refuse a text,
// but a time it does return, and the match's settings once the map is applied, must be in range.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    if (auto seconds = TQ_GameParams::ParsePlayTime(text))
        fuzz::Check(*seconds >= 1 && *seconds <= TQ_GameParams::MAX_SECONDS, "play time in range");
    if (auto seconds = TQ_GameParams::ParseBingoBallTime(text))
        fuzz::Check(std::isfinite(*seconds) && *seconds > 0 && *seconds <= TQ_GameParams::MAX_SECONDS,
                    "ball time in range");

    // Lines: CardCount, PlayTime, BingoBallTime; a missing line leaves that parameter out.
    const std::vector<std::string> lines = fuzz::SplitLines(text);
    std::map<std::string, std::string> params;
    const std::string_view names[] = {TQ_GameParams::CARD_COUNT, TQ_GameParams::PLAY_TIME,
                                      TQ_GameParams::BINGO_BALL_TIME};
    for (size_t i = 0; i < lines.size() && i < 3; ++i) params[std::string(names[i])] = lines[i];
    TQ_DataManager& match = TQ_DataManager::Instance();
    match.ApplyGameParams(params);
    const float playTime = match.PLAY_TIME;
    const float ballTime = match.BINGO_BALL_TIME;
    fuzz::Check(playTime >= 1 && playTime <= TQ_GameParams::MAX_SECONDS, "match play time in range");
    fuzz::Check(std::isfinite(ballTime) && ballTime > 0 && ballTime <= TQ_GameParams::MAX_SECONDS,
                "match ball time in range");
    fuzz::Check(match.playCardType == Game_Enum::ePlayCardType::Card1 ||
                    match.playCardType == Game_Enum::ePlayCardType::Card2,
                "one or two cards");
    return 0;
}
