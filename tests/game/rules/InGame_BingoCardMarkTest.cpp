// Presses on cells: normal marks, wrong marks, free marks and what blocks them.
#include <algorithm>

#include "CardTestFixture.h"

namespace {
class InGame_BingoCardMarkTest : public CardTestFixture {
protected:
    // The list index runs down one letter column before the next, letter * 5 + row: index 6 is the
    // second cell of the second letter.
    InGame_BingoCardNumber& Cell(int listIndex, int cardIndex = 0) {
        return card(cardIndex).GetCell(listIndex);
    }
};
}  // namespace

TEST_F(InGame_BingoCardMarkTest, PressingADrawnNumberMarksAndScores) {
    InGame_BingoCardNumber& cell = Cell(3);
    Draw(cell.GetNumber());
    host.nextBonus = {100, 4};
    cell.OnClick_Btn();
    EXPECT_TRUE(cell.CheckMarked());
    EXPECT_FALSE(cell.IsPressEnabled());
    EXPECT_EQ(cell.GetNumberText(), "");
    // Numbers are stored from 0 and shown from 1, so a stored 14 reads as 15.
    EXPECT_EQ(cell.GetMarkedNumberText(), std::to_string(cell.GetNumber() + 1));
    // 100 for the mark plus the speed bonus of 100 make 200; the 4 is passed on with the score
    // unchanged.
    EXPECT_EQ(host.scoreAdds, (std::vector<std::pair<int, int>>{{200, 4}}));
    EXPECT_EQ(data().playScore, 200);
    EXPECT_EQ(data().totalSpeedScore, 100);
    EXPECT_EQ(data().totalLuckScore, 0);
    EXPECT_EQ(host.correctMarks, std::vector<int>{cell.GetNumber()});
    EXPECT_EQ(card().GetMarkingCount(), 1);

    // Marked cells ignore further presses.
    cell.OnClick_Btn();
    // The second press takes neither the scoring path nor the penalty path.
    EXPECT_EQ(host.scoreAdds.size(), 1u);
}

TEST_F(InGame_BingoCardMarkTest, LuckCellMarkedAtOnceAddsTwoThousandAndEighteenHundredLuck) {
    SetUpGame(1, 11, {6});
    InGame_BingoCardNumber& cell = Cell(6);
    Draw(cell.GetNumber());
    host.nextBonus = {100, 4};  // marked at once with a 2 s ball: 5 x 20
    cell.OnClick_Btn();
    // The luck factor of 10 applies to mark and bonus together: (100 + 100) x 10 = 2000. Only the
    // gain over the plain 200 is booked as luck, hence 1800.
    EXPECT_EQ(host.scoreAdds, (std::vector<std::pair<int, int>>{{2000, 4}}));
    EXPECT_EQ(data().totalLuckScore, 1800);
    EXPECT_TRUE(host.Played("luck"));
}

TEST_F(InGame_BingoCardMarkTest, ANumberDrawnLongAgoStillMarksWithoutBonus) {
    InGame_BingoCardNumber& cell = Cell(9);
    Draw(cell.GetNumber());
    // Pushes the cell's number far back in the draw order by drawing others until no more than 60
    // remain. The check skips the numbers already drawn, the cell's own among them.
    for (int n = 0; n < 75 && data().GetRemainNumbers().size() > 60; ++n)
        if (!data().CheckGeneratedBingoNumber(n)) Draw(n);
    cell.OnClick_Btn();  // the feed finds no ball in view: (0, 0)
    EXPECT_TRUE(cell.CheckMarked());
    EXPECT_EQ(host.scoreAdds, (std::vector<std::pair<int, int>>{{100, 0}}));
}

TEST_F(InGame_BingoCardMarkTest, AnUndrawnNumberCostsThirtyOnEveryPress) {
    InGame_BingoCardNumber& cell = Cell(1);
    // Starting at 40, the running score goes to 10 and then stays at 0, while the penalty total
    // keeps the full three times -30.
    data().playScore = 40;
    for (int i = 0; i < 3; ++i) cell.OnClick_Btn();
    EXPECT_FALSE(cell.CheckMarked());
    // A wrong press leaves the cell open, which is why each further press costs again.
    EXPECT_TRUE(cell.IsPressEnabled());
    EXPECT_EQ(data().totalPenaltyScore, -90);
    EXPECT_EQ(data().playScore, 0) << "the running score stops at 0";
    EXPECT_EQ(host.scoreAdds, (std::vector<std::pair<int, int>>{{-30, 0}, {-30, 0}, {-30, 0}}));
    EXPECT_EQ(host.haptics, (std::vector<std::string>{"WrongDaub", "WrongDaub", "WrongDaub"}));
    EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), "play:marking_error"), 3);
    EXPECT_EQ(host.shakes, 3);
}

