// The pop-ups' texts and sprites, and the pool they come from.
#include <gtest/gtest.h>

#include <cmath>

#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_Pool.h"
#include "game/play/InGame_PoolTemplates.h"
#include "game/play/InGame_ThemeItem.h"
#include "game/rules/TQ_Util.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"

// The two score texts share out the values by sign: zero and gains fill the plain text, losses the
// other, and the one not in use is empty. A bingo count becomes one sprite per digit, highest
// first, so 12 gives the sprites for 1 and 2.
TEST(EffectPopupsTest, TheTextsOfTheAddScoreAndAddBingoPopups) {
    EXPECT_EQ(InGame_EffectPopups::AddScoreText(1234567), "+1,234,567");
    EXPECT_EQ(InGame_EffectPopups::AddScoreText(0), "+0");
    EXPECT_EQ(InGame_EffectPopups::AddScoreText(-30), "");
    EXPECT_EQ(InGame_EffectPopups::AddScoreOopsText(-30), "-30");
    EXPECT_EQ(InGame_EffectPopups::AddScoreOopsText(100), "");
    EXPECT_EQ(InGame_EffectPopups::BingoDigitSprites(3), (std::vector<std::string>{"Ui/Game/bingo_num_3"}));
    EXPECT_EQ(InGame_EffectPopups::BingoDigitSprites(12),
              (std::vector<std::string>{"Ui/Game/bingo_num_1", "Ui/Game/bingo_num_2"}));
}

// Sends one node through the pool and back, expecting the very same node the second time.
TEST(EffectPopupsTest, APoolKeepsWhatComesBackAndHandsItOutAgain) {
    platform::HeadlessLoop loop;
    InGame_PoolTemplates::Register();
    InGame_TemplatePool pool;
    platform::NodePtr parent = platform::Node::Create("Parent");
    platform::NodePtr first = pool.Spawn(InGame_EffectPopups::ADD_SCORE, *parent);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Parent(), parent.get());
    // Changed on purpose: the scale of 1 checked after the second spawn shows that the pool
    // doesn't hand out leftovers of the last use.
    first->Transform().localScale = {3, 3, 1};
    pool.Despawn(*first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool.FreeCount(InGame_EffectPopups::ADD_SCORE), 1u);
    platform::NodePtr again = pool.Spawn(InGame_EffectPopups::ADD_SCORE, *parent);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->Transform().localScale.x, 1.0f);
    // An unknown name gives null and does not throw, so callers can test the result.
    EXPECT_EQ(pool.Spawn("NoSuchEntry", *parent), nullptr);
    parent->DestroyImmediate();
}

// Clears the per-thread services first so that the draw counts start from zero.
TEST(EffectPopupsTest, ThemeDurationsComeInTenthsFromTheirOwnStream) {
    platform::ThreadServices::ResetAll();
    for (int i = 0; i < 200; ++i) {
        const float v = InGame_ThemeItem::GetRandomValueForeAni(5, 10);
        EXPECT_GE(v, 5.0f);
        EXPECT_LT(v, 10.0f);
        // Values come in whole tenths from 5.0 up to 9.9, so 7.3 times ten must be a whole number,
        // 73.
        EXPECT_FLOAT_EQ(v * 10, std::round(v * 10));
    }
    EXPECT_EQ(TQ_Util::DrawCount(Game_Enum::eRandomType::THEME_BG_ANI), 200u);
    // Theme animation must not take draws from the ball numbers' stream, or the look of a match
    // would change its balls.
    EXPECT_EQ(TQ_Util::DrawCount(Game_Enum::eRandomType::BINGO_NUMBER), 0u);
}
