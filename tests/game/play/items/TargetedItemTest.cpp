// The golden ball, the joker and the cannon: what they offer, what a pick marks and scores.
#include <algorithm>
#include <set>

#include "game/play/InGame_BingoCardNumberView.h"
#include "game/play/InGame_BingoCardView.h"
#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_ViewKit.h"
#include "game/play/items/InGame_ItemCannonTargetInfo.h"
#include "game/play/items/InGame_ItemGoldenBallInfo.h"
#include "game/play/items/InGame_ItemJokerInfo.h"
#include "game/play/items/ItemGoldenBallPopupController.h"
#include "game/play/items/ItemJokerPopupController.h"
#include "game/services/feedback/LocalizeHelper.h"
#include "game/services/navigation/NavigationHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/play/items/ItemTestSupport.h"

namespace {

using Helper::NavigationHelper;
using Helper::Popup;

// Plays real matches in the rig: a test starts play, sets which cells are open or lucky, uses a
// granted item, then taps an offered ball or fires, and compares cards, score and rising score
// texts with what it read before. The helpers wait on game state because popups open and close
// over several frames. Baselines for score and marks have to be read after the set-up and before
// the pick, and recorder.marks emptied at the same point, or the set-up's own marks would be
// counted as the item's.
class TargetedItemTest : public ItemMatch {
protected:
    // Uses the item and waits until its popup offers balls.
    std::vector<InGame_OfferedBall> OpenPopupItem(eItemType type) {
        // The offer may appear some frames after the item is used, so this polls for up to 60. A
        // timeout fails the expectation but does not stop the test: the returned list is then
        // empty, and a caller must assert on it before taking an element.
        Use(Grant(type));
        EXPECT_TRUE(rig.RunUntil([&] { return !Items().GetOfferedBalls().empty(); }, 60));
        return Items().GetOfferedBalls();
    }
    // Gives null when no such popup is open, which WaitClosed relies on. A pointer taken here is
    // good only for the popup now on screen; fetch it again after another item is used.
    ItemGoldenBallPopupController* GoldenPopup() {
        return NavigationHelper::GetViewController<ItemGoldenBallPopupController>(Popup::ItemGoldenBallPopup);
    }
    ItemJokerPopupController* JokerPopup() {
        return NavigationHelper::GetViewController<ItemJokerPopupController>(Popup::ItemJokerPopup);
    }
    bool OnAnyCard(int32_t number) {
        return Card(0).FindCell(number) != nullptr || Card(1).FindCell(number) != nullptr;
    }
    // The texts of the pick scores now rising from over the cell (card, list index): straight up
    // from its centre.
    std::vector<std::string> CellScoresOver(int32_t card, int32_t index) {
        // The position is read from the cell's own node in the card view, so the check follows the
        // layout and holds no coordinates of its own.
        const platform::Vector2 cell = Game()
                                           .GetParts()
                                           .cardViews[static_cast<size_t>(card)]
                                           ->GetParts()
                                           .cells[static_cast<size_t>(index)]
                                           ->GetNode()
                                           .Transform()
                                           .position();
        std::vector<std::string> out;
        const platform::Node* layer = Game().GetParts().effects->GetParts().cellScoreLayer;
        for (const platform::NodePtr& popup : layer->Children()) {
            const platform::Vector2 at = popup->Transform().position();
            // Finished popups stay in the layer as inactive children, so only active ones count. A
            // text belongs to the cell if it is less than 1 unit off sideways and between 1 below
            // and 80 above: for a cell at y 300, from 299 up to but not including 380.
            if (popup->activeSelf() && std::abs(at.x - cell.x) < 1 && at.y >= cell.y - 1 &&
                at.y < cell.y + 80)
                out.push_back(popup->FindChild("Text")->GetComponent<platform::Text>()->text);
        }
        return out;
    }
    // Counts active scores over the whole layer, wherever they are. Used beside CellScoresOver it
    // shows that no further score rose from some other cell.
    size_t CellScoresShown() {
        size_t shown = 0;
        for (const platform::NodePtr& popup :
             Game().GetParts().effects->GetParts().cellScoreLayer->Children())
            shown += popup->activeSelf() ? 1 : 0;
        return shown;
    }
    // Waits until the selection is over and its popup gone.
    void WaitClosed(long frames = 60) {
        // Both popups are checked as well as the item state, so one wait serves either item. A
        // timeout is reported here and the test goes on, so the checks after it may fail too.
        EXPECT_TRUE(rig.RunUntil(
            [&] { return !Items().IsItemUsing() && GoldenPopup() == nullptr && JokerPopup() == nullptr; },
            frames));
    }
};

// ---- Golden ball ----

TEST_F(TargetedItemTest, WithThreeOpenNumbersTheGoldenBallOffersExactlyThoseInCardOrder) {
    StartPlay();
    // The cells are taken out of order, 3, 17, 9, so that an offer in the order of this list can
    // be told from one in cell order. That is why the expected list below reads open[0], open[2],
    // open[1].
    const std::vector<int32_t> open{Card(0).GetCell(3).GetNumber(), Card(0).GetCell(17).GetNumber(),
                                    Card(0).GetCell(9).GetNumber()};
    MarkAllBut(open);
    const auto offered = OpenPopupItem(eItemType::Item_GoldenBall);
    EXPECT_EQ(rig.Host().ItemSelection(), InGame_ItemSelection::GoldenBall);
    std::vector<int32_t> numbers;
    for (const auto& ball : offered) numbers.push_back(ball.number);
    // Card order is cell order: 3, 9, 17.
    EXPECT_EQ(numbers, (std::vector<int32_t>{open[0], open[2], open[1]}));
    ASSERT_NE(GoldenPopup(), nullptr);
    // Slot 3 is the fourth ball. Only three numbers are open, so it has nothing to show and must
    // be inactive.
    EXPECT_FALSE(GoldenPopup()->goldenBallInfo->_goldenBallList[3]->GetNode().activeSelf());
    EXPECT_FALSE(GoldenPopup()->IsActiveBackKey());
    EXPECT_EQ(GoldenPopup()->goldenBallInfo->textItemGoldenBallCount->text, "1/1");
    // Play time stands still while the selection is open. The tests that close it expect this flag
    // to be true again.
    EXPECT_FALSE(Game().Core().isPlayTimeFlow);
}

TEST_F(TargetedItemTest, WithManyOpenNumbersTheGoldenBallOffersFourDistinctOpenOnes) {
    StartPlay(2);
    const auto offered = OpenPopupItem(eItemType::Item_GoldenBall);
    ASSERT_EQ(offered.size(), 4u);
    std::set<int32_t> distinct;
    const std::vector<int32_t> open = Items().GetOpenNumbers();
    for (const auto& ball : offered) {
        // The set drops repeats, so its size is 4 only if no ball was offered twice.
        distinct.insert(ball.number);
        EXPECT_NE(std::find(open.begin(), open.end(), ball.number), open.end());
    }
    EXPECT_EQ(distinct.size(), 4u);
}

// The luck flags are per card, while score and luckScore are sums over both. A plain cell gives
// 100 and a luck cell 1000, of which 900 count as luck: with one luck cell the score is 1000 + 100
// = 1100 and the luck part 900; with two it is 2000 and 1800.
struct BothCardsCase {
    bool luck0, luck1;
    int32_t score, luckScore;
};

class GoldenBallOnBothCards : public TargetedItemTest, public ::testing::WithParamInterface<BothCardsCase> {};

TEST_P(GoldenBallOnBothCards, ANumberOnBothCardsMarksBothCellsAndScoresTheirSum) {
    const BothCardsCase c = GetParam();
    StartPlay(2);
    // A number on both cards, open on both.
    int32_t number = -1;
    // Stops at the first number that is open on both cards. Cells with a negative number are
    // passed over, so -1 can go on meaning that none was found, which the assertion below turns
    // into a clear message.
    for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT && number < 0; ++i) {
        const InGame_BingoCardNumber& cell = Card(0).GetCell(i);
        const InGame_BingoCardNumber* other = Card(1).FindCell(cell.GetNumber());
        if (cell.GetNumber() >= 0 && !cell.CheckMarked() && other != nullptr && !other->CheckMarked())
            number = cell.GetNumber();
    }
    ASSERT_GE(number, 0) << "the seed gives the two cards no common open number";
    // The same number can sit at a different index on each card, so luck, marks and score texts
    // are all checked with the index of their own card.
    const int32_t index0 = Card(0).FindCell(number)->GetListIndex();
    const int32_t index1 = Card(1).FindCell(number)->GetListIndex();
    SetLuck(0, index0, c.luck0);
    SetLuck(1, index1, c.luck1);
    // With one number left open the offer can hold only that ball, so no random draw decides what
    // is tapped. The score baselines are read after this call, so that only the pick can move
    // them.
    MarkAllBut({number});
    const int32_t score = Data().playScore;
    const int32_t luckScore = Data().totalLuckScore;
    const auto offered = OpenPopupItem(eItemType::Item_GoldenBall);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].number, number);
    recorder.marks.clear();
    TapNode(*offered[0].node);
    WaitClosed();
    EXPECT_TRUE(Card(0).GetCell(index0).CheckMarked());
    EXPECT_TRUE(Card(1).GetCell(index1).CheckMarked());
    EXPECT_EQ(Data().playScore, score + c.score);
    EXPECT_EQ(Data().totalLuckScore, luckScore + c.luckScore);
    ASSERT_EQ(recorder.marks.size(), 2u);
    // Events are expected in card order, one for each card, each with the luck and cell index that
    // belong to it.
    const std::pair<bool, int32_t> shares[] = {{c.luck0, index0}, {c.luck1, index1}};
    for (size_t k = 0; k < 2; ++k) {
        const InGame_MarkEvent& mark = recorder.marks[k];
        EXPECT_EQ(mark.kind, InGame_MarkKind::GoldenBall);
        EXPECT_EQ(mark.card, static_cast<int32_t>(k));
        EXPECT_EQ(mark.cell, shares[k].second);
        EXPECT_EQ(mark.number, number);
        EXPECT_EQ(mark.points, shares[k].first ? 1000 : 100);
        // Points are the share of one cell, but score is the total after the whole pick, the same
        // in both events. From a score S with only the first cell lucky, the events carry 1000 and
        // 100 points, and both carry S + 1100.
        EXPECT_EQ(mark.score, score + c.score);
        EXPECT_EQ(CellScoresOver(static_cast<int32_t>(k), shares[k].second),
                  (std::vector<std::string>{shares[k].first ? "+1,000" : "+100"}));
    }
    EXPECT_EQ(CellScoresShown(), 2u);
    // Every cell is marked now: the items left are switched off.
    EXPECT_TRUE(Game().Core().isPlayTimeFlow);
}

