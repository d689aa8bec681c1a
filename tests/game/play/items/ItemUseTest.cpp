// Using the items that act at once, free marking, and the pause of play during a selection.
#include "game/play/InGame_BingoBall.h"
#include "game/play/InGame_BingoCardNumberView.h"
#include "game/play/InGame_BingoCardView.h"
#include "game/play/InGame_FeverInfo.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "tests/game/play/items/ItemTestSupport.h"

namespace {

class ItemUseTest : public ItemMatch {
protected:
    // The cell of card 0 holding `number`, or null.
    InGame_BingoCardNumber* CellOf(int32_t number) { return Card(0).FindCell(number); }
    // `index` is a cell's list index on card 0, and the node returned is the one a tap is aimed
    // at.
    platform::Node& CellNode(int32_t index) {
        return Game().GetParts().cardViews[0]->GetParts().cells[static_cast<size_t>(index)]->GetNode();
    }
};

TEST_F(ItemUseTest, AnItemTappedWhenEveryCellIsMarkedIsOnlySwitchedOff) {
    StartPlay();
    InGame_Item& slot = Grant(eItemType::Item_AddTime);
    // With nothing kept, all cells still open are marked, which is the state in which an item has
    // nothing left to help with.
    MarkAllBut({});
    const float remain = Data().remainTime.Get();
    Use(slot);
    EXPECT_EQ(slot.GetItemType(), eItemType::Item_AddTime);
    EXPECT_FALSE(slot.IsInteractable());
    EXPECT_EQ(Items().GetHaveItemCount(), 1u);
    EXPECT_TRUE(recorder.uses.empty());
    // The clock ran on during the tap's three frames and is below its earlier value, so no five
    // seconds were added.
    EXPECT_LT(Data().remainTime.Get(), remain);
}

TEST_F(ItemUseTest, AddTimeAddsFiveSecondsReportsItAndBringsFeverNearer) {
    StartPlay();
    InGame_Item& slot = Grant(eItemType::Item_AddTime);
    const float remain = Data().remainTime.Get();
    const float fever = Game().Core().fever.nowFever;
    Use(slot);
    // Use steps three frames after the tap, costing 3/60 = 0.05 s of the five seconds gained; the
    // tolerance covers where the fixed steps fall within those frames.
    EXPECT_NEAR(Data().remainTime.Get(), remain + 5.0f - 3.0f / 60, 0.05f);
    ASSERT_EQ(recorder.timeAdds.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.timeAdds[0], 5.0f);
    ASSERT_EQ(recorder.uses.size(), 1u);
    EXPECT_EQ(recorder.uses[0].slot, 0);
    EXPECT_EQ(recorder.uses[0].item, eItemType::Item_AddTime);
    // A lower bound, so anything else that raises the fever value during those frames does not
    // break the test.
    EXPECT_GE(Game().Core().fever.nowFever, fever + 15.0f);
    EXPECT_EQ(slot.GetItemType(), eItemType::None);
    EXPECT_FALSE(Items().IsItemUsing());
}

TEST_F(ItemUseTest, TwoWindsGiveFourImmediateCallsAndAnOlderBallsMarkSpendsNone) {
    // The long play time leaves room for the waits below, which depend on which numbers happen to
    // be called.
    StartPlay(1, 600);
    // Two called numbers on the card, neither marked: the older one is marked under wind.
    InGame_BingoCardNumber* older = nullptr;
    // Waits until the newest ball and an earlier one are both on card 0 with the earlier cell
    // unmarked. Numbers missing from the card give a null cell and are skipped.
    ASSERT_TRUE(rig.RunUntil(
        [&] {
            const int32_t newest = rig.Host().NewestBall();
            for (int32_t n : recorder.balls) {
                InGame_BingoCardNumber* cell = CellOf(n);
                if (n != newest && cell != nullptr && !cell->CheckMarked() && CellOf(newest) != nullptr)
                    older = cell;
            }
            return older != nullptr;
        },
        60L * 300));
    // Each wind is worth two calls and the second adds to the first, hence the four checked below.
    Use(Grant(eItemType::Item_Wind));
    Use(Grant(eItemType::Item_Wind));
    ASSERT_TRUE(Items().IsWindUsing());
    EXPECT_EQ(Items().GetWindUsingCount(), 4);
    EXPECT_TRUE(Game().bingoBallInfo->IsWindPanelShown());
    const size_t before = recorder.balls.size();
    // Putting the feed's next call 1000 s away means a ball that appears after the tap could come
    // only from the wind. Marking the older number must bring none and leave all four uses.
    Game().Core().nextBingoBallRemainTime = 1000;  // only the wind may call now
    TapNode(CellNode(older->GetListIndex()));
    ASSERT_TRUE(older->CheckMarked());
    EXPECT_EQ(Items().GetWindUsingCount(), 4);
    EXPECT_EQ(recorder.balls.size(), before);
    // Lets the feed call again soon, as the loop below needs new balls that land on the card.
    Game().Core().nextBingoBallRemainTime = 0.5f;

    int calls = 0;
    for (long frame = 0; frame < 60L * 400 && calls < 4; ++frame) {
        rig.Step();
        const int32_t newest = rig.Host().NewestBall();
        InGame_BingoCardNumber* cell = newest >= 0 ? CellOf(newest) : nullptr;
        // Only a mark on the newest ball spends a wind use, so frames pass until that ball has an
        // unmarked cell on card 0.
        if (cell == nullptr || cell->CheckMarked()) continue;
        const size_t balls = recorder.balls.size();
        // The feed is held off again before each tap, so the one extra ball counted below must be
        // the wind's.
        Game().Core().nextBingoBallRemainTime = 1000;
        rig.Tap(CellNode(cell->GetListIndex()));
        ASSERT_TRUE(rig.RunUntil([&] { return cell->CheckMarked(); }, 5));
        ++calls;
        // The next ball is called in the frame of the mark, not after the feed's interval.
        EXPECT_EQ(recorder.balls.size(), balls + 1);
        EXPECT_EQ(Items().GetWindUsingCount(), 4 - calls);
    }
    // The loop also ends at its frame limit, so this makes sure that four marks really happened
    // before the wind is expected to be over.
    ASSERT_EQ(calls, 4);
    EXPECT_FALSE(Items().IsWindUsing());
    EXPECT_FALSE(Game().bingoBallInfo->IsWindPanelShown());
}

TEST_F(ItemUseTest, ASecondLockWithThreeSecondsLeftRunsTenSecondsWithAFullBar) {
    StartPlay();
    InGame_BingoBallInfo& feed = *Game().bingoBallInfo;
    Use(Grant(eItemType::Item_LockBingoBallTime));
    ASSERT_TRUE(feed.Rules().isLockBingoBallTime);
    EXPECT_FLOAT_EQ(feed.Rules().maxItemLockTime, 7.0f);
    // Uses up about four of the seven seconds, so the second lock is added to a remainder rather
    // than to a full or finished one.
    ASSERT_TRUE(rig.RunUntil([&] { return feed.Rules().remainLockBingoBallTime <= 3.0f; }, 60L * 10));
    InGame_Item& second = Grant(eItemType::Item_LockBingoBallTime);
    // Taps without the three frames that Use would step, so the wait below stops in the frame
    // where the maximum rises and the remaining time can be compared with a bar that has just been
    // filled.
    rig.Tap(second.GetNode());
    const float before = feed.Rules().remainLockBingoBallTime;
    ASSERT_TRUE(rig.RunUntil([&] { return feed.Rules().maxItemLockTime > 7.0f; }, 5));
    // Three seconds left (less the frames of the tap) plus seven, and the bar starts full.
    EXPECT_NEAR(feed.Rules().maxItemLockTime, before + 7.0f, 0.05f);
    EXPECT_NEAR(feed.Rules().maxItemLockTime, 10.0f, 0.1f);
    // The frame of the tap runs its fixed step after the input: at most one step has gone.
    EXPECT_NEAR(feed.Rules().remainLockBingoBallTime, feed.Rules().maxItemLockTime, 0.021f);
    // Steps to about 0.2 s before the end, where the lock must still hold; the 0.4 s after that
    // carry it about 0.2 s past the end.
    StepSeconds(feed.Rules().maxItemLockTime - 0.2);
    EXPECT_TRUE(feed.Rules().isLockBingoBallTime);
    StepSeconds(0.4);
    EXPECT_FALSE(feed.Rules().isLockBingoBallTime);
    EXPECT_FALSE(feed.IsLockPanelShown());
}

TEST_F(ItemUseTest, WhileASelectionRunsPlayStandsStillAndResumesWhenItCloses) {
    StartPlay();
    // The wind takes slot 0 and free marking slot 1, which leaves a held item to tap while the
    // selection is open.
    Grant(eItemType::Item_Wind);
    Use(Grant(eItemType::Item_FreeMarking));
    ASSERT_TRUE(Items().IsItemUsing());
    EXPECT_EQ(rig.Host().ItemSelection(), InGame_ItemSelection::FreeMarking);
    EXPECT_TRUE(Items().IsPanelShown(Items().GetParts().freeMarking));
    EXPECT_EQ(Items().GetParts().freeMarking.countText->text, "1/1");
    const float remain = Data().remainTime.Get();
    const size_t balls = recorder.balls.size();
    const int32_t score = Data().playScore;
    EXPECT_FALSE(Game().Core().isPlayTimeFlow);
    EXPECT_FALSE(Card(0).IsBingoButtonShown());
    // The pause, the feed toggle and the item bar wait.
    Game().OnBtnPause();
    Game().OnBtnBallToggle();
    Use(*Items().GetParts().slots[0]);
    EXPECT_EQ(Items().GetParts().slots[0]->GetItemType(), eItemType::Item_Wind);
    // Balls are set to come every 2 s, so three seconds would bring at least one if the feed were
    // still running.
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Data().remainTime.Get(), remain);
    EXPECT_EQ(recorder.balls.size(), balls);
    // No resume button means the pause request was ignored, and the contents still showing below
    // means the feed toggle was too.
    EXPECT_FALSE(rig.Host().FindActive("Btn_Resume"));
    EXPECT_TRUE(Game().bingoBallInfo->IsContentsShown());

