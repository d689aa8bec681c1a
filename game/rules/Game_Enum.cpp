/*
 * Turns the game's enum values into readable names. Each ToName overload holds a table in the
 * order of its enum and passes it to NameOf with the enum's first value, which becomes index 0. An
 * enum and its table must change together, since the lookup goes by position alone.
 */
#include "game/rules/Game_Enum.h"

#include <array>
#include <string_view>

namespace {
// Names of a dense enumeration whose first value is `first`.
template <typename E, size_t N>
std::string NameOf(E value, int32_t first, const std::array<std::string_view, N>& names) {
    const auto raw = static_cast<int32_t>(value);
    // Widened to 64 bits before the subtraction: with first at -1, the largest 32-bit value would
    // overflow.
    const int64_t index = static_cast<int64_t>(raw) - first;
    // A value outside the table comes back as its number, so a bad eBestRecordType of 7 reads "7"
    // instead of reading past the array.
    if (index >= 0 && index < static_cast<int64_t>(N)) return std::string(names[static_cast<size_t>(index)]);
    return std::to_string(raw);
}
}  // namespace

std::string Game_Enum::ToName(ePlayCardType value) {
    // Starts at 1: Card1 is 1 and gives index 0, Max is 3 and gives index 2.
    static constexpr std::array<std::string_view, 3> names{"Card1", "Card2", "Max"};
    return NameOf(value, 1, names);
}

std::string Game_Enum::ToName(eBingoLetter value) {
    // None is -1, so B, with value 0, is at index 1 and O, with value 4, at index 5.
    static constexpr std::array<std::string_view, 6> names{"None", "B", "I", "N", "G", "O"};
    return NameOf(value, -1, names);
}

std::string Game_Enum::ToName(eItemType value) {
    // None at -1 shifts the table by one: Item_AddTime is 0 at index 1, and Max is 8 at index 9.
    static constexpr std::array<std::string_view, 10> names{
        "None",      "Item_AddTime", "Item_FreeMarking", "Item_GoldenBall",        "Item_BallBooster",
        "Item_Wind", "Item_Joker",   "Item_Cannon",      "Item_LockBingoBallTime", "Max"};
    return NameOf(value, -1, names);
}

std::string Game_Enum::ToName(eRandomType value) {
    // The size is written out, so a name left out still compiles: the later names move up one
    // place and the last slot is an empty text. One name too many does not compile.
    static constexpr std::array<std::string_view, 16> names{"NORMAL",
                                                            "BINGO_NUMBER",
                                                            "GET_ITEM",
                                                            "REMAIN_CARD_NUMBER_FOR_GOLDEN_BALL",
                                                            "RIGHT_WRONG_INDEX_FOR_JOKER",
                                                            "REMAIN_CARD_NUMBER_FOR_JOKER",
                                                            "FIND_WRONG_NUMBER_FOR_JOKER",
                                                            "CREAT_CARD_NUMBER_FOR_LETTER",
                                                            "LUCK_COUNT",
                                                            "LUCK_INDEX",
                                                            "CANNON_TARGET_INDEX",
                                                            "DISTRIBUTION_1",
                                                            "DISTRIBUTION_2",
                                                            "THEME_TYPE",
                                                            "THEME_BG_ANI",
                                                            "MAX"};
    return NameOf(value, 0, names);
}

std::string Game_Enum::ToName(eBestRecordType value) {
    // The same order, daily, weekly, all-time, on which the best-record panel's titles depend.
    static constexpr std::array<std::string_view, 3> names{"Daily", "Weekly", "AllTime"};
    return NameOf(value, 0, names);
}

std::string Game_Enum::ToName(eThemeType value) {
    // Max is the end mark, not a theme; its index 3 equals the number of themes before it.
    static constexpr std::array<std::string_view, 4> names{"Aladdin", "Redhood", "Wonderland", "Max"};
    return NameOf(value, 0, names);
}