INSTANTIATE_TEST_SUITE_P(Table, GoldenBallOnBothCards,
                         ::testing::Values(BothCardsCase{false, false, 200, 0},
                                           BothCardsCase{true, false, 1100, 900},
                                           BothCardsCase{true, true, 2000, 1800}));

TEST_F(TargetedItemTest, WhenTheGoldenBallTimerRunsOutNothingIsMarkedOrScored) {
    StartPlay();
    const auto offered = OpenPopupItem(eItemType::Item_GoldenBall);
    ASSERT_FALSE(offered.empty());
    const int32_t marked = Card(0).GetMarkingCount();
    const int32_t score = Data().playScore;
    // Brackets the timer: the selection must still be open after 5.5 seconds and be gone within 60
    // more frames.
    StepSeconds(5.5);
    EXPECT_TRUE(Items().IsItemUsing());
    WaitClosed(60);
    EXPECT_EQ(Card(0).GetMarkingCount(), marked);
    EXPECT_EQ(Data().playScore, score);
    // The item is used up although nothing was picked.
    EXPECT_EQ(Items().GetGoldenBallCount(), 0);
    EXPECT_TRUE(Game().Core().isPlayTimeFlow);
}

// ---- Joker ----

TEST_F(TargetedItemTest, TheJokersTrueBallIsOpenAndFirstAboutHalfTheTimeItsDecoyNeverOpen) {
    StartPlay(2);
    // Leaves no more than three numbers open, taken from both cards. The true ball has to be one
    // of these, and any other number may be the decoy.
    MarkAllBut(
        {Card(0).GetCell(0).GetNumber(), Card(0).GetCell(8).GetNumber(), Card(1).GetCell(20).GetNumber()});
    ASSERT_FALSE(OpenPopupItem(eItemType::Item_Joker).empty());
    InGame_ItemJokerInfo& joker = *JokerPopup()->jokerInfo;
    const std::vector<int32_t> open = Items().GetOpenNumbers();
    constexpr int DRAWS = 10000;
    int first = 0;
    for (int k = 0; k < DRAWS; ++k) {
        // Draws a new pair inside the popup that is already open. The loop steps no frames between
        // draws, so the popup's timer cannot run out during the 10,000 rounds. The numbers and the
        // flag for the true ball belong to one draw and are both read again each time.
        joker.SetActiveJoker();
        const auto& numbers = joker.GetBallNumbers();
        ASSERT_EQ(numbers.size(), 2u);
        const int32_t truth = numbers[joker.IsFirstIndexCorrect() ? 0 : 1];
        const int32_t decoy = numbers[joker.IsFirstIndexCorrect() ? 1 : 0];
        ASSERT_NE(std::find(open.begin(), open.end(), truth), open.end());
        ASSERT_EQ(std::find(open.begin(), open.end(), decoy), open.end());
        // Ball numbers count from zero, so the 75 of them run from 0 to 74.
        ASSERT_GE(decoy, 0);
        ASSERT_LT(decoy, 75);
        if (joker.IsFirstIndexCorrect()) ++first;
    }
    // For a fair draw the share of 10,000 has a standard deviation of 0.005, so 0.02 allows four
    // of them: between 4,800 and 5,200 first places pass.
    EXPECT_NEAR(static_cast<double>(first) / DRAWS, 0.5, 0.02);
}

