/*
 * Holds the fast rules kernel against two independent witnesses: recorded matches, and a reference
 * kernel that plays with the game's own classes. From a seed, both kernels deal the cards, choose
 * the luck cells and draw balls until a card has a complete line. The results must agree ball by
 * ball, not just in the final count. The remaining tests replay seeds to check that games repeat,
 * and work out the reference score from its parts. The reference kernel leaves its score in the
 * thread's data manager, which is why the fixture resets the thread services.
 */
#include "game/rules/TQ_RulesKernel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/InGame_BingoCard.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_ReferenceKernel.h"
#include "game/rules/TQ_Util.h"
#include "platform/core/ThreadServices.h"

namespace {

class TQ_RulesKernelTest : public ::testing::Test {
protected:
    void TearDown() override { platform::ThreadServices::ResetAll(); }
};

// What idle matches dealt and drew, from their recorded event logs (tests/data/event-logs.tar.xz):
// the match seed, the cards (list order, -1 the centre), the luck cells, every ball of the 90
// seconds and the calls at which the nudge replaced the proposal.
struct RecordedMatch {
    uint64_t seed;
    // A card has 25 numbers, five for each letter in turn: cells 0 to 4 are B, 5 to 9 are I, and
    // so on. Cell 12 is the centre, held as -1.
    std::vector<std::vector<int32_t>> cards;
    // These are cell indices from 0 to 24, not bingo numbers, in the order in which they were
    // chosen.
    std::vector<int32_t> luck;
    std::vector<int32_t> balls;
    // Calls are counted from 0 here, so 9 means the tenth ball, balls[9].
    std::vector<int32_t> replacedCalls;
};

// Seeds 1 and 17 appear with one card and again with two. The first card and the luck cells are
// the same in both, but the balls part where the nudge acts differently. For seed 1, call 9 gave
// 48 as a replacement with one card, while with two cards the proposal 73 stood.
const std::vector<RecordedMatch> RECORDED = {
    {1,
     {
         {4, 0, 8, 13, 6, 26, 20, 19, 15, 25, 43, 39, -1, 38, 41, 51, 58, 47, 48, 57, 60, 63, 62, 65, 67},
     },
     {17, 6, 3, 20, 9, 0, 15, 19, 10, 23},
     {33, 45, 66, 15, 13, 42, 50, 49, 67, 48, 47, 17, 39, 19, 18, 20, 72, 6, 23,
      5,  35, 55, 0,  57, 70, 29, 65, 63, 1,  51, 4,  71, 54, 21, 25, 11, 9},
     {9, 15, 26, 29, 30}},
    {2,
     {
         {6, 14, 5, 12, 0, 19, 29, 27, 17, 16, 33, 34, -1, 38, 32, 53, 45, 50, 55, 51, 67, 68, 72, 64, 71},
     },
     {8, 9, 16, 1, 7, 4},
     {23, 57, 6,  17, 1,  68, 13, 34, 61, 45, 3,  35, 56, 25, 11, 16, 18, 14, 41,
      40, 65, 71, 19, 50, 58, 73, 22, 26, 49, 74, 5,  69, 29, 55, 54, 7,  59},
     {9, 15, 21, 30, 32, 33}},
    {17,
     {
         {10, 9, 8, 14, 2, 29, 25, 16, 26, 15, 30, 32, -1, 40, 39, 55, 52, 58, 57, 45, 71, 61, 70, 66, 69},
     },
     {19, 3, 4, 13, 11, 20, 22, 9},
     {9,  4,  61, 45, 52, 67, 63, 25, 21, 49, 71, 30, 29, 5,  73, 70, 37, 23, 14,
      62, 55, 33, 53, 66, 35, 74, 39, 68, 40, 26, 44, 34, 10, 2,  47, 46, 8},
     {7, 10, 12, 15, 18, 20, 23, 26, 32}},
    {1,
     {
         {4, 0, 8, 13, 6, 26, 20, 19, 15, 25, 43, 39, -1, 38, 41, 51, 58, 47, 48, 57, 60, 63, 62, 65, 67},
         {10, 14, 2, 8, 11, 28, 27, 22, 21, 16, 39, 32, -1, 42, 36, 50, 46, 53, 57, 45, 67, 62, 69, 65, 71},
     },
     {17, 6, 3, 20, 9, 0, 15, 19, 10, 23},
     {33, 45, 66, 15, 13, 42, 50, 49, 67, 73, 47, 17, 39, 19, 18, 46, 16, 71,
      6,  28, 5,  35, 51, 0,  56, 69, 29, 58, 63, 1,  44, 31, 70, 54, 20, 23},
     {19, 22}},
    {17,
     {
         {10, 9, 8, 14, 2, 29, 25, 16, 26, 15, 30, 32, -1, 40, 39, 55, 52, 58, 57, 45, 71, 61, 70, 66, 69},
         {6, 8, 14, 9, 2, 28, 18, 16, 19, 15, 42, 33, -1, 40, 32, 45, 50, 47, 48, 58, 65, 60, 70, 73, 64},
     },
     {19, 3, 4, 13, 11, 20, 22, 9},
     {9,  4,  61, 45, 52, 67, 63, 30, 21, 49, 64, 29, 69, 5,  73, 48, 42, 23,
      39, 62, 15, 32, 54, 11, 33, 74, 2,  70, 40, 27, 46, 28, 24, 3,  50, 47},
     {7, 16, 20, 24, 26, 31}},
};

// The calls after which some card has a complete line, from the recorded cards and balls alone.
int32_t FirstLineCall(const RecordedMatch& match) {
    // One bit per cell, and 25 cells fit in 32 bits. The centre starts as marked, because its -1
    // matches no ball.
    std::vector<uint32_t> marks(match.cards.size(), 1u << InGame_BingoCard::CENTRE_INDEX);
    for (size_t call = 0; call < match.balls.size(); ++call) {
        for (size_t c = 0; c < match.cards.size(); ++c) {
            for (int32_t cell = 0; cell < InGame_BingoCard::CELL_COUNT; ++cell)
                if (match.cards[c][static_cast<size_t>(cell)] == match.balls[call]) marks[c] |= 1u << cell;
            // Lines are tested after each ball, so the first complete one gives the earliest call.
            for (int32_t line = 0; line < InGame_BingoCard::LINE_COUNT; ++line) {
                bool complete = true;
                for (int32_t cell : InGame_BingoCard::LineCells(line))
                    complete = complete && ((marks[c] >> cell) & 1u);
                // Turns the index into a number of calls: a line completed by balls[3] took 4
                // calls.
                if (complete) return static_cast<int32_t>(call) + 1;
            }
        }
    }
    // The recorded balls ended before any line was complete.
    return -1;
}

// Copies whatever container a kernel returns into a vector, so that both sides of a comparison
// have the same type.
template <class Numbers>
std::vector<int32_t> ToVector(const Numbers& numbers) {
    return {numbers.begin(), numbers.end()};
}

}  // namespace