TEST_F(InGame_BingoCardMarkTest, PressesThatCannotMarkChangeNothing) {
    InGame_BingoCardNumber& drawn = Cell(20);
    InGame_BingoCardNumber& undrawn = Cell(21);
    Draw(drawn.GetNumber());
    // Each state is tried with a drawn and an undrawn cell, since the first could score and the
    // second could cost points. Neither may happen.
    for (auto s : {TQ::eInGameStatus::Tutorial, TQ::eInGameStatus::Luck, TQ::eInGameStatus::Start,
                   TQ::eInGameStatus::AllGeneratedBingoBall_Wait, TQ::eInGameStatus::GameOver}) {
        host.status = s;
        drawn.OnClick_Btn();
        undrawn.OnClick_Btn();
    }
    // Back to Play, so that the aiming cannon is the only thing left that can block the presses.
    host.status = TQ::eInGameStatus::Play;
    host.cannonAiming = true;
    drawn.OnClick_Btn();
    undrawn.OnClick_Btn();
    EXPECT_FALSE(drawn.CheckMarked());
    EXPECT_TRUE(host.scoreAdds.empty());
    EXPECT_EQ(data().totalPenaltyScore, 0);
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(InGame_BingoCardMarkTest, AFreeMarkTakesAnyCellInAnyState) {
    SetUpGame(1, 11, {16});
    host.freeMarks = 1;
    // Start blocks a normal press, as the test above shows, so a free mark has to be handled
    // before the state is checked. The cell's number is not drawn either, and still no penalty
    // follows.
    host.status = TQ::eInGameStatus::Start;
    InGame_BingoCardNumber& plain = Cell(15);
    const int number = plain.GetNumber();
    plain.OnClick_Btn();
    EXPECT_TRUE(plain.CheckMarked());
    EXPECT_TRUE(plain.IsStarShown());
    EXPECT_EQ(plain.GetNumber(), number) << "a free mark keeps the cell's number";
    // The star takes the place of the number on the marked cell.
    EXPECT_EQ(plain.GetMarkedNumberText(), "");
    EXPECT_EQ(host.freeMarks, 0);
    EXPECT_EQ(host.scoreAdds, (std::vector<std::pair<int, int>>{{100, 0}}));
    EXPECT_TRUE(host.Played("bingo_ball"));

    // The first press used up the free mark, so the second cell needs a new one.
    host.freeMarks = 1;
    Cell(16).OnClick_Btn();
    // A free mark earns no speed bonus, so a luck cell gives 100 x 10 = 1000, of which 900 is the
    // luck part.
    EXPECT_EQ(host.scoreAdds.back(), std::make_pair(1000, 0));
    EXPECT_EQ(data().totalLuckScore, 900);
    EXPECT_TRUE(host.Played("luck"));
    // Free marks are not reported as correct marks, which are kept for drawn numbers.
    EXPECT_TRUE(host.correctMarks.empty());
    EXPECT_EQ(data().totalSpeedScore, 0);
}

TEST_F(InGame_BingoCardMarkTest, MarkingTheLastCellReportsAllMarked) {
    for (int i = 0; i < 25; ++i) {
        // The centre is marked from the start, and 18 is left open so that a real press finishes
        // the card.
        if (i == 12 || i == 18) continue;
        Cell(i).SetMarked();
    }
    InGame_BingoCardNumber& last = Cell(18);
    Draw(last.GetNumber());
    last.OnClick_Btn();
    EXPECT_EQ(host.allMarkedCalls, 1);
    EXPECT_TRUE(info.CheckAllMarkedCardNumber());
    // 24 and not 25, because the count leaves out the centre.
    EXPECT_EQ(card().GetMarkingCount(), 24);
}

TEST_F(InGame_BingoCardMarkTest, AMarkCompletingALineLightsTheReadyIndicator) {
    for (int i : {0, 1, 2, 3}) Cell(i).SetMarked();
    InGame_BingoCardNumber& cell = Cell(4);
    Draw(cell.GetNumber());
    cell.OnClick_Btn();
    EXPECT_TRUE(card().IsReadyBingoShown());
    EXPECT_TRUE(card().bingoLinkedList.empty()) << "marking claims no line";
}

TEST_F(InGame_BingoCardMarkTest, TheSameNumberMarksOnBothCards) {
    SetUpGame(2, 11);
    int shared = -1;
    for (int i = 0; i < 25 && shared < 0; ++i) {
        const int n = Cell(i, 0).GetNumber();
        // Without n >= 0 the centre's -1 would be taken for a shared number, as both cards have
        // it.
        if (n >= 0 && card(1).FindCell(n) != nullptr) shared = n;
    }
    ASSERT_GE(shared, 0) << "seed 11 should share a number between the cards";
    Draw(shared);
    host.nextBonus = {100, 4};
    card(0).FindCell(shared)->OnClick_Btn();
    card(1).FindCell(shared)->OnClick_Btn();
    EXPECT_TRUE(card(0).FindCell(shared)->CheckMarked());
    EXPECT_TRUE(card(1).FindCell(shared)->CheckMarked());
    // The bonus goes to the first press only: 100 + 100 with 4, then a plain 100 with 0. The
    // second card still marks, since the number stays drawn.
    EXPECT_EQ(host.scoreAdds, (std::vector<std::pair<int, int>>{{200, 4}, {100, 0}}));
}