TEST_F(TargetedItemTest, AJokerDecoyOnAMarkedCellCountsAsAHitAndScores) {
    StartPlay();
    // All but these two numbers are marked, so a decoy found on the card is sure to lie on a
    // marked cell.
    MarkAllBut({Card(0).GetCell(1).GetNumber(), Card(0).GetCell(2).GetNumber()});
    ASSERT_FALSE(OpenPopupItem(eItemType::Item_Joker).empty());
    InGame_ItemJokerInfo& joker = *JokerPopup()->jokerInfo;
    // Reads the joker anew at each call, so after a redraw it gives the current decoy and not the
    // one from the opening.
    auto decoyOf = [&] { return joker.GetBallNumbers()[joker.IsFirstIndexCorrect() ? 1 : 0]; };
    // Draw again until the decoy is the number of a marked cell.
    for (int k = 0; k < 1000 && Card(0).FindCell(decoyOf()) == nullptr; ++k) joker.SetActiveJoker();
    const int32_t decoy = decoyOf();
    const InGame_BingoCardNumber* cell = Card(0).FindCell(decoy);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->CheckMarked());
    const int32_t score = Data().playScore;
    recorder.marks.clear();
    // The offer is fetched again because the list returned at the opening is a copy from before
    // the redraws.
    for (const auto& ball : Items().GetOfferedBalls())
        if (ball.number == decoy) TapNode(*ball.node);
    // Ten frames are enough here because a hit closes without the reveal that a miss shows for
    // more than a second.
    WaitClosed(10);
    // The cell was marked already and still pays in full, 1000 for luck and 100 otherwise, though
    // no new cell is marked.
    EXPECT_EQ(Data().playScore, score + (cell->IsLuck() ? 1000 : 100));
    ASSERT_EQ(recorder.marks.size(), 1u);
    EXPECT_EQ(recorder.marks[0].kind, InGame_MarkKind::Joker);
    EXPECT_EQ(recorder.marks[0].number, decoy);
}

