#pragma once
// The enumerations the rules, the play loop and the items share. Their numeric values are fixed:
// stream indices, array indices and preference-key suffixes are derived from them.
#include <cstdint>
#include <string>

struct Game_Enum {
    enum class ePlayCardType : int32_t { Card1 = 1, Card2 = 2, Max = 3 };

    enum class eBingoLetter : int32_t { None = -1, B = 0, I = 1, N = 2, G = 3, O = 4 };

    enum class eItemType : int32_t {
        None = -1,
        Item_AddTime = 0,
        Item_FreeMarking = 1,
        Item_GoldenBall = 2,
        Item_BallBooster = 3,
        Item_Wind = 4,
        Item_Joker = 5,
        Item_Cannon = 6,
        Item_LockBingoBallTime = 7,
        Max = 8,
    };

    enum class eRandomType : int32_t {
        NORMAL = 0,
        BINGO_NUMBER = 1,
        GET_ITEM = 2,
        REMAIN_CARD_NUMBER_FOR_GOLDEN_BALL = 3,
        RIGHT_WRONG_INDEX_FOR_JOKER = 4,
        REMAIN_CARD_NUMBER_FOR_JOKER = 5,
        FIND_WRONG_NUMBER_FOR_JOKER = 6,
        CREAT_CARD_NUMBER_FOR_LETTER = 7,
        LUCK_COUNT = 8,
        LUCK_INDEX = 9,
        CANNON_TARGET_INDEX = 10,
        DISTRIBUTION_1 = 11,
        DISTRIBUTION_2 = 12,
        THEME_TYPE = 13,
        THEME_BG_ANI = 14,
        MAX = 15,
    };

    enum class eBestRecordType : int32_t { Daily = 0, Weekly = 1, AllTime = 2 };

    enum class eThemeType : int32_t { Aladdin = 0, Redhood = 1, Wonderland = 2, Max = 3 };

    // The name of a value, as resource names and key suffixes use it; a value without a name
    // gives its number.
    static std::string ToName(ePlayCardType value);
    static std::string ToName(eBingoLetter value);
    static std::string ToName(eItemType value);
    static std::string ToName(eRandomType value);
    static std::string ToName(eBestRecordType value);
    static std::string ToName(eThemeType value);
};
