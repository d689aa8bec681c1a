// Card generation, reveal, lines and bingo calls.
#include "game/rules/InGame_BingoCard.h"

#include <algorithm>
#include <set>

#include "CardTestFixture.h"
#include "game/rules/InGame_BingoCardListener.h"

namespace {
class InGame_BingoCardTest : public CardTestFixture {};

// Turns queued cells into their indices and keeps the order, so that tests can compare the claim
// order directly.
std::vector<int> ListIndices(const std::vector<InGame_BingoCardNumber*>& cells) {
    std::vector<int> out;
    for (const auto* c : cells) out.push_back(c->GetListIndex());
    return out;
}
}  // namespace

TEST_F(InGame_BingoCardTest, GeneratedCardHasTheFreeCentreAndLetterColumns) {
    SetUpGame(1, 3, {0, 7});
    InGame_BingoCard& c = card();
    // GetCellAt takes the letter, then the row, so (2, 2) is 2 * 5 + 2 = 12. Comparing the
    // addresses below proves that both accessors reach the same cell.
    const InGame_BingoCardNumber& centre = c.GetCellAt(2, 2);
    EXPECT_EQ(&centre, &c.GetCell(12));
    EXPECT_TRUE(centre.CheckMarked());
    EXPECT_TRUE(centre.IsStarShown());
    EXPECT_EQ(centre.GetNumber(), -1);
    // Other cells have their number plus one here; from -1 that would be 0, so the centre's 100 is
    // set apart from the rule.
    EXPECT_EQ(centre.GetOriginalNumber(), 100);
    EXPECT_EQ(centre.GetNumberText(), "");
    EXPECT_EQ(centre.GetMarkedNumberText(), "");
    EXPECT_FALSE(centre.IsPressEnabled());

    const InGame_BingoCardNumber& b0 = c.GetCellAt(0, 0);
    EXPECT_EQ(b0.GetNumberText(), std::to_string(b0.GetNumber() + 1));
    EXPECT_EQ(b0.GetOriginalNumber(), b0.GetNumber() + 1);
    EXPECT_EQ(b0.GetBackgroundResource(), "Ui/BingoNumbersCard/list_bg_B");
    EXPECT_EQ(c.GetCellAt(4, 3).GetBackgroundResource(), "Ui/BingoNumbersCard/list_bg_O");
    EXPECT_TRUE(c.GetCell(0).IsLuck());
    EXPECT_TRUE(c.GetCell(7).IsLuck());
    EXPECT_FALSE(c.GetCell(1).IsLuck());
    // The free centre is already marked but does not count as a mark.
    EXPECT_EQ(c.GetMarkingCount(), 0);
    EXPECT_TRUE(c.IsBingoButtonShown());
    EXPECT_FALSE(c.IsReadyBingoShown());
    // Generation leaves the cells hidden; they appear only through the timed reveal.
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(c.GetCell(i).IsVisible());
    // One draw for each numbered cell, none for the centre.
    EXPECT_EQ(TQ_Util::DrawCount(Game_Enum::eRandomType::CREAT_CARD_NUMBER_FOR_LETTER), 24u);
}

TEST_F(InGame_BingoCardTest, RevealShowsRowByRowEveryFiftyMilliseconds) {
    struct Listener : InGame_BingoCardListener {
        std::vector<int> shown;
        void OnCellShown(const InGame_BingoCardNumber& cell) override {
            shown.push_back(cell.GetListIndex());
        }
    } listener;
    card().SetListener(&listener);
    info.ShowCardNumbers();
    // Indices five apart are the same row in neighbouring letters. The first row shows at once,
    // before any time has passed.
    EXPECT_EQ(listener.shown, (std::vector<int>{0, 5, 10, 15, 20}));
    // One millisecond short of the step, so the second row must still be hidden; the next call
    // completes the 50 ms.
    host.Advance(0.049f);
    EXPECT_EQ(listener.shown.size(), 5u);
    host.Advance(0.001f);
    EXPECT_EQ(listener.shown.size(), 10u);
    // Three rows are left at 50 ms each, so the whole reveal takes 0.2 s.
    host.Advance(0.15f);
    EXPECT_EQ(listener.shown.size(), 25u);
    EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), "play:start_card_open"), 25);
    for (int i = 0; i < 25; ++i) EXPECT_TRUE(card().GetCell(i).IsVisible());
    // The card keeps a pointer to a local object and outlives it, so the pointer is cleared before
    // the test ends.
    card().SetListener(nullptr);
}

