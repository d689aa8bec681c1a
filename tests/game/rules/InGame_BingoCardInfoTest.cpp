// Queries over all cards in play.
#include "game/rules/InGame_BingoCardInfo.h"

#include <algorithm>
#include <set>

#include "CardTestFixture.h"

namespace {
// Starts each test with two cards in play, so that lists and counts have to work across cards.
// Tests that need luck cells set the game up again with their own list.
class InGame_BingoCardInfoTest : public CardTestFixture {
protected:
    void SetUp() override { SetUpGame(2, 11); }
    std::vector<int> NumbersOf(int cardIndex) {
        std::vector<int> out;
        for (int i = 0; i < 25; ++i) out.push_back(card(cardIndex).GetCell(i).GetNumber());
        return out;
    }
    // Distinct numbers in card order, then cell order, that pass a test.
    template <typename F>
    std::vector<int> Distinct(F keep) {
        // Builds the expected list independently of the code under test. The linear search keeps
        // the first occurrence in place, an order that a set would lose.
        std::vector<int> out;
        // The enum's value is the number of cards in play, so a one-card game leaves card 1 out.
        for (int c = 0; c < static_cast<int>(data().playCardType); ++c)
            for (int i = 0; i < 25; ++i) {
                const auto& cell = card(c).GetCell(i);
                if (keep(cell) && std::find(out.begin(), out.end(), cell.GetNumber()) == out.end())
                    out.push_back(cell.GetNumber());
            }
        return out;
    }
};
}  // namespace

TEST_F(InGame_BingoCardInfoTest, NumberListsAreDistinctInCardThenCellOrder) {
    // Each card gets one cell that is marked but not drawn and one that is drawn but not marked,
    // so the two queries below have to give different lists.
    card(0).GetCell(0).SetMarked();
    card(1).GetCell(3).SetMarked();
    Draw(card(0).GetCell(1).GetNumber());
    Draw(card(1).GetCell(7).GetNumber());

    // Plain auto copies the list. The last check needs this copy, because later queries overwrite
    // the list that the function returns by reference.
    const auto markable = info.GetMarkableNumberList();
    EXPECT_EQ(markable, Distinct([](const InGame_BingoCardNumber& c) { return !c.CheckMarked(); }));
    // The centre holds -1 and is marked from the start, so the filter on marked cells already
    // leaves it out.
    EXPECT_EQ(std::count(markable.begin(), markable.end(), -1), 0);
    EXPECT_LT(markable.size(), 48u) << "numbers on both cards appear once";

    const auto& undrawn = info.GetCardNumberListExceptBingoBall();
    // This filter has no test for the centre. The match with a list free of -1 therefore relies on
    // CheckGeneratedBingoNumber counting -1 as generated.
    EXPECT_EQ(undrawn, Distinct([this](const InGame_BingoCardNumber& c) {
                  return !data().CheckGeneratedBingoNumber(c.GetNumber());
              }));
    EXPECT_EQ(std::count(undrawn.begin(), undrawn.end(), -1), 0) << "never the free centre";
    EXPECT_NE(std::find(undrawn.begin(), undrawn.end(), card(0).GetCell(0).GetNumber()), undrawn.end())
        << "marked but undrawn stays in the list";
    EXPECT_EQ(std::find(undrawn.begin(), undrawn.end(), card(0).GetCell(1).GetNumber()), undrawn.end());

    // One scratch list: the reference taken above now shows the last query.
    const auto& scratch = info.GetMarkableNumberList();
    EXPECT_EQ(&scratch, &undrawn);
    EXPECT_EQ(undrawn, markable);
}

TEST_F(InGame_BingoCardInfoTest, QueriesSeeOnlyCardsInPlay) {
    const auto second = NumbersOf(1);
    const auto first = NumbersOf(0);
    const std::set<int> onFirst(first.begin(), first.end());
    int onlySecond = -1;
    // Finds a number that card 1 has and card 0 lacks; n >= 0 skips the centre's -1.
    for (int n : second)
        if (n >= 0 && !onFirst.count(n)) onlySecond = n;
    ASSERT_GE(onlySecond, 0);
    EXPECT_TRUE(info.CheckExistCardNumber(onlySecond));
    // Only the card count changes here. Card 1 still holds its numbers, so the answers below show
    // that queries stop at the count and do not look for empty cells.
    data().playCardType = Game_Enum::ePlayCardType::Card1;
    EXPECT_FALSE(info.CheckExistCardNumber(onlySecond));
    EXPECT_FALSE(info.CheckRemainGoldenBallNumber({onlySecond}));
    EXPECT_EQ(info.CheckGoldenBallCardNumber(onlySecond), std::make_pair(0, 0));
}

