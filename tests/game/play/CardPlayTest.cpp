// Presses on the cards through the screen: marks, wrong marks, bingo calls, the card switch, and
// the match events they make.
#include <gtest/gtest.h>

#include <optional>

#include "game/host/MatchRig.h"
#include "game/play/InGame_BingoCardNumberView.h"
#include "game/play/InGame_BingoCardView.h"
#include "game/play/InGame_ItemController.h"
#include "game/play/InGame_Theme.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/ui/Text.h"
#include "tests/game/play/MatchRecorder.h"
#include "tests/game/play/PlayTestSupport.h"

using TQ::eInGameStatus;
using namespace PlayTest;

namespace {
// Returns the first cell in view with the wanted state, or null when there is none; cells with a
// negative number are passed over. The pointer leads into the given vector, so a caller passing a
// fresh list has to copy the cell within the same statement, as the tests below do.
const MatchCellView* FindCell(const std::vector<MatchCellView>& cells, bool claimable, bool marked = false) {
    for (const MatchCellView& c : cells)
        if (c.inView && c.claimable == claimable && c.marked == marked && c.number >= 0) return &c;
    return nullptr;
}
}  // namespace

// Makes one right press and one wrong press on the same card and checks what each does to the
// events, the score and the view.
TEST(CardPlayTest, ATapMarksACalledCellAndATapOnAnUncalledOneCostsThirtyAndShakes) {
    MatchRig rig;
    MatchRecorder rec;
    rig.Start(Options(51, {}, &rec));
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
    // The first balls may not be on the card, so this waits up to a minute of frames for a number
    // that can be marked.
    ASSERT_TRUE(rig.RunUntil([&] { return FindCell(rig.Host().Cells(), true) != nullptr; }, 60 * 60));
    const MatchCellView target = *FindCell(rig.Host().Cells(), true);
    rig.Tap(*target.node);
    rig.Step(3);
    ASSERT_EQ(rec.marks.size(), 1u);
    EXPECT_EQ(rec.marks[0].cell, target.index);
    EXPECT_EQ(rec.marks[0].kind, InGame_MarkKind::Normal);
    // A luck cell multiplies the bonus as well as the base: with a bonus of 40 a plain cell pays
    // 140 and a luck cell 1400.
    EXPECT_EQ(rec.marks[0].points, (100 + rec.marks[0].bonus) * (target.luck ? 10 : 1));
    EXPECT_EQ(rec.marks[0].score, TQ_DataManager::Instance().playScore.Get());
    const InGame_BingoCardNumberView& view = *target.node->GetComponent<InGame_BingoCardNumberView>();
    EXPECT_TRUE(view.GetParts().markedMark->activeSelf());
    // Marking empties the plain number label and hands the number to the marked one. Numbers count
    // from 0 inside the game, so number 0 is shown as 1.
    EXPECT_EQ(view.GetParts().numberText->text, "");
    EXPECT_EQ(view.GetParts().markedNumberText->text, std::to_string(target.number + 1));

    InGame_Theme& theme = *rig.Host().Game().theme;
    // Remembered so that only the shake made by the wrong press is counted.
    const int shakes = theme.GetShakeCount();
    const MatchCellView wrong = *FindCell(rig.Host().Cells(), false);
    const int32_t scoreBefore = TQ_DataManager::Instance().playScore;
    rig.Tap(*wrong.node);
    rig.Step(3);
    ASSERT_EQ(rec.wrongMarks.size(), 1u);
    EXPECT_EQ(rec.wrongMarks[0].points, -30);
    // The score stops at zero: 100 falls to 70, but 20 would fall to 0. The penalty event and the
    // penalty total carry the full -30 either way.
    EXPECT_EQ(rec.wrongMarks[0].score, std::max(0, scoreBefore - 30));
    EXPECT_EQ(theme.GetShakeCount(), shakes + 1);
    EXPECT_EQ(TQ_DataManager::Instance().totalPenaltyScore.Get(), -30);
    EXPECT_FALSE(rig.Host().Game().bingoCardInfo.bingoCards[0].GetCell(wrong.index).CheckMarked());
}