TEST_F(InGame_BingoCardTest, EveryLineIdentifierIsOneLine) {
    // Marking exactly the cells of one line (the centre is marked from the start) completes that
    // line alone; the call claims it and queues its cells in claim order.
    for (int id = 0; id < InGame_BingoCard::LINE_COUNT; ++id) {
        // A new game for each line, as the marks and claims of the line before would change the
        // counts.
        SetUpGame(1, 5);
        MarkLine(id);
        // With false the lines are only counted; with true they are also claimed and their cells
        // queued.
        EXPECT_EQ(card().CheckBingoCount(false), 1) << "line " << id;
        EXPECT_TRUE(card().bingoLinkedList.empty()) << "counting claims nothing";
        EXPECT_EQ(card().CheckBingoCount(true), 1) << "line " << id;
        EXPECT_EQ(card().bingoLinkedList, std::vector<int>{id});
        const auto& cells = InGame_BingoCard::LineCells(id);
        EXPECT_EQ(ListIndices(card().tempBingoCardNumbersList), std::vector<int>(cells.begin(), cells.end()));
        EXPECT_EQ(card().CheckBingoCount(false), 0) << "a claimed line is not counted again";
    }
    const std::vector<std::pair<int, std::array<int, 5>>> grid{
        {0, {0, 1, 2, 3, 4}},     {4, {20, 21, 22, 23, 24}}, {5, {0, 5, 10, 15, 20}},
        {9, {4, 9, 14, 19, 24}},  {10, {0, 6, 12, 18, 24}},  {11, {4, 8, 12, 16, 20}},
        {12, {0, 20, 12, 4, 24}},
    };
    for (const auto& [id, cells] : grid) EXPECT_EQ(InGame_BingoCard::LineCells(id), cells) << id;
}

TEST_F(InGame_BingoCardTest, FourCornersAloneAreTheCornerLine) {
    // The line has five cells, but the fifth is the centre, which is marked already.
    MarkCells({0, 4, 20, 24});
    EXPECT_EQ(card().CheckBingoCount(false), 1);
    card().CheckBingo();
    EXPECT_EQ(card().bingoLinkedList, std::vector<int>{12});
    EXPECT_EQ(ListIndices(card().tempBingoCardNumbersList), (std::vector<int>{0, 20, 12, 4, 24}));
}

TEST_F(InGame_BingoCardTest, RowAndColumnCompletedTogetherAreTwoLinesInOneCall) {
    // All of column B and row 0 except the corner they share, so neither line is complete yet.
    MarkCells({1, 2, 3, 4, 5, 10, 15, 20});
    EXPECT_EQ(card().CheckBingoCount(false), 0);
    MarkCells({0});  // the shared corner completes column B and row 0 at once
    EXPECT_EQ(card().CheckBingoCount(false), 2);
    card().CheckBingo();
    // Lines are claimed in ascending order of their identifiers, here the column before the row.
    EXPECT_EQ(card().bingoLinkedList, (std::vector<int>{0, 5}));
    // Two lines of five share cell 0, so 5 + 5 - 1 = 9 cells wait.
    EXPECT_EQ(card().tempBingoCardNumbersList.size(), 9u) << "the shared cell waits once";
    EXPECT_EQ(data().totalBingoCount, 2);
    EXPECT_TRUE(host.scoreAdds.empty()) << "points follow the animation";
    host.RunAll();
    // Both lines are paid in a single add of 2 x 1000, and the popup likewise gets the count 2
    // once.
    EXPECT_EQ(host.scoreAdds, (std::vector<std::pair<int, int>>{{2000, 0}}));
    EXPECT_EQ(host.bingoPopups, std::vector<int>{2});
    EXPECT_TRUE(host.Played("bingo_success"));
    EXPECT_TRUE(card().tempBingoCardNumbersList.empty());
    for (int i : {0, 1, 2, 3, 4, 5, 10, 15, 20}) EXPECT_TRUE(card().GetCell(i).IsBingoLookShown()) << i;
    EXPECT_FALSE(card().GetCell(6).IsBingoLookShown());
    // The bingo look takes the number off the marked cell.
    EXPECT_EQ(card().GetCell(3).GetMarkedNumberText(), "");
}