TEST_F(InGame_BingoCardInfoTest, GoldenBallHitsTheNumberOnEveryCard) {
    SetUpGame(2, 11, {2});
    int shared = -1;
    for (int n : NumbersOf(0))
        if (n >= 0 && card(1).FindCell(n) != nullptr) shared = n;
    ASSERT_GE(shared, 0);
    // Cards hold 0 to 74, so 99 matches nothing: one number of the list on an unmarked cell is
    // enough.
    EXPECT_TRUE(info.CheckRemainGoldenBallNumber({99, shared}));
    const auto hits = info.CheckGoldenBallCardNumber(shared);
    EXPECT_EQ(hits.first, 2);
    // Cell 2 is the luck cell on both cards, but the shared number can sit anywhere, so the
    // expected luck count is read from the cells.
    const int lucky =
        (card(0).FindCell(shared)->IsLuck() ? 1 : 0) + (card(1).FindCell(shared)->IsLuck() ? 1 : 0);
    EXPECT_EQ(hits.second, lucky);
    EXPECT_FALSE(data().CheckGeneratedBingoNumber(shared)) << "a golden ball is not a called ball";
    // The hit marked both cells, so nothing of this number remains although it was never drawn.
    EXPECT_FALSE(info.CheckRemainGoldenBallNumber({shared}));
    EXPECT_EQ(info.CheckGoldenBallCardNumber(shared).first, 2) << "marked cells are hit again";
    EXPECT_EQ(info.GetAllCardMarkingCount(), 2);

    const int luckNumber = card(0).GetCell(2).GetNumber();
    const auto luckHit = card(0).CheckGoldenBall(luckNumber);
    EXPECT_EQ(luckHit, std::make_pair(1, 1));
}

TEST_F(InGame_BingoCardInfoTest, TheGameClearsOnlyWhenEveryCardInPlayIsCovered) {
    for (int i = 0; i < 25; ++i) card(0).GetCell(i).SetMarked();
    EXPECT_FALSE(info.CheckAllMarkedCardNumber());
    // Claims the lines of card 0 and covers it. The game clear is decided in the delayed work that
    // RunAll runs, and card 1 is still open then.
    card(0).CheckBingo();
    host.RunAll();
    EXPECT_EQ(host.gameClearCalls, 0);
    EXPECT_EQ(data().GetCoverallTimeScore(), 0);

    info.SetActiveAllCardBingoButton(false);
    EXPECT_FALSE(card(1).IsBingoButtonShown());
    info.SetActiveAllCardBingoButton(true);
    EXPECT_FALSE(card(0).IsBingoButtonShown());
    EXPECT_TRUE(card(1).IsBingoButtonShown());

    for (int i = 0; i < 25; ++i) card(1).GetCell(i).SetMarked();
    EXPECT_TRUE(info.CheckAllMarkedCardNumber());
    info.CheckAllCardBingoButtonImageObj();
    EXPECT_TRUE(card(1).IsReadyBingoShown());
    EXPECT_FALSE(card(0).IsReadyBingoShown());
    card(1).CheckBingo();
    host.RunAll();
    EXPECT_EQ(host.gameClearCalls, 1);
    data().remainTime = 12.7f;
    // The score reads the time left at the moment of the call and counts whole seconds: 12.7
    // becomes 12, and 12 x 10 is 120.
    EXPECT_EQ(data().GetCoverallTimeScore(), 120);
    // 24 for each card: the loops mark the centre as well, but it is not counted.
    EXPECT_EQ(info.GetAllCardMarkingCount(), 48);
}

TEST_F(InGame_BingoCardInfoTest, LuckCellsAreFiveToTenDistinctNeverTheCentre) {
    std::vector<int> luck;
    // The same vector goes into each call, so SetLuck has to replace its content. If it appended,
    // the third call would leave at least 15 entries and break the limit of 10.
    for (int game = 0; game < 300; ++game) {
        InGame_BingoCardInfo::SetLuck(luck);
        EXPECT_GE(luck.size(), 5u);
        EXPECT_LE(luck.size(), 10u);
        EXPECT_EQ(std::set<int>(luck.begin(), luck.end()).size(), luck.size());
        EXPECT_EQ(std::count(luck.begin(), luck.end(), 12), 0);
        for (int i : luck) EXPECT_TRUE(i >= 0 && i < 25);
    }
}
