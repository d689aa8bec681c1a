/*
 * Checks that record keys and resource names come out as exact strings, and that the
 * single-precision odds of the replacement roll pass certainty at twelve misses. The name tests
 * feed enumerators and cast integers to ToName; the key test shows the same names appended to a
 * base key. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/rules/Game_Constant.h"
#include "game/rules/Game_Enum.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_eInGameStatus.h"

using E = Game_Enum;

TEST(Game_Constant, RecordKeysTakeTheCardCountNameWithoutSeparator) {
    struct Case {
        std::string_view base;
        E::ePlayCardType type;
        std::string expected;
    };
    const Case cases[] = {
        {Game_Constant::KEY_SKILLZ_TOTAL_SCORE, E::ePlayCardType::Card2, "KEY_SKILLZ_TOTAL_SCORECard2"},
        {Game_Constant::KEY_SKILLZ_TOTAL_SCORE, E::ePlayCardType::Card1, "KEY_SKILLZ_TOTAL_SCORECard1"},
        {Game_Constant::KEY_SKILLZ_WEEKLY_SCORE, E::ePlayCardType::Card2, "KEY_SKILLZ_WEEKLY_SCORECard2"},
        {Game_Constant::KEY_SKILLZ_DAILY_SCORE, E::ePlayCardType::Card1, "KEY_SKILLZ_DAILY_SCORECard1"},
    };
    for (const Case& c : cases) EXPECT_EQ(TQ_DataManager::GetRecordKey(c.base, c.type), c.expected);
    // Other tests cast a plain card count to this enum, so the value 2 has to mean two cards.
    EXPECT_EQ(E::ToName(static_cast<E::ePlayCardType>(2)), "Card2");
}

TEST(Game_Enum, NamesBuildResourceNamesAndUnknownValuesGiveTheirNumber) {
    EXPECT_EQ(E::ToName(E::eBingoLetter::B), "B");
    EXPECT_EQ(E::ToName(E::eBingoLetter::O), "O");
    EXPECT_EQ(E::ToName(E::eBingoLetter::None), "None");
    EXPECT_EQ(E::ToName(E::eItemType::Item_LockBingoBallTime), "Item_LockBingoBallTime");
    EXPECT_EQ(E::ToName(E::eItemType::None), "None");
    EXPECT_EQ(E::ToName(E::eRandomType::CREAT_CARD_NUMBER_FOR_LETTER), "CREAT_CARD_NUMBER_FOR_LETTER");
    EXPECT_EQ(E::ToName(E::eRandomType::THEME_BG_ANI), "THEME_BG_ANI");
    EXPECT_EQ(E::ToName(E::eThemeType::Wonderland), "Wonderland");
    EXPECT_EQ(E::ToName(E::eBestRecordType::AllTime), "AllTime");
    EXPECT_EQ(TQ::ToName(TQ::eInGameStatus::AllGeneratedBingoBall_Wait), "AllGeneratedBingoBall_Wait");
    EXPECT_EQ(E::ToName(static_cast<E::ePlayCardType>(7)), "7");
    EXPECT_EQ(E::ToName(static_cast<E::eRandomType>(-3)), "-3");
    EXPECT_EQ(static_cast<int>(E::eRandomType::MAX), 15);
}

TEST(Game_Constant, DistributionValueIsSinglePrecisionAndCertainAtTwelveMisses) {
    // Exact equality holds only while the constant is a float: a double 0.08474 would differ from
    // its rounded float.
    EXPECT_EQ(Game_Constant::RANDOM_DISTRIBUTION_VALUE, static_cast<float>(0.08474));
    // The threshold of the replacement roll, in single precision as the controller takes it.
    const auto threshold = [](int misses) {
        return Game_Constant::RANDOM_DISTRIBUTION_VALUE * static_cast<float>(misses) * 100000.0f;
    };
    // With 0.08474 for each miss, 11 misses give about 93214 and can still fail, while 12 give
    // about 101688, above the full 100000.
    EXPECT_LT(threshold(11), 100000.0f);
    EXPECT_GT(threshold(12), 100000.0f);
    EXPECT_EQ(Game_Constant::MAX_BINGO_COUNT, 13);
}