// Calls bingo once with nothing marked, then plays until a call pays or the game ends. A seed that
// gives no line is dropped and the next one gets a new rig and recorder.
TEST(CardPlayTest, ABingoCallReportsItsLinesBeforeItsPointsAndAnEmptyCallCostsThirty) {
    // Not every game completes a line; take the first seed whose does.
    for (uint64_t seed = 52; seed < 62; ++seed) {
        MatchRig rig;
        MatchRecorder rec;
        rig.Start(Options(seed, Params(1, 90), &rec));
        ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
        rig.Tap(*rig.Host().BingoButton(0));
        rig.Step(3);
        ASSERT_EQ(rec.wrongBingos.size(), 1u);
        EXPECT_EQ(rec.wrongBingos[0].points, -30);
        while (rec.bingoPoints.empty() && !rig.Host().IsAtResult()) {
            PressLikeAPlayer(rig);
            rig.Step();
        }
        if (rec.bingoLines.empty()) continue;
        // A call pays 1000 for each line it completes, so two lines in one call give 2000.
        EXPECT_EQ(rec.bingoPoints.front(), 1000 * rec.bingoLines.front());
        const auto starts = [](const char* prefix) {
            return [prefix](const std::string& l) { return l.rfind(prefix, 0) == 0; };
        };
        // The space in the prefix matters: without it the search could also stop at a
        // "bingo_points" line, and the order check would compare a line with itself.
        const auto bingo = std::find_if(rec.lines.begin(), rec.lines.end(), starts("bingo "));
        const auto points = std::find_if(rec.lines.begin(), rec.lines.end(), starts("bingo_points"));
        EXPECT_LT(bingo, points);
        // Play stopped at the first paid call, so the running total must equal that one call's
        // line count.
        EXPECT_EQ(TQ_DataManager::Instance().totalBingoCount.Get(), rec.bingoLines.front());
        return;
    }
    // Reached only when none of the seeds 52 to 61 produced a line.
    FAIL() << "no game completed a line";
}

// The card out of view is moved aside but stays active. Switching swaps the two positions, and
// with them which cells count as in view.
TEST(CardPlayTest, TwoCardsShowOneAtATimeAndTheSwitchBringsTheOtherIntoView) {
    MatchRig rig;
    rig.Start(Options(53, Params(2, 90)));
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
    const InGame_Ui& game = rig.Host().Game();
    const auto& cards = game.bingoCardInfo.bingoCards;
    EXPECT_EQ(cards[0].GetLocalPositionX(), 0.0f);
    EXPECT_EQ(cards[1].GetLocalPositionX(), InGame_BingoCard::OUT_OF_VIEW_X);
    EXPECT_TRUE(cards[1].IsActive());
    ASSERT_TRUE(rig.Host().CardChangeButton()->activeInHierarchy());
    rig.Tap(*rig.Host().CardChangeButton());
    rig.Step(3);
    EXPECT_EQ(cards[0].GetLocalPositionX(), InGame_BingoCard::OUT_OF_VIEW_X);
    EXPECT_EQ(cards[1].GetLocalPositionX(), 0.0f);
    EXPECT_TRUE(game.GetParts().cardViews[1]->IsInView());
    EXPECT_TRUE(game.GetParts().cardChangeImageDown->activeSelf());
    // A tap where card 1's cells now are lands on card 1.
    for (const MatchCellView& c : rig.Host().Cells()) EXPECT_EQ(c.inView, c.card == 1);

    // With a single card the second card object still exists but is inactive, and the switch
    // button is hidden.
    MatchRig single;
    single.Start(Options(53, Params(1, 90)));
    ASSERT_TRUE(RunToStatus(single, eInGameStatus::Play));
    EXPECT_FALSE(single.Host().CardChangeButton()->activeInHierarchy());
    EXPECT_FALSE(single.Host().Game().bingoCardInfo.bingoCards[1].IsActive());
}