TEST_F(TargetedItemTest, AJokerDecoyOffTheCardsIsRevealedForAMomentAndScoresNothing) {
    StartPlay();
    ASSERT_FALSE(OpenPopupItem(eItemType::Item_Joker).empty());
    ItemJokerPopupController& popup = *JokerPopup();
    InGame_ItemJokerInfo& joker = *popup.jokerInfo;
    auto decoyOf = [&] { return joker.GetBallNumbers()[joker.IsFirstIndexCorrect() ? 1 : 0]; };
    // The opposite search: redraws until the decoy is on neither card. The limit of 1000 keeps a
    // draw that never fits from looping for ever, and the assertion below then stops the test.
    for (int k = 0; k < 1000 && OnAnyCard(decoyOf()); ++k) joker.SetActiveJoker();
    const int32_t decoy = decoyOf();
    ASSERT_FALSE(OnAnyCard(decoy));
    const int32_t score = Data().playScore;
    const int32_t marked = Card(0).GetMarkingCount();
    for (const auto& ball : Items().GetOfferedBalls())
        if (ball.number == decoy) TapNode(*ball.node);
    EXPECT_TRUE(popup.btnTrans->activeSelf());
    EXPECT_FALSE(joker.imageJoker->activeSelf());
    const auto& balls = joker._jokerBallList;
    // The true ball may be in either place, so the two are told apart by number and not by
    // position.
    InGame_ItemJokerBall& decoyBall = *(balls[0]->GetNumber() == decoy ? balls[0] : balls[1]);
    InGame_ItemJokerBall& trueBall = *(balls[0]->GetNumber() == decoy ? balls[1] : balls[0]);
    EXPECT_TRUE(decoyBall.IsRevealShown());
    EXPECT_FALSE(decoyBall.IsTrueShown());
    EXPECT_TRUE(trueBall.IsTrueShown());
    EXPECT_FALSE(trueBall.IsRevealShown());
    EXPECT_EQ(joker.textTitle->text, Helper::LocalizeHelper::FromUI("Play_JokerMiss"));
    EXPECT_EQ(joker.textHint->text, Helper::LocalizeHelper::FromUI("Play_JokerMissHint"));
    EXPECT_EQ(CellScoresShown(), 0u);
    EXPECT_TRUE(Items().IsItemUsing());
    // Together with the wait below this brackets the reveal: longer than one second, over within
    // 30 further frames. The item counts as in use throughout, so play does not resume under it.
    StepSeconds(1.0);
    EXPECT_TRUE(Items().IsItemUsing());
    WaitClosed(30);
    EXPECT_EQ(Data().playScore, score);
    EXPECT_EQ(Card(0).GetMarkingCount(), marked);
    // The next joker opens as the first did: the miss does not stay on its popup.
    ASSERT_FALSE(OpenPopupItem(eItemType::Item_Joker).empty());
    // The earlier references belong to the popup that has closed, so the controller is looked up
    // again for the new one.
    InGame_ItemJokerInfo& next = *JokerPopup()->jokerInfo;
    EXPECT_EQ(next.textTitle->text, Helper::LocalizeHelper::FromUI("Play_Joker"));
    EXPECT_EQ(next.textHint->text, Helper::LocalizeHelper::FromUI("Play_JokerHint"));
    for (const InGame_ItemJokerBall* ball : next._jokerBallList) {
        EXPECT_FALSE(ball->IsTrueShown());
        EXPECT_FALSE(ball->IsRevealShown());
    }
}