TEST_F(TQ_RulesKernelTest, AKernelGameIsTheMatchOfTheSameSeed) {
    for (const RecordedMatch& match : RECORDED) {
        const auto cards = static_cast<int32_t>(match.cards.size());
        SCOPED_TRACE("seed " + std::to_string(match.seed) + ", " + std::to_string(cards) + " cards");
        // The enum values equal the number of cards, so the count converts directly.
        TQ_RulesKernel kernel(static_cast<Game_Enum::ePlayCardType>(cards));
        // Dealing is separate from drawing here, so the cards and luck cells can be checked before
        // the first ball.
        kernel.SetUpGame(match.seed);
        for (int32_t c = 0; c < cards; ++c)
            for (int32_t cell = 0; cell < TQ_RulesKernel::CELLS; ++cell)
                EXPECT_EQ(kernel.CardNumber(c, cell),
                          match.cards[static_cast<size_t>(c)][static_cast<size_t>(cell)])
                    << "card " << c << " cell " << cell;
        EXPECT_EQ(ToVector(kernel.LuckIndices()), match.luck);
        const KernelGameResult result = kernel.DrawToFirstLine();
        ASSERT_TRUE(result.reachedLine);
        // The match ran out of time after its last ball; the kernel goes on to a line.
        const std::vector<int32_t> balls = ToVector(kernel.Balls());
        // The lists may differ in length: the kernel stops at its first line, while the match went
        // on until its time was up or ended without a line. Only the shared beginning can be
        // compared.
        const size_t common = std::min(balls.size(), match.balls.size());
        EXPECT_EQ(std::vector<int32_t>(balls.begin(), balls.begin() + static_cast<std::ptrdiff_t>(common)),
                  std::vector<int32_t>(match.balls.begin(),
                                       match.balls.begin() + static_cast<std::ptrdiff_t>(common)));
        std::vector<int32_t> replaced;
        for (int32_t call = 0; call < static_cast<int32_t>(common); ++call)
            if (kernel.Replaced(call)) replaced.push_back(call);
        std::vector<int32_t> recordedReplaced;
        // Replacements after the shared beginning have no counterpart in the kernel's game and are
        // left out.
        for (int32_t call : match.replacedCalls)
            if (call < static_cast<int32_t>(common)) recordedReplaced.push_back(call);
        EXPECT_EQ(replaced, recordedReplaced);
        const int32_t firstLine = FirstLineCall(match);
        // If the recorded balls hold a line, the kernel must find it at the same call. If not, the
        // kernel must have needed more balls than were recorded.
        if (firstLine > 0)
            EXPECT_EQ(result.callsToFirstLine, firstLine);
        else
            EXPECT_GT(result.callsToFirstLine, static_cast<int32_t>(match.balls.size()));
    }
}