    // The timer runs out without a tap: free marking closes, nothing else is spent.
    StepSeconds(3.2);
    EXPECT_FALSE(Items().IsItemUsing());
    EXPECT_EQ(Items().GetFreeMarkingCount(), 0);
    EXPECT_FALSE(Items().IsPanelShown(Items().GetParts().freeMarking));
    EXPECT_TRUE(Game().Core().isPlayTimeFlow);
    EXPECT_TRUE(Card(0).IsBingoButtonShown());
    EXPECT_EQ(Data().playScore, score);
    EXPECT_EQ(Items().GetParts().slots[0]->GetItemType(), eItemType::Item_Wind);
    // Closing on the timer marks no cell for the player; the free centre is not part of this
    // count.
    EXPECT_EQ(Card(0).GetMarkingCount(), 0);
    StepSeconds(1);
    EXPECT_LT(Data().remainTime.Get(), remain);
}

TEST_F(ItemUseTest, AFreeMarkTakesAnyOpenCellWithItsStarScoresAndCloses) {
    StartPlay();
    // A cell whose number has not been called.
    int32_t index = -1;
    // Stops at the first open cell whose number has not been called, so a normal mark could not
    // explain the result.
    for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT && index < 0; ++i) {
        const InGame_BingoCardNumber& cell = Card(0).GetCell(i);
        if (!cell.CheckMarked() && !Data().CheckGeneratedBingoNumber(cell.GetNumber())) index = i;
    }
    ASSERT_GE(index, 0);
    // Luck, number and both scores are read before the item is used, because the mark changes the
    // scores that the checks compare against.
    const bool luck = Card(0).GetCell(index).IsLuck();
    const int32_t number = Card(0).GetCell(index).GetNumber();
    const int32_t score = Data().playScore;
    const int32_t luckScore = Data().totalLuckScore;
    Use(Grant(eItemType::Item_FreeMarking));
    TapNode(CellNode(index));
    const InGame_BingoCardNumber& cell = Card(0).GetCell(index);
    EXPECT_TRUE(cell.CheckMarked());
    EXPECT_TRUE(cell.IsStarShown());
    // A plain cell scores 100 and a luck cell 1000; the difference of 900 is what goes into the
    // luck total.
    EXPECT_EQ(Data().playScore, score + (luck ? 1000 : 100));
    EXPECT_EQ(Data().totalLuckScore, luckScore + (luck ? 900 : 0));
    EXPECT_FALSE(Items().IsItemUsing());
    EXPECT_TRUE(Game().Core().isPlayTimeFlow);
    ASSERT_FALSE(recorder.marks.empty());
    // The kind is what tells this mark from one made on a called number in the recorded events.
    EXPECT_EQ(recorder.marks.back().kind, InGame_MarkKind::Free);
    EXPECT_EQ(recorder.marks.back().number, number);
    // No gauge points for a free mark.
    EXPECT_EQ(Items().GetAddGaugeValue(), 0);
    EXPECT_EQ(Items().GetGaugeValue(), 0);
}

TEST_F(ItemUseTest, TheBoosterRaisesItsFlagAndDoesNothingElse) {
    StartPlay();
    const float remain = Data().remainTime.Get();
    Use(Grant(eItemType::Item_BallBooster));
    EXPECT_TRUE(Items().IsBallBoosterUsing());
    EXPECT_FALSE(Items().IsItemUsing());
    // Only the tap's three frames, 0.05 s, have left the clock; the tolerance is one fixed step of
    // 0.02 s, so any time added by the item would show.
    EXPECT_NEAR(Data().remainTime.Get(), remain - 3.0f / 60, 0.02f);
}

}  // namespace
