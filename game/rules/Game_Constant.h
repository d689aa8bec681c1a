/*
 * Gathers the numbers, an object name and the storage key names that the game's rules share, so
 * that users of a value read the same one. Because they are compile-time constants in a header, a
 * change takes effect only in code that is rebuilt.
 */
#pragma once
// Every tuning number of a game. Nothing writes them, so they are compile-time constants.
#include <cstdint>
#include <string_view>

#include "game/storage/TQ_StorageKeys.h"

struct Game_Constant {
    static constexpr float BINGO_BALL_SHOW_ANI_TIME = 0.5f;
    static constexpr int32_t MAX_BINGO_BALL_NUMBER_COUNT = 75;
    // A card of 5 columns by 5 rows. MAX_BINGO_COUNT rests on the same shape, so the two change
    // together.
    static constexpr int32_t MAX_CARD_NUMBER_COUNT = 25;
    static constexpr int32_t MULTIPLE_FOR_LUCK = 10;
    static constexpr int32_t ITEM_ADD_TIME = 5;
    static constexpr int32_t ITEM_FREEMARKING_COUNT = 1;
    static constexpr int32_t ITEM_GOLDENBALL_COUNT = 1;
    static constexpr int32_t ITEM_CANNON_COUNT = 1;
    static constexpr int32_t ITEM_LOCK_BINGOBALL_TIME = 7;
    // The same 3 as the place of Max in eThemeType, after the themes 0 to 2; a new theme moves
    // both.
    static constexpr int32_t MAX_THEME_TYPE = 3;
    static constexpr int32_t MAX_THEME_TYPE_DETAIL = 3;
    static constexpr int32_t MAX_ITEM_GAUGE = 1000;
    static constexpr float MAX_FEVER_FOR_1CARD = 1000.0f;
    // In steps of 12, the limit of 1000 is passed at step 84 (83 steps give 996) and 1350 at step
    // 113 (112 give 1344).
    static constexpr float MAX_FEVER_FOR_2CARD = 1350.0f;
    // Nothing reads it: the fever step uses the same 12 as a number of its own.
    static constexpr float ADD_FEVER_FOR_SECOND = 12.0f;
    static constexpr float ADD_FEVER_FOR_USE_ITEM = 15.0f;
    // Tied to its object by text alone: the compiler does not notice when the two names drift
    // apart.
    static constexpr std::string_view ITEM_CANNON_TARGET_OBJECT_NAME = "Image_ItemCannonTarget";
    static constexpr int32_t ITEM_WIND_COUNT = 2;
    static constexpr int32_t MAX_ITEM_SELECT_TIME = 6;
    static constexpr int32_t WARNING_LIMIT_REMAIN_TIME = 10;
    static constexpr int32_t SCORE_MARKING_SPEED = 5;
    static constexpr int32_t SCORE_CORRECT_MARKING = 100;
    // The minus sign is part of the value, so the penalty is applied by adding it: 1000 + (-30) =
    // 970. Subtracting it would give points. SCORE_WRONG_BINGO has the same form.
    static constexpr int32_t SCORE_WRONG_MARKING = -30;
    static constexpr int32_t SCORE_CORRECT_BINGO = 1000;
    static constexpr int32_t SCORE_WRONG_BINGO = -30;
    static constexpr int32_t SCORE_COVER_ALL = 10000;
    static constexpr int32_t SCORE_COVERALL_TIME = 10;
    // 5 columns + 5 rows + 2 diagonals + the four corners.
    static constexpr int32_t MAX_BINGO_COUNT = 13;
    static constexpr float RANDOM_DISTRIBUTION_VALUE = 0.08474f;

    // Protected-store keys; each value is its own name. The store's own list is the one source.
    static constexpr std::string_view KEY_TUTORIAL = TQ_StorageKeys::KEY_TUTORIAL;
    // A value saved under one key text is not found under another, so renaming a key loses what
    // players have stored.
    static constexpr std::string_view KEY_SKILLZ_TOTAL_SCORE = TQ_StorageKeys::KEY_SKILLZ_TOTAL_SCORE;
    static constexpr std::string_view KEY_SKILLZ_WEEKLY_SCORE = TQ_StorageKeys::KEY_SKILLZ_WEEKLY_SCORE;
    static constexpr std::string_view KEY_SKILLZ_DAILY_SCORE = TQ_StorageKeys::KEY_SKILLZ_DAILY_SCORE;
    static constexpr std::string_view KEY_DAY_OF_YEAR = TQ_StorageKeys::KEY_DAY_OF_YEAR;
    static constexpr std::string_view KEY_WEEK_OF_YEAR = TQ_StorageKeys::KEY_WEEK_OF_YEAR;
    static constexpr std::string_view KEY_PLAY_COUNT = TQ_StorageKeys::KEY_PLAY_COUNT;
    static constexpr std::string_view KEY_PLAY_COUNT_FOR_REVIEW = TQ_StorageKeys::KEY_PLAY_COUNT_FOR_REVIEW;
    static constexpr std::string_view KEY_REVIEW_OPEN_COUNT = TQ_StorageKeys::KEY_REVIEW_OPEN_COUNT;
};