// The bit boards against the game's own classes, game for game: the cards, luck cells, balls,
// nudges, the calls to the first line, the lines of that call and the running score after it.
// 259105 and 4355743 are match seeds whose source draws a stream's seed twice (a rejected draw).
TEST_F(TQ_RulesKernelTest, EveryGameIsTheGameOfTheGamesOwnClasses) {
    // Besides the two named seeds, these reach beyond the small values below: all bits set, only
    // the top bit set, and 2^32, whose lower 32 bits are zero. With the 1500 small seeds that
    // makes 1506 games for each card count.
    std::vector<uint64_t> seeds = {UINT64_MAX,    1ull << 63, 0x9E3779B97F4A7C15ull,
                                   4294967296ull, 259105,     4355743};
    for (uint64_t seed = 0; seed < 1500; ++seed) seeds.push_back(seed);
    for (const int32_t cards : {1, 2}) {
        const auto cardType = static_cast<Game_Enum::ePlayCardType>(cards);
        // Both kernels are built once per card count and reused for all seeds, so state left over
        // from one game would show up as a difference in a later one.
        TQ_RulesKernel kernel(cardType);
        TQ_ReferenceKernel reference(cardType);
        for (const uint64_t seed : seeds) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(cards) + " cards");
            const KernelGameResult fast = kernel.PlayToFirstLine(seed);
            const KernelGameResult slow = reference.PlayToFirstLine(seed);
            ASSERT_TRUE(fast.reachedLine && slow.reachedLine);
            // Stops at the first difference, since the checks further down rely on this one: the
            // loop over the calls uses the fast kernel's count to index the reference list.
            ASSERT_EQ(fast.callsToFirstLine, slow.callsToFirstLine);
            ASSERT_EQ(fast.card, slow.card);
            ASSERT_EQ(fast.linesClaimed, slow.linesClaimed);
            ASSERT_EQ(fast.playScore, slow.playScore);
            ASSERT_EQ(ToVector(kernel.LuckIndices()), reference.LuckIndices());
            ASSERT_EQ(ToVector(kernel.Balls()), reference.Balls());
            for (int32_t call = 0; call < fast.callsToFirstLine; ++call)
                ASSERT_EQ(kernel.Replaced(call), reference.Replaced()[static_cast<size_t>(call)])
                    << "call " << call;
            for (int32_t c = 0; c < cards; ++c)
                for (int32_t cell = 0; cell < TQ_RulesKernel::CELLS; ++cell)
                    ASSERT_EQ(kernel.CardNumber(c, cell),
                              reference.Cards().bingoCards[static_cast<size_t>(c)].GetCell(cell).GetNumber())
                        << "card " << c << " cell " << cell;
        }
    }
}

TEST_F(TQ_RulesKernelTest, FirstLineGamesAreDeterministicPerSeed) {
    TQ_RulesKernel kernel;
    const KernelGameResult a = kernel.PlayToFirstLine(99);
    // Another game is played in between, so the repeat of seed 99 fails if a game leaves something
    // behind.
    const KernelGameResult b = kernel.PlayToFirstLine(100);
    const KernelGameResult again = kernel.PlayToFirstLine(99);
    EXPECT_EQ(a.callsToFirstLine, again.callsToFirstLine);
    EXPECT_EQ(a.playScore, again.playScore);
    EXPECT_TRUE(a.reachedLine && b.reachedLine);
    // Two different seeds may agree in one of the values by chance; a difference in either is
    // enough.
    EXPECT_TRUE(a.callsToFirstLine != b.callsToFirstLine || a.playScore != b.playScore);
}

TEST_F(TQ_RulesKernelTest, EveryReferenceGameReachesALineAndScoresItsMarks) {
    for (auto cards : {Game_Enum::ePlayCardType::Card1, Game_Enum::ePlayCardType::Card2}) {
        TQ_ReferenceKernel kernel(cards);
        long calls = 0;
        const int games = 400;
        for (int g = 0; g < games; ++g) {
            const KernelGameResult r = kernel.PlayToFirstLine(static_cast<uint64_t>(g));
            ASSERT_TRUE(r.reachedLine);
            // A line through the centre needs four numbers; 75 balls always complete a line.
            EXPECT_GE(r.callsToFirstLine, 4);
            EXPECT_LE(r.callsToFirstLine, 75);
            EXPECT_GE(r.linesClaimed, 1);
            // The reference kernel scores into this thread's data manager, so the values must be
            // read before the next game starts.
            const TQ_DataManager& data = TQ_DataManager::Instance();
            const int marks = kernel.Cards().GetAllCardMarkingCount();
            // Each mark pays (100 + bonus), ten times on a luck cell with nine tenths to luck; each
            // claimed line pays 1000. Marks are at once, so the newest ball pays the full 100.
            EXPECT_EQ(data.playScore,
                      100 * marks + data.totalSpeedScore + data.totalLuckScore + 1000 * r.linesClaimed)
                << "seed " << g;
            // With two cards one ball can mark both but brings its bonus once: two marks, 100 for
            // speed, and a bound of 200.
            if (cards == Game_Enum::ePlayCardType::Card1)
                EXPECT_EQ(data.totalSpeedScore, 100 * marks) << "every mark met its ball's full timer";
            else
                EXPECT_LE(data.totalSpeedScore, 100 * marks) << "a ball pays its bonus once";
            calls += r.callsToFirstLine;
        }
        const double mean = static_cast<double>(calls) / games;
        // Wide bounds on the average of 400 games; they notice a badly broken draw, not a small
        // shift in the odds.
        EXPECT_GT(mean, 10.0);
        EXPECT_LT(mean, 50.0);
    }
}