TEST_F(InGame_BingoCardTest, OneCallCoversAFullyMarkedCard) {
    for (int i = 0; i < 25; ++i) card().GetCell(i).SetMarked();
    // 5 columns, 5 rows, 2 diagonals and the corners make 13.
    EXPECT_EQ(card().CheckBingoCount(false), 13);
    EXPECT_FALSE(card().CheckCoverAll()) << "marked is not covered until the lines are claimed";
    card().CheckBingo();
    EXPECT_EQ(card().bingoLinkedList.size(), 13u);
    EXPECT_TRUE(card().CheckCoverAll());
    EXPECT_EQ(data().totalBingoCount, 13);
    EXPECT_EQ(data().totalCoverAllCount, 1);
    EXPECT_FALSE(card().IsBingoButtonShown());
    // The lines overlap heavily, yet each cell waits only once, which keeps the animation at 25
    // steps.
    EXPECT_EQ(card().tempBingoCardNumbersList.size(), 25u);

    // 25 cells 0.1 s apart: the first at once, the last at 2.4 s, the end of the call at 2.5 s.
    const InGame_BingoCardNumber* last = card().tempBingoCardNumbersList.back();
    EXPECT_TRUE(card().tempBingoCardNumbersList.front()->IsBingoLookShown());
    // The three advances stop at 2.35, 2.45 and 2.55 s, just before the last cell, between it and
    // the end of the call, and just after the end.
    host.Advance(2.35f);
    EXPECT_FALSE(last->IsBingoLookShown());
    host.Advance(0.1f);
    EXPECT_TRUE(last->IsBingoLookShown());
    EXPECT_EQ(host.gameClearCalls, 0);
    host.Advance(0.1f);
    EXPECT_EQ(host.gameClearCalls, 1) << "the only card in play is covered";
    EXPECT_TRUE(card().IsCoverallAniShown());
    // 13 lines at 1000 give 13000; the other 10000 come from covering the card.
    EXPECT_EQ(host.scoreAdds, (std::vector<std::pair<int, int>>{{23000, 0}}));
    EXPECT_TRUE(host.bingoPopups.empty()) << "a covering call shows the cover-all, not the count";
    // Gives the position of the first matching sound, so comparing two results compares the order
    // in which the sounds were requested.
    const auto at = [&](const std::string& s) {
        return std::find(host.sounds.begin(), host.sounds.end(), s);
    };
    EXPECT_LT(at("play:bingo_success"), at("stop:bingo_success"));
    EXPECT_LT(at("stop:bingo_success"), at("play:coverall"));

    info.SetActiveAllCardBingoButton(true);
    EXPECT_FALSE(card().IsBingoButtonShown()) << "a covered card keeps its button hidden";
}

TEST_F(InGame_BingoCardTest, CallingAgainOnAClaimedLineIsAWrongBingo) {
    MarkLine(7);
    card().CheckBingo();
    host.RunAll();
    // Drops the 1000 of the valid call so that only the penalty is left to compare. The popups are
    // not cleared and therefore show both calls: 1 line, then 0 for the wrong one.
    host.scoreAdds.clear();
    card().CheckBingo();
    EXPECT_EQ(data().totalPenaltyScore, -30);
    EXPECT_EQ(data().totalBingoCount, 1);
    EXPECT_EQ(host.scoreAdds, (std::vector<std::pair<int, int>>{{-30, 0}}));
    EXPECT_EQ(host.bingoPopups, (std::vector<int>{1, 0}));
    EXPECT_EQ(host.haptics, std::vector<std::string>{"WrongBingo"});
    EXPECT_TRUE(host.Played("bingo_fail"));
    EXPECT_EQ(host.shakes, 1);
}

TEST_F(InGame_BingoCardTest, ASecondPressDuringTheAnimationIsWrongAndTheFirstStillPays) {
    MarkLine(0);
    card().OnClick_Bingo();
    // Five cells 0.1 s apart keep the call running for 0.5 s, so the second press falls in the
    // middle. The line was claimed at the first press, which leaves nothing for the second to
    // find.
    host.Advance(0.15f);
    card().OnClick_Bingo();
    EXPECT_EQ(data().totalPenaltyScore, -30);
    host.RunAll();
    // The penalty is booked at once, while the 1000 waits for the animation to end, so it comes
    // second although its press came first.
    EXPECT_EQ(host.scoreAdds, (std::vector<std::pair<int, int>>{{-30, 0}, {1000, 0}}));
    EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), "play:click"), 2);
}

TEST_F(InGame_BingoCardTest, BingoButtonWorksOnlyInPlay) {
    MarkLine(3);
    for (auto s : {TQ::eInGameStatus::ShowNumbers, TQ::eInGameStatus::AllGeneratedBingoBall_Wait,
                   TQ::eInGameStatus::GameOver}) {
        host.status = s;
        card().OnClick_Bingo();
    }
    EXPECT_TRUE(card().bingoLinkedList.empty());
    // Not even the click sounds, so the state is checked before anything else in the handler.
    EXPECT_TRUE(host.sounds.empty());
    host.status = TQ::eInGameStatus::Play;
    card().OnClick_Bingo();
    EXPECT_EQ(card().bingoLinkedList, std::vector<int>{3});
}

