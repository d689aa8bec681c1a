/*
 * Gives PerfectBot one prepared situation at a time and checks which taps a single Act produces.
 * The view does not react to taps, so a test marks cells, claims lines or changes screens itself
 * before it asks the bot again. Together the tests fix an order of work: open screens first, then
 * called cells and bingo on the card in view, and after those the other card or an item.
 */
#include "game/bots/PerfectBot.h"

#include <gtest/gtest.h>

#include "tests/game/bots/FakeBotView.h"

namespace bots::test {
namespace {

// GoogleTest builds a new fixture for each test. Within a test the recorder keeps its taps from
// one Act to the next, so it is cleared wherever earlier taps would blur the next check.
class PerfectBotTest : public ::testing::Test {
protected:
    FakeBotView view;
    RecordingActions actions;
    PerfectBot bot;
};

TEST_F(PerfectBotTest, TapsEveryCalledOpenCellInViewAndNothingElse) {
    view.Call(3);
    view.Call(7);
    view.Call(60);  // on no card
    view.Call(30);  // on card 1, which is not in play
    // Of the four called numbers this leaves only 3 to tap: 7 is marked already, and the other two
    // are not on the card in play.
    view.Mark(0, 7);
    bot.Act(view, actions);
    ASSERT_EQ(actions.taps.size(), 1u);
    EXPECT_TRUE(FakeBotView::CellTarget(3).Contains(actions.taps[0].point));
    EXPECT_EQ(actions.taps[0].hold, 0);
}

TEST_F(PerfectBotTest, CallsBingoAfterTheMarksThatCompleteALine) {
    for (int i : {0, 1, 2, 3}) {
        view.Call(i);
        if (i != 3) view.Mark(0, i);
    }
    view.Call(4);
    // The view still shows cells 3 and 4 unmarked during this call. The bot has to count the marks
    // it is making to see the line complete and add bingo in the same Act.
    bot.Act(view, actions);
    ASSERT_EQ(actions.taps.size(), 3u);  // cells 3 and 4, then bingo
    EXPECT_TRUE(view.cards[0].bingoButton->Contains(actions.taps.back().point));

    // Once the line is claimed there is nothing to call.
    actions.Clear();
    for (int i : {3, 4}) view.Mark(0, i);
    // The mask holds one bit per line, and bit 0 is the row of cells 0 to 4. The cells stay
    // marked, so only this bit keeps the bot from calling again.
    view.cards[0].claimed = 1u << 0;
    bot.Act(view, actions);
    EXPECT_TRUE(actions.taps.empty());
}

TEST_F(PerfectBotTest, SwitchesCardsOnlyWhenTheOtherCardHasWork) {
    view.cardCount = 2;
    view.switchButton = Target{{900, 300}, {120, 120}};
    view.Call(3);
    bot.Act(view, actions);
    EXPECT_FALSE(actions.Tapped(*view.switchButton));  // busy on the card in view first

    view.Mark(0, 3);
    actions.Clear();
    bot.Act(view, actions);
    // Card 0 is done and card 1 has no called number yet, so a visible switch button alone is no
    // reason to press it.
    EXPECT_TRUE(actions.taps.empty());

    view.Call(31);  // on card 1
    actions.Clear();
    bot.Act(view, actions);
    // One tap only: the cell on card 1 has to wait until that card is in view.
    ASSERT_EQ(actions.taps.size(), 1u);
    EXPECT_TRUE(actions.Tapped(*view.switchButton));
}

TEST_F(PerfectBotTest, LeavesScreensByTheirButtons) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*set)(FakeBotView&);
        Target button;
    };
    const Case cases[] = {
        {"tutorial",
         [](FakeBotView& v) {
             v.tutorialOpen = true;
             v.tutorialNext = Target{{800, 300}, {200, 100}};
         },
         {{800, 300}, {200, 100}}},
        {"pause",
         [](FakeBotView& v) {
             v.pauseOpen = true;
             v.resumeButton = Target{{540, 900}, {300, 120}};
         },
         {{540, 900}, {300, 120}}},
        {"result",
         [](FakeBotView& v) {
             v.status = TQ::eInGameStatus::Result;
             v.submitButton = Target{{540, 400}, {400, 150}};
         },
         {{540, 400}, {400, 150}}},
    };
    for (const auto& c : cases) {
        FakeBotView v;
        // An open called cell competes with the screen's button. The single tap expected below
        // shows that the screen goes first.
        v.Call(3);
        c.set(v);
        RecordingActions a;
        bot.Act(v, a);
        ASSERT_EQ(a.taps.size(), 1u) << c.name;
        EXPECT_TRUE(c.button.Contains(a.taps[0].point)) << c.name;
    }
}

TEST_F(PerfectBotTest, DoesNothingOutsidePlay) {
    // Without this call the test would prove little, as the bot would have nothing to tap in play
    // either.
    view.Call(3);
    view.status = TQ::eInGameStatus::Luck;
    bot.Act(view, actions);
    EXPECT_TRUE(actions.taps.empty());
}