// The parameter says whether the cell to be marked is a luck cell.
class JokerTruePick : public TargetedItemTest, public ::testing::WithParamInterface<bool> {};

// The popup closes at once; what the pick scored rises over the cell it marked.
TEST_P(JokerTruePick, ClosesAtOnceAndShowsItsPointsOverTheCellItMarked) {
    const bool luck = GetParam();
    StartPlay();
    const int32_t index = 7;
    const int32_t number = Card(0).GetCell(index).GetNumber();
    SetLuck(0, index, luck);
    // The only open number must be the true ball, so picking by number below is always a right
    // pick, whichever place it was drawn in.
    MarkAllBut({number});
    ASSERT_FALSE(OpenPopupItem(eItemType::Item_Joker).empty());
    const int32_t score = Data().playScore;
    for (const auto& ball : Items().GetOfferedBalls())
        if (ball.number == number) TapNode(*ball.node);
    EXPECT_TRUE(Card(0).GetCell(index).CheckMarked());
    EXPECT_EQ(Data().playScore, score + (luck ? 1000 : 100));
    EXPECT_FALSE(Items().IsJokerUsing());
    EXPECT_EQ(CellScoresOver(0, index), (std::vector<std::string>{luck ? "+1,000" : "+100"}));
    EXPECT_EQ(CellScoresShown(), 1u);
    // Gone with its animation, back to the pool.
    StepSeconds(InGame_EffectPopups::POPUP_TIME + 0.1);
    EXPECT_EQ(CellScoresShown(), 0u);
}