TEST(CardPlayTest, AQuickPlayersEventsAddUpToTheRunningScoreAndTheResult) {
    MatchRig rig;
    MatchRecorder rec;
    rig.Start(Options(54, Params(2, 90), &rec));
    // HasGame() is asked first because the loop begins before the match has been set up. The
    // player acts before each frame, so the loop can't be left to the rig's own run helpers.
    while (!(rig.Host().HasGame() && rig.Host().IsAtResult())) {
        PressLikeAPlayer(rig);
        rig.Step();
    }
    int64_t running = 0;
    for (const auto& m : rec.marks) running += m.points;
    for (int32_t p : rec.bingoPoints) running += p;
    EXPECT_GT(rec.marks.size(), 20u);
    // Needed for the sum to hold: the running total takes in marks and bingo points but leaves out
    // wrong marks.
    EXPECT_TRUE(rec.wrongMarks.empty());
    EXPECT_EQ(running, TQ_DataManager::Instance().playScore.Get());
    const FinalScore& s = rec.result;
    // Marking counts the bare 100 for each mark, so 25 marks give 2500. What speed and luck add is
    // kept in their own parts of the result.
    EXPECT_EQ(s.marking, 100 * static_cast<int32_t>(rec.marks.size()));
    EXPECT_EQ(s.total, s.marking + s.speed + s.luck + s.bingo + s.coverAllTime + s.penalty);
    EXPECT_EQ(s.total, TQ_DataManager::Instance().playScore.Get());
}

namespace {
// One slot, no views; records when the wind closes.
class WindItems final : public InGame_ItemController {
public:
    // A single slot means that the wind added in the test is the item at index 0.
    void Init(InGame_Ui& ui) override { ui.Core().ResetItems(1); }
    // Only a call with false is counted, so opening the wind leaves the count at zero.
    void OnWind(bool on) override { closed += on ? 0 : 1; }
    int closed = 0;
};
}  // namespace

// Uses one wind, which holds two counts, and spends them on two marks of the newest ball. Frames
// where that ball isn't on the card are stepped over until a later ball fits.
TEST(CardPlayTest, WithWindAMarkOfTheNewestBallCallsTheNextAtOnceAndTheLastCountClosesIt) {
    MatchRig rig;
    MatchRecorder rec;
    auto items = std::make_shared<WindItems>();
    MatchOptions options = Options(71, {}, &rec);
    options.items = items;
    rig.Start(options);
    ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
    InGame_MatchCore& core = rig.Host().Game().Core();
    core.AddItem(Game_Enum::eItemType::Item_Wind);
    core.UseItem(0);
    ASSERT_EQ(core.Items().windUsingCount, 2);
    // Returns a copy, so the cell stays usable after the list it came from is gone.
    auto newestCell = [&]() -> std::optional<MatchCellView> {
        for (const MatchCellView& c : rig.Host().Cells())
            if (c.claimable && c.number == rig.Host().NewestBall()) return c;
        return std::nullopt;
    };
    int spent = 0;
    for (long frame = 0; frame < 60 * 80 && spent < 2; ++frame) {
        const std::optional<MatchCellView> cell = newestCell();
        // Waits for the simulated player to finish an earlier press before starting a new one.
        if (cell && rig.Player().Idle()) {
            // Marking an older ball's number does not spend a count; the newest one does.
            const size_t balls = rec.balls.size();
            rig.Tap(*cell->node);
            rig.Step(3);
            ++spent;
            // Three frames are about 0.05 s, far less than the normal 2.5 s between balls, so a
            // ball arriving here must come from the mark.
            EXPECT_EQ(rec.balls.size(), balls + 1) << "the next ball at once";
            EXPECT_EQ(core.Items().windUsingCount, 2 - spent);
        }
        rig.Step();
    }
    ASSERT_EQ(spent, 2);
    // The count went from 2 to 1 to 0, and only the last step may close the wind.
    EXPECT_EQ(items->closed, 1);
}