TEST_F(PerfectBotTest, UsesAGrantedItemWhenNothingElseIsToDo) {
    // The first slot is empty and has no target, so the bot must pass over it to reach the item in
    // the second.
    view.slots = {{Game_Enum::eItemType::None, std::nullopt},
                  {Game_Enum::eItemType::Item_Wind, Target{{700, 500}, {100, 100}}}};
    view.Call(3);
    bot.Act(view, actions);
    // The open cell comes before the item, which is used only once the cell is marked.
    EXPECT_FALSE(actions.Tapped(*view.slots[1].target));
    view.Mark(0, 3);
    actions.Clear();
    bot.Act(view, actions);
    EXPECT_TRUE(actions.Tapped(*view.slots[1].target));
}

TEST_F(PerfectBotTest, KeepsTargetedItemsForTheLastSecondUnlessEverySlotIsFull) {
    using Item = Game_Enum::eItemType;
    const Target golden{{300, 500}, {100, 100}}, cannon{{500, 500}, {100, 100}}, time{{700, 500}, {100, 100}};
    view.slots = {{Item::Item_GoldenBall, golden},
                  {Item::Item_Cannon, cannon},
                  {Item::None, std::nullopt},
                  {Item::None, std::nullopt}};
    // Must lie above HOLD_TARGETED_ITEMS_UNTIL, or the golden ball would be used now and the empty
    // list below would fail.
    view.remainTime = 30;
    bot.Act(view, actions);
    EXPECT_TRUE(actions.taps.empty());
    view.slots[2] = {Item::Item_AddTime, time};  // acts at once: used at once
    bot.Act(view, actions);
    EXPECT_TRUE(actions.Tapped(time));
    EXPECT_FALSE(actions.Tapped(golden));

    // All four slots now hold items that are kept back. With no room for another grant, the bot
    // gives up the golden ball in the first slot.
    view.slots[2] = {Item::Item_Joker, time};
    view.slots[3] = {Item::Item_FreeMarking, Target{{900, 500}, {100, 100}}};  // full: the gauge would stop
    actions.Clear();
    bot.Act(view, actions);
    EXPECT_TRUE(actions.Tapped(golden));

    // One slot is freed again, so the tap below can come only from the time left.
    view.slots[3] = {Item::None, std::nullopt};
    // Exactly the limit, which shows that the boundary itself already counts as time to use them.
    view.remainTime = PerfectBot::HOLD_TARGETED_ITEMS_UNTIL;
    actions.Clear();
    bot.Act(view, actions);
    EXPECT_TRUE(actions.Tapped(golden));
}

TEST_F(PerfectBotTest, PicksSelectionsWell) {
    // Joker: the ball whose number is open on the card, whichever side it is on.
    view.selection = SelectionKind::Joker;
    // The open number 5 is offered second, so a bot that simply took the first ball would fail.
    view.offered = {{70, Target{{300, 900}, {150, 150}}}, {5, Target{{700, 900}, {150, 150}}}};
    bot.Act(view, actions);
    ASSERT_EQ(actions.taps.size(), 1u);
    EXPECT_TRUE(view.offered[1].target.Contains(actions.taps[0].point));

    // Golden ball: the number worth most, a luck cell counting ten.
    view.selection = SelectionKind::GoldenBall;
    view.CellAt(0, 8).luck = true;
    // The luck cell's number is in the middle, so taking the first or the last offer would fail.
    // Cells 2 and 7 are open too but have no luck.
    view.offered = {{2, Target{{200, 900}, {150, 150}}},
                    {8, Target{{400, 900}, {150, 150}}},
                    {7, Target{{600, 900}, {150, 150}}}};
    actions.Clear();
    bot.Act(view, actions);
    ASSERT_EQ(actions.taps.size(), 1u);
    EXPECT_TRUE(view.offered[1].target.Contains(actions.taps[0].point));

    // Free marking: the cell that completes a line.
    view.selection = SelectionKind::FreeMarking;
    // These are four cells of the first column, 0, 5, 10, 15 and 20. Only 15 is missing, so a free
    // mark there completes it.
    for (int i : {0, 5, 10, 20}) view.Mark(0, i);
    actions.Clear();
    bot.Act(view, actions);
    ASSERT_EQ(actions.taps.size(), 1u);
    EXPECT_TRUE(FakeBotView::CellTarget(15).Contains(actions.taps[0].point));
}

TEST_F(PerfectBotTest, FiresTheCannonOnlyWithTheMarkerOverAnOpenCell) {
    view.selection = SelectionKind::Cannon;
    // Stays in place for all three marker positions, so the absence of a tap in the first two is
    // due to the marker alone.
    view.fireButton = Target{{540, 300}, {200, 200}};
    view.marker = Vector2{250, 1300};  // off the edge of cell 1, outside every inner area
    bot.Act(view, actions);
    EXPECT_TRUE(actions.taps.empty());
    view.marker = FakeBotView::CellTarget(12).centre;  // the centre is marked
    bot.Act(view, actions);
    EXPECT_TRUE(actions.taps.empty());
    view.marker = FakeBotView::CellTarget(6).centre;
    // The recorder needs no clearing here: both earlier calls left it empty, so the one tap is
    // from this shot.
    bot.Act(view, actions);
    ASSERT_EQ(actions.taps.size(), 1u);
    EXPECT_TRUE(view.fireButton->Contains(actions.taps[0].point));
}

}  // namespace
}  // namespace bots::test