INSTANTIATE_TEST_SUITE_P(PlainAndLuckCell, JokerTruePick, ::testing::Bool());

TEST_F(TargetedItemTest, WhenTheJokerTimerRunsOutWithNothingPickedThePhaseClosesWithNothingMarked) {
    StartPlay();
    ASSERT_FALSE(OpenPopupItem(eItemType::Item_Joker).empty());
    const int32_t score = Data().playScore;
    // Same bracket as for the golden ball: still open at 5.5 seconds, closed within 60 frames
    // after that.
    StepSeconds(5.5);
    EXPECT_TRUE(Items().IsItemUsing());
    WaitClosed(60);
    EXPECT_EQ(Data().playScore, score);
    EXPECT_FALSE(Items().IsJokerUsing());
    EXPECT_TRUE(Game().Core().isPlayTimeFlow);
}

// ---- Cannon ----

TEST_F(TargetedItemTest, TheCannonMarkerFollowsTenDistinctPointsOneASecondUntilTheTimerEndsIt) {
    StartPlay();
    Use(Grant(eItemType::Item_Cannon));
    InGame_ItemCannonTargetInfo& cannon = *Items().GetParts().cannonTarget;
    ASSERT_TRUE(cannon.IsShown());
    // The path holds indices into this list, so ten distinct stops need at least ten points.
    EXPECT_GE(cannon.targetPoints.size(), 10u);
    const auto& path = cannon.GetTargetIndexList();
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(std::set<int32_t>(path.begin(), path.end()).size(), 10u);
    // The marker starts out from path[0] and after one second should be near path[1]. The margin
    // of 30 units is there because a frame need not end exactly on the point.
    StepSeconds(1.0);
    const platform::Vector2 at = cannon.targetTransform->Transform().anchoredPosition;
    const platform::Vector2 second =
        cannon.targetPoints[static_cast<size_t>(path[1])]->Transform().anchoredPosition;
    EXPECT_NEAR(at.x, second.x, 30);
    EXPECT_NEAR(at.y, second.y, 30);
    EXPECT_NE(rig.Host().CannonFireButton(), nullptr);
    // Makes 6.2 seconds in all, past the end of the timer. At one point a second the marker has
    // not reached the last of its ten stops, so it is the timer that closes the cannon.
    StepSeconds(5.2);
    EXPECT_FALSE(cannon.IsShown());
    EXPECT_FALSE(Items().IsItemUsing());
    EXPECT_EQ(rig.Host().CannonFireButton(), nullptr);
}

enum class Aim { BetweenCells, MarkedCell, OpenCell, OpenLuckCell };

// Points are 0 whenever marks is false. Otherwise they are 100 or 1000, and the expected score
// text is chosen from that value.
struct ShotCase {
    Aim aim;
    bool marks;
    int32_t points;
};