TEST_F(InGame_BingoCardTest, SettingUpAgainDropsTheLastGamesAnimation) {
    MarkLine(1);
    card().CheckBingo();
    // Stops while the animation still has steps waiting. If they survived the new setup, RunAll
    // would pay the old line's 1000 into the new game.
    host.Advance(0.05f);
    SetUpGame(1, 12);
    host.RunAll();
    EXPECT_TRUE(host.scoreAdds.empty());
    EXPECT_EQ(host.Pending(), 0u);
    EXPECT_TRUE(card().bingoLinkedList.empty());
}

TEST_F(InGame_BingoCardTest, ReadyIndicatorFollowsCompleteUnclaimedLines) {
    card().CheckReadyBingoButtonImageObj();
    EXPECT_FALSE(card().IsReadyBingoShown());
    // The plain button image and the ready indicator replace each other; here no line is complete,
    // so the plain one shows.
    EXPECT_TRUE(card().IsBingoButtonImageShown());
    MarkLine(10);
    card().CheckReadyBingoButtonImageObj();
    EXPECT_TRUE(card().IsReadyBingoShown());
    EXPECT_FALSE(card().IsBingoButtonImageShown());
    card().CheckBingo();
    // The call itself puts the indicator out. The check after it keeps it out, because a claimed
    // line no longer counts although its cells stay marked.
    EXPECT_FALSE(card().IsReadyBingoShown());
    card().CheckReadyBingoButtonImageObj();
    EXPECT_FALSE(card().IsReadyBingoShown());
}

TEST_F(InGame_BingoCardTest, LetterPoolGuard) {
    int left = 0;
    // Each letter has its own pool, and generating the card already used part of B's. The guard
    // has to be asked before each draw, since drawing from an empty pool throws.
    while (card().CanGenerateNumberForLetter(Game_Enum::eBingoLetter::B)) {
        card().GenerateUniqueNumberForLetter(0);
        ++left;
    }
    EXPECT_EQ(left, 10) << "the card took five of the fifteen";
    EXPECT_FALSE(card().CanGenerateNumberForLetter(Game_Enum::eBingoLetter::B));
    EXPECT_TRUE(card().CanGenerateNumberForLetter(Game_Enum::eBingoLetter::I));
    // A plain try block is used because the message is checked too. FAIL leaves the test if
    // nothing was thrown.
    try {
        card().GenerateUniqueNumberForLetter(0);
        FAIL() << "no error from an empty pool";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "All numbers for letter B were already generated");
    }
}

TEST_F(InGame_BingoCardTest, LuckRevealRunsOnTheNextFrameOnLuckCellsOfCardsInPlay) {
    SetUpGame(1, 4, {3, 17});
    info.ShowLuck();
    EXPECT_FALSE(card().GetCell(3).IsLuckMarkShown());
    // Advancing by zero runs the work queued for the next frame without letting time pass.
    host.Advance(0.0f);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(card().GetCell(i).IsLuckMarkShown(), i == 3 || i == 17) << i;
    // Card 1 has the same luck list, so only the card count can keep its mark hidden.
    EXPECT_FALSE(card(1).GetCell(3).IsLuckMarkShown()) << "card 1 is not in play";
}

TEST_F(InGame_BingoCardTest, ViewsHearMarksWrongTouchesAndBingoLooks) {
    struct Listener : InGame_BingoCardListener {
        std::vector<std::string> events;
        void OnCellMarked(const InGame_BingoCardNumber& c) override { Add("mark", c); }
        void OnCellBingo(const InGame_BingoCardNumber& c) override { Add("bingo", c); }
        void OnCellWrongTouch(const InGame_BingoCardNumber& c) override { Add("wrong", c); }
        void OnCoverallAni(const InGame_BingoCard&) override { events.push_back("coverall"); }
        void Add(const char* what, const InGame_BingoCardNumber& c) {
            events.push_back(std::string(what) + std::to_string(c.GetListIndex()));
        }
    } listener;
    card().SetListener(&listener);
    // A wrong touch leaves the cell open, so the same cell can be marked below and appears in the
    // events twice before its bingo look.
    card().GetCell(1).OnClick_Btn();  // not drawn
    Draw(card().GetCell(0).GetNumber());
    card().GetCell(0).OnClick_Btn();
    // Marks set directly reach the listener just as the pressed one does, so mark1 to mark4 follow
    // mark0.
    MarkCells({1, 2, 3, 4});
    card().CheckBingo();
    host.RunAll();
    card().SetListener(nullptr);
    // The bingo events come from the animation, in claim order and after all the marks. No
    // coverall event appears, since one line does not cover the card.
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"wrong1", "mark0", "mark1", "mark2", "mark3", "mark4", "bingo0",
                                        "bingo1", "bingo2", "bingo3", "bingo4"}));
}
