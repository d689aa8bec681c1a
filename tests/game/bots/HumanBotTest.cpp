/*
 * Steps HumanBot through a fake view frame by frame and judges it by the taps it leaves. Play
 * calls the numbers due, lets the bot act once, then applies its taps to the view, so the next
 * decision sees the marks and claims made by earlier ones. The tests set chances in HumanHabits to
 * 0 or 1 to switch a behaviour off or on, and turn its delays from seconds into frames by
 * multiplying by 60.
 */
#include "game/bots/HumanBot.h"

#include "game/bots/CardLines.h"

#include <gtest/gtest.h>

#include "tests/game/bots/FakeBotView.h"

namespace bots::test {
namespace {

// Runs the bot over `frames` frames; taps on cells mark them at once when their number is called.
struct PlayLog {
    std::vector<RecordedTap> taps;
    std::vector<long> tapFrames;
    int wrongTaps = 0;
    int bingoTaps = 0;
};

// Changes both arguments: the bot carries its state from frame to frame, and the marks and claims
// stay in the view for the caller to check afterwards. Only card 0 is looked at.
PlayLog Play(HumanBot& bot, FakeBotView& view, long frames,
             const std::vector<std::pair<long, int32_t>>& calls) {
    PlayLog run;
    for (long f = 0; f < frames; ++f) {
        view.frame = f;
        for (const auto& [at, number] : calls)
            if (at == f) view.Call(number);
        // A new recorder for each frame, so the list holds only this frame's taps and each can be
        // stored with its frame number.
        RecordingActions actions;
        bot.Act(view, actions);
        for (const auto& tap : actions.taps) {
            run.taps.push_back(tap);
            run.tapFrames.push_back(f);
            if (view.cards[0].bingoButton->Contains(tap.point)) {
                ++run.bingoTaps;
                // Claims the lines open at this moment, so the same line does not count as open in
                // later frames. A tap with no open line still counts as a bingo tap.
                view.cards[0].claimed |= CardLines::OpenLines(view, 0);
            }
            for (int32_t i = 0; i < 25; ++i) {
                CellView& cell = view.CellAt(0, i);
                const auto target = view.CellTarget(0, i);
                // A tap on a cell already marked counts neither as a mark nor as a wrong tap.
                if (!target || !target->Contains(tap.point) || cell.marked) continue;
                if (view.IsCalled(cell.number))
                    cell.marked = true;
                else
                    ++run.wrongTaps;
            }
        }
    }
    return run;
}

// Pairs of frame and number, 150 frames or 2.5 seconds apart. Cells 3, 8, 17 and 22 get marked
// from these and complete no line, so a bot that makes no mistakes has no reason to call bingo.
const std::vector<std::pair<long, int32_t>> CALLS{{0, 3}, {150, 8}, {300, 60}, {450, 17}, {600, 22}};

TEST(HumanBotTest, SameSeedSameTapsOtherSeedOtherTaps) {
    // Builds a new view and bot for each run, so the seed is the only difference between two
    // results.
    auto taps = [](uint64_t seed) {
        FakeBotView view;
        HumanBot bot(seed);
        PlayLog run = Play(bot, view, 900, CALLS);
        std::vector<std::pair<long, float>> out;
        for (size_t i = 0; i < run.taps.size(); ++i) out.push_back({run.tapFrames[i], run.taps[i].point.x});
        return out;
    };
    EXPECT_EQ(taps(7), taps(7));
    EXPECT_NE(taps(7), taps(8));
}

TEST(HumanBotTest, ReactsAfterADelayAndMarksEveryNoticedNumber) {
    HumanHabits habits;
    habits.missChance = 0;
    habits.wrongTapChance = 0;
    habits.wrongBingoChance = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        FakeBotView view;
        HumanBot bot(seed, habits);
        PlayLog run = Play(bot, view, 900, CALLS);
        ASSERT_FALSE(run.tapFrames.empty());
        // The first number is called at frame 0, so the frame of the first tap is itself the
        // reaction time in frames.
        EXPECT_GE(run.tapFrames.front(), static_cast<long>(habits.reactionMin * 60)) << seed;
        for (int32_t cell : {3, 8, 17, 22})
            EXPECT_TRUE(view.Cell(0, cell).marked) << seed << " cell " << cell;
        EXPECT_EQ(run.wrongTaps, 0);
        EXPECT_EQ(run.bingoTaps, 0);
        for (const auto& tap : run.taps) {
            EXPECT_GE(tap.hold, habits.holdMin);
            EXPECT_LE(tap.hold, habits.holdMax);
        }
    }
}

TEST(HumanBotTest, CallsBingoOnALineAfterADelay) {
    HumanHabits habits;
    habits.missChance = 0;
    habits.wrongTapChance = 0;
    habits.wrongBingoChance = 0;
    FakeBotView view;
    // Four cells of the top row are marked before the run starts. The call of 4 at frame 0 then
    // leaves one tap to complete the line.
    for (int i : {0, 1, 2, 3}) {
        view.Call(i);
        view.Mark(0, i);
    }
    HumanBot bot(3, habits);
    PlayLog run = Play(bot, view, 300, {{0, 4}});
    ASSERT_TRUE(view.Cell(0, 4).marked);
    // Exactly one, because Play claims the line as soon as the button is tapped.
    EXPECT_EQ(run.bingoTaps, 1);
    // The call comes at least the shortest bingo delay after the mark that completed the line.
    const auto markFrame = run.tapFrames.front();
    // With wrong taps and wrong bingos off, the first tap is the mark on cell 4, so frames are
    // counted from there.
    for (size_t i = 0; i < run.taps.size(); ++i)
        if (view.cards[0].bingoButton->Contains(run.taps[i].point)) {
            EXPECT_GE(run.tapFrames[i] - markFrame, static_cast<long>(habits.bingoDelayMin * 60));
        }
}

TEST(HumanBotTest, MakesMistakesWhenInclinedTo) {
    HumanHabits habits;
    habits.wrongTapChance = 1.0;
    habits.wrongBingoChance = 1.0;
    habits.missChance = 0;
    // Summed over ten seeds: a single run need not show both kinds of mistake.
    int wrongTaps = 0, bingoTaps = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        FakeBotView view;
        HumanBot bot(seed, habits);
        PlayLog run = Play(bot, view, 900, CALLS);
        wrongTaps += run.wrongTaps;
        bingoTaps += run.bingoTaps;
    }
    EXPECT_GT(wrongTaps, 0);
    EXPECT_GT(bingoTaps, 0);
}

TEST(HumanBotTest, AMissedNumberIsFoundAtALaterLookAtTheBoard) {
    HumanHabits habits;
    habits.missChance = 1.0;  // every ball goes unnoticed when called
    habits.scanFindChance = 1.0;
    habits.wrongTapChance = 0;
    habits.wrongBingoChance = 0;
    FakeBotView view;
    HumanBot bot(5, habits);
    // Runs two seconds past the longest wait for a look at the board, which leaves time for the
    // tap after it.
    PlayLog run = Play(bot, view, static_cast<long>((habits.scanMax + 2) * 60), {{0, 3}});
    ASSERT_FALSE(run.tapFrames.empty());
    // A tap before the shortest scan wait would mean the bot had reacted to the call itself, which
    // a miss chance of 1 rules out.
    EXPECT_GE(run.tapFrames.front(), static_cast<long>(habits.scanMin * 60));
    EXPECT_TRUE(view.Cell(0, 3).marked);
}

}  // namespace
}  // namespace bots::test
