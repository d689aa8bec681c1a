// The draw's nudge towards card numbers, over whole games of all 75 balls.
#include <gtest/gtest.h>

#include "game/host/MatchRig.h"
#include "game/play/InGame_Ui.h"
#include "tests/game/play/MatchRecorder.h"
#include "tests/game/play/PlayTestSupport.h"

using TQ::eInGameStatus;
using namespace PlayTest;

// Plays twelve full draws, with one card on odd seeds and two on even ones. The 400 s clock
// outlasts them, as 75 balls at 2.5 s apart take 185 s.
TEST(DrawNudgeTest, NoTwelveBallsInARowMissTheCardsWhileACardNumberIsLeftAndOnlyCardNumbersReplace) {
    int replaced = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        MatchRig rig;
        MatchRecorder rec;
        const int cards = seed % 2 == 0 ? 2 : 1;
        rig.Start(Options(seed, Params(cards, 400), &rec));
        ASSERT_TRUE(RunToStatus(rig, eInGameStatus::AllGeneratedBingoBall_Wait));
        const InGame_BingoCardInfo& info = rig.Host().Game().bingoCardInfo;
        auto onCard = [&](int32_t n) { return info.CheckExistCardNumber(n); };
        std::vector<bool> drawn(75, false);
        int missRun = 0;
        for (const auto& ball : rec.balls) {
            ASSERT_FALSE(drawn[static_cast<size_t>(ball.number)]);
            bool cardNumberLeft = false;
            // Worked out before this ball is entered as drawn, so the ball itself still counts as
            // left.
            for (int32_t n = 0; n < 75; ++n) cardNumberLeft |= !drawn[static_cast<size_t>(n)] && onCard(n);
            if (ball.replaced) {
                ++replaced;
                EXPECT_TRUE(onCard(ball.number)) << "seed " << seed;
            }
            if (onCard(ball.number)) {
                missRun = 0;
            } else {
                ++missRun;
                if (cardNumberLeft) {
                    // Eleven misses in a row are allowed and the twelfth ball must be on a card.
                    // Once all card numbers are drawn the run keeps growing, but no limit applies.
                    EXPECT_LE(missRun, 11) << "seed " << seed;
                }
            }
            drawn[static_cast<size_t>(ball.number)] = true;
        }
        EXPECT_EQ(rec.balls.size(), 75u);
    }
    // Makes sure that the nudge really stepped in somewhere; otherwise the check on replaced balls
    // would pass without testing one.
    EXPECT_GT(replaced, 0);
}