class CannonShot : public TargetedItemTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(CannonShot, AShotIsSpentWhereverItLandsAndMarksOnlyAnOpenCell) {
    const ShotCase c = GetParam();
    StartPlay();
    const int32_t openIndex = 6;
    ASSERT_FALSE(Card(0).GetCell(openIndex).CheckMarked());
    // Luck is set in every case, also to false, so that a plain shot scores 100 whatever the deal
    // put on this cell.
    SetLuck(0, openIndex, c.aim == Aim::OpenLuckCell);
    Use(Grant(eItemType::Item_Cannon));
    InGame_ItemCannonTargetInfo& cannon = *Items().GetParts().cannonTarget;
    ASSERT_TRUE(Items().IsCannonAiming());
    // Taps on cells do nothing while the cannon aims.
    const int32_t marked = Card(0).GetMarkingCount();
    TapNode(Game().GetParts().cardViews[0]->GetParts().cells[openIndex]->GetNode());
    EXPECT_EQ(Card(0).GetMarkingCount(), marked);

    // Target points share the card's cell index and the marker's coordinates, so a point's
    // position can be given to the marker as it is.
    auto pointOf = [&](int32_t index) {
        return cannon.targetPoints[static_cast<size_t>(index)]->Transform().anchoredPosition;
    };
    platform::Vector2 aim;
    switch (c.aim) {
        case Aim::BetweenCells:
            // Cells are numbered down the columns, five to each, so index 5 is the right-hand
            // neighbour of index 0 and half their sum lies midway between them.
            aim = (pointOf(0) + pointOf(5)) * 0.5f;
            break;  // B1 and I1 side by side
        case Aim::MarkedCell:
            // The centre counts as marked from the start, so this case needs no marking of its
            // own.
            aim = pointOf(InGame_BingoCard::CENTRE_INDEX);
            break;
        case Aim::OpenCell:
        case Aim::OpenLuckCell:
            aim = pointOf(openIndex);
            break;
    }
    // The running tween has to go first, or it would move the marker off the chosen spot again.
    InGame_ViewKit::KillTweens(*cannon.targetTransform);
    cannon.targetTransform->Transform().anchoredPosition = aim;
    const int32_t score = Data().playScore;
    recorder.marks.clear();
    TapNode(cannon.btnFire->GetNode());
    EXPECT_EQ(Card(0).GetCell(openIndex).CheckMarked(), c.marks);
    // The count shows that a hit marks one cell and no neighbour, and that a miss marks none.
    EXPECT_EQ(Card(0).GetMarkingCount(), marked + (c.marks ? 1 : 0));
    EXPECT_EQ(Data().playScore, score + c.points);
    EXPECT_EQ(recorder.marks.size(), c.marks ? 1u : 0u);
    if (c.marks) {
        EXPECT_TRUE(Card(0).GetCell(openIndex).IsStarShown());
        EXPECT_EQ(recorder.marks[0].kind, InGame_MarkKind::Cannon);
        EXPECT_EQ(recorder.marks[0].points, c.points);
        EXPECT_EQ(CellScoresOver(0, openIndex),
                  (std::vector<std::string>{c.points == 1000 ? "+1,000" : "+100"}));
    }
    EXPECT_EQ(CellScoresShown(), c.marks ? 1u : 0u);
    // One shot, spent: the cannon closes and play resumes.
    EXPECT_EQ(Items().GetCannonCount(), 0);
    EXPECT_FALSE(cannon.IsShown());
    EXPECT_FALSE(Items().IsItemUsing());
    EXPECT_TRUE(Game().Core().isPlayTimeFlow);
}

INSTANTIATE_TEST_SUITE_P(Table, CannonShot,
                         ::testing::Values(ShotCase{Aim::BetweenCells, false, 0},
                                           ShotCase{Aim::MarkedCell, false, 0},
                                           ShotCase{Aim::OpenCell, true, 100},
                                           ShotCase{Aim::OpenLuckCell, true, 1000}));

}  // namespace
