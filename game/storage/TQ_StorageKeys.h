#pragma once
// Keys of the game's protected entries; each text equals its own name. The three record keys are
// followed directly by the card type's name ("Card1" or "Card2").
#include <string_view>

struct TQ_StorageKeys {
    static constexpr std::string_view KEY_TUTORIAL = "KEY_TUTORIAL";
    static constexpr std::string_view KEY_SKILLZ_TOTAL_SCORE = "KEY_SKILLZ_TOTAL_SCORE";
    static constexpr std::string_view KEY_SKILLZ_WEEKLY_SCORE = "KEY_SKILLZ_WEEKLY_SCORE";
    static constexpr std::string_view KEY_SKILLZ_DAILY_SCORE = "KEY_SKILLZ_DAILY_SCORE";
    static constexpr std::string_view KEY_DAY_OF_YEAR = "KEY_DAY_OF_YEAR";
    static constexpr std::string_view KEY_WEEK_OF_YEAR = "KEY_WEEK_OF_YEAR";
    static constexpr std::string_view KEY_PLAY_COUNT = "KEY_PLAY_COUNT";
    static constexpr std::string_view KEY_PLAY_COUNT_FOR_REVIEW = "KEY_PLAY_COUNT_FOR_REVIEW";
    // Defined with the others; nothing reads or writes it.
    static constexpr std::string_view KEY_REVIEW_OPEN_COUNT = "KEY_REVIEW_OPEN_COUNT";
};
