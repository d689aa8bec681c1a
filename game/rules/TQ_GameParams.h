#pragma once
// Reading the tournament's game parameters. Texts are parsed the same way on every device: "."
// is the only decimal separator and the process locale plays no part.
#include <cstdint>
#include <optional>
#include <string_view>

struct TQ_GameParams {
    static constexpr std::string_view CARD_COUNT = "CardCount";
    static constexpr std::string_view PLAY_TIME = "PlayTime";
    static constexpr std::string_view BINGO_BALL_TIME = "BingoBallTime";

    // Longest usable play or ball time. Above it the clock's single-precision seconds would
    // lose the 0.02 s step (the clock would stand still), and the speed bonus, which multiplies
    // the ball's seconds, would leave the int range.
    static constexpr int32_t MAX_SECONDS = 86400;

    // A decimal integer of seconds, optionally signed and surrounded by blanks, in 1 .. MAX_SECONDS;
    // nothing for any other text.
    static std::optional<int32_t> ParsePlayTime(std::string_view text);

    // A decimal number of seconds with "." as separator (an exponent is allowed), finite, above 0
    // and at most MAX_SECONDS; nothing for any other text ("nan", "inf", "2,5", "1e999", "").
    static std::optional<float> ParseBingoBallTime(std::string_view text);
};
