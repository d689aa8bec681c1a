/*
 * Runs one card from numbering to cover-all. Init refills the number pools, deals the cells from
 * them and clears the marks and claims of the last game. Marks collect as bits in _markedMask, and
 * CheckBingoCount compares these with a precomputed mask per line to find complete lines. A bingo
 * call claims those lines at once, then a timed chain gives the cells their new look and pays the
 * points at its end. The host and the game data are reached through the card info, so Init must
 * come before any play.
 */
#include "game/rules/InGame_BingoCard.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/rules/Game_Constant.h"
#include "game/rules/InGame_BingoCardHost.h"
#include "game/rules/InGame_BingoCardInfo.h"
#include "game/rules/InGame_BingoCardListener.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Score.h"
#include "game/rules/TQ_Util.h"

namespace {

using Line = std::array<int32_t, 5>;

// The position of a line here is its identifier: it is the bit used in _claimedMask and the value
// stored in bingoLinkedList. Indices run down the columns, so neighbours in a row are 5 apart. The
// corner line also lists the centre, which keeps every line at five cells.
constexpr std::array<Line, InGame_BingoCard::LINE_COUNT> LINES{{
    {0, 1, 2, 3, 4},       // column B
    {5, 6, 7, 8, 9},       // column I
    {10, 11, 12, 13, 14},  // column N
    {15, 16, 17, 18, 19},  // column G
    {20, 21, 22, 23, 24},  // column O
    {0, 5, 10, 15, 20},    // row 0
    {1, 6, 11, 16, 21},    // row 1
    {2, 7, 12, 17, 22},    // row 2
    {3, 8, 13, 18, 23},    // row 3
    {4, 9, 14, 19, 24},    // row 4
    {0, 6, 12, 18, 24},    // [0,0] .. [4,4]
    {4, 8, 12, 16, 20},    // [0,4] .. [4,0]
    {0, 20, 12, 4, 24},    // corners [0,0], [4,0], the centre, [0,4], [4,4]
}};

// Sets one bit per cell index, so a whole line is tested with one AND. Column B, cells 0 to 4,
// gives binary 11111, which is 31.
constexpr uint32_t MaskOf(const Line& line) {
    uint32_t mask = 0;
    for (int32_t index : line) mask |= 1u << index;
    return mask;
}

constexpr std::array<uint32_t, InGame_BingoCard::LINE_COUNT> LINE_MASKS = [] {
    std::array<uint32_t, InGame_BingoCard::LINE_COUNT> masks{};
    for (size_t i = 0; i < LINES.size(); ++i) masks[i] = MaskOf(LINES[i]);
    return masks;
}();

constexpr float ROW_REVEAL_SECONDS = 0.05f;
constexpr float BINGO_CELL_SECONDS = 0.1f;

}  // namespace

const std::array<int32_t, 5>& InGame_BingoCard::LineCells(int32_t identifier) {
    if (identifier < 0 || identifier >= LINE_COUNT)
        throw std::out_of_range("InGame_BingoCard: no line " + std::to_string(identifier));
    return LINES[static_cast<size_t>(identifier)];
}

// The number table has to be filled with -1 here: its default content of zeros would say that cell
// 0 holds every number.
InGame_BingoCard::InGame_BingoCard() {
    for (int32_t i = 0; i < CELL_COUNT; ++i) _cardNumberList[static_cast<size_t>(i)].Attach(*this, i);
    _cellByNumber.fill(-1);
}

InGame_BingoCardHost& InGame_BingoCard::Host() const {
    if (_cardInfo == nullptr) throw std::logic_error("InGame_BingoCard: the card was never set up (Init)");
    return _cardInfo->Host();
}

TQ_DataManager& InGame_BingoCard::Data() const {
    if (_cardInfo == nullptr) throw std::logic_error("InGame_BingoCard: the card was never set up (Init)");
    return _cardInfo->Data();
}

// An inactive card returns early and keeps its old cells, marks and claims; only the game counter,
// the cover-all flag and the active flag have changed. For an active card the order matters: the
// marks are cleared before SetRandomCardNumber, which marks the free centre, and the pools are
// refilled before it draws from them.
void InGame_BingoCard::Init(InGame_BingoCardInfo& cardInfo, bool isActive,
                            const std::vector<int32_t>& luckIndexList) {
    _cardInfo = &cardInfo;
    ++*_game;  // anything still delayed from the previous game is dropped
    _coverallAniShown = false;
    _isActive = isActive;
    if (!isActive) {
        NotifyChanged();
        return;
    }
    _localPositionX = 0.0f;
    _markedMask = 0;
    // Collecting the luck indices in a mask drops duplicates and lets each cell read its own flag
    // by shifting: with indices 3 and 7 the mask is 136, and only cells 3 and 7 see a 1.
    uint32_t luckMask = 0;
    for (int32_t index : luckIndexList)
        if (index >= 0 && index < CELL_COUNT) luckMask |= 1u << index;
    for (int32_t i = 0; i < CELL_COUNT; ++i)
        _cardNumberList[static_cast<size_t>(i)].Init(*this, (luckMask >> i) & 1u);
    bingoLinkedList.clear();
    tempBingoCardNumbersList.clear();
    _claimedMask = 0;
    // Without this refill the pools would shrink from game to game. A column of five cells uses up
    // its 15 numbers in three games, and the fourth would throw.
    InitBingoNumbersGenerator();
    SetRandomCardNumber();
    _readyBingoShown = false;
    _bingoButtonShown = true;
    NotifyChanged();
}

// Numbers are zero-based: letter 0 owns 0 to 14, letter 2 owns 30 to 44 and letter 4 owns 60 to
// 74.
void InGame_BingoCard::InitBingoNumbersGenerator() {
    for (int32_t letter = 0; letter < ColumnsCount; ++letter) {
        std::vector<int32_t>& pool = _bingoNumberListsArray[static_cast<size_t>(letter)];
        pool.clear();
        for (int32_t number = letter * 15; number <= letter * 15 + 14; ++number) pool.push_back(number);
    }
}

// Deals column by column, top to bottom, with one draw for each of the 24 cells other than the
// centre. The draws come from one random stream, so changing the loop order or adding a draw would
// give a different card for the same stream.
void InGame_BingoCard::SetRandomCardNumber() {
    _cellByNumber.fill(-1);
    for (int32_t letter = 0; letter < ColumnsCount; ++letter) {
        for (int32_t row = 0; row < RowsCount; ++row) {
            InGame_BingoCardNumber& cell = _cardNumberList[static_cast<size_t>(letter * RowsCount + row)];
            if (letter == 2 && row == 2) {
                cell.SetNumber(-1);
                cell.SetMarked();
                cell.SetOriginalNumber(InGame_BingoCardNumber::FREE_CENTRE_ORIGINAL_NUMBER - 1);
            } else {
                cell.SetNumber(GenerateUniqueNumberForLetter(letter));
            }
        }
    }
}

// Draws without replacement, which keeps numbers unique within a column. Erasing preserves the
// order of the rest, so the same sequence of draws picks the same numbers: from 0, 1, 2, 3 a draw
// of k = 1 returns 1 and leaves 0, 2, 3. Moving the last element into the gap would be quicker but
// would change the cards.
int32_t InGame_BingoCard::GenerateUniqueNumberForLetter(int32_t letterIndex) {
    if (letterIndex < 0 || letterIndex >= ColumnsCount)
        throw std::out_of_range("InGame_BingoCard: no letter " + std::to_string(letterIndex));
    std::vector<int32_t>& pool = _bingoNumberListsArray[static_cast<size_t>(letterIndex)];
    if (pool.empty())
        throw std::logic_error("All numbers for letter " +
                               Game_Enum::ToName(static_cast<eBingoLetter>(letterIndex)) +
                               " were already generated");
    const int32_t k = TQ_Util::RandomRange(0, static_cast<int32_t>(pool.size()),
                                           Game_Enum::eRandomType::CREAT_CARD_NUMBER_FOR_LETTER);
    const int32_t number = pool[static_cast<size_t>(k)];
    pool.erase(pool.begin() + k);
    return number;
}

bool InGame_BingoCard::CanGenerateNumberForLetter(eBingoLetter letter) const {
    const auto index = static_cast<int32_t>(letter);
    if (index < 0 || index >= ColumnsCount) return false;
    return !_bingoNumberListsArray[static_cast<size_t>(index)].empty();
}

// Releases the entry of the old number only if it still points to this cell. When two cells share
// a number, renumbering the one that is not listed must leave the other findable.
void InGame_BingoCard::OnCellNumberSet(const InGame_BingoCardNumber& cell, int32_t previousNumber) {
    if (previousNumber >= 0 && previousNumber < Game_Constant::MAX_BINGO_BALL_NUMBER_COUNT &&
        _cellByNumber[static_cast<size_t>(previousNumber)] == cell.GetListIndex())
        _cellByNumber[static_cast<size_t>(previousNumber)] = -1;
    const int32_t number = cell.GetNumber();
    if (number < Game_Constant::MAX_BINGO_BALL_NUMBER_COUNT) {
        int8_t& slot = _cellByNumber[static_cast<size_t>(number)];
        // The first cell in list order holds the number when two share it.
        if (slot < 0 || slot > cell.GetListIndex()) slot = static_cast<int8_t>(cell.GetListIndex());
    }
}

void InGame_BingoCard::ShowCardNumbers() {
    ShowRow(0);
}

// Shows one row and queues the next. Row 0 appears at once and row 4 after 0.2 s; the call for row
// 5 ends the chain. A new Init in between stops it, as the queued step is then dropped.
void InGame_BingoCard::ShowRow(int32_t row) {
    if (row >= RowsCount) return;
    for (int32_t letter = 0; letter < ColumnsCount; ++letter)
        _cardNumberList[static_cast<size_t>(letter * RowsCount + row)].Show();
    DelayForThisGame(ROW_REVEAL_SECONDS, [this, row] { ShowRow(row + 1); });
}

void InGame_BingoCard::ShowLuck() {
    DelayForThisGame(0.0f, [this] {
        for (InGame_BingoCardNumber& cell : _cardNumberList)
            if (cell.IsLuck()) cell.ShowLuck();
    });
}

// The mark is set before the ready check, so that a line completed by this cell is already
// counted. The speed bonus is asked for once per mark because the request itself stops the ball's
// timer and books the bonus.
void InGame_BingoCard::CheckBingoCardNumber(InGame_BingoCardNumber& cell) {
    InGame_BingoCardHost& host = Host();
    if (host.GetStatus() != TQ::eInGameStatus::Play) return;
    TQ_DataManager& data = Data();
    const int32_t number = cell.GetNumber();
    if (data.CheckGeneratedBingoNumber(number)) {
        cell.SetMarked();
        CheckReadyBingoButtonImageObj();
        const SpeedBonus speed = host.GetSpeedBonus(number);
        const int32_t points = TQ_Score::CorrectMarkPoints(speed.bonus, cell.IsLuck());
        if (cell.IsLuck()) {
            // Only the luck part of the points goes into this total; the full points go to the
            // running score below.
            data.AddTotalLuckScore(TQ_Score::LuckSurplus(points));
            host.PlaySound("luck");
        }
        host.AddPlayScore(points, speed.type);
        host.OnCorrectMark(number);
        CheckAllMarked();
    } else {
        host.PlayHaptic("WrongDaub");
        host.PlaySound("marking_error");
        cell.PlayWrongTouchAni();
        // The penalty is booked twice on purpose of the two totals: once in the penalty sum and
        // once in the running score.
        data.totalPenaltyScore += Game_Constant::SCORE_WRONG_MARKING;
        host.AddPlayScore(Game_Constant::SCORE_WRONG_MARKING, 0);
        host.PlayThemeShake();
    }
}

// Cells are compared by original number, not by their current one or by address.
bool InGame_BingoCard::IsWaiting(int32_t originalNumber) const {
    return std::any_of(tempBingoCardNumbersList.begin(), tempBingoCardNumbersList.end(),
                       [originalNumber](const InGame_BingoCardNumber* c) {
                           return c->GetOriginalNumber() == originalNumber;
                       });
}

// With isBingoCheck false this only counts and changes nothing, so it can be called after every
// mark. With true, each line found is claimed, and later calls skip it. Several lines can be
// claimed in one call.
int32_t InGame_BingoCard::CheckBingoCount(bool isBingoCheck) {
    int32_t count = 0;
    for (int32_t id = 0; id < LINE_COUNT; ++id) {
        const uint32_t lineMask = LINE_MASKS[static_cast<size_t>(id)];
        if ((_claimedMask >> id) & 1u) continue;
        if ((_markedMask & lineMask) != lineMask) continue;
        ++count;
        if (!isBingoCheck) continue;
        for (int32_t index : LINES[static_cast<size_t>(id)]) {
            InGame_BingoCardNumber& cell = _cardNumberList[static_cast<size_t>(index)];
            // Lines cross, so a cell may already be queued or have its bingo look. If column B and
            // row 0 complete together, cell 0 is queued once and the animation has 9 steps, not
            // 10.
            if (cell.CheckBingo() || IsWaiting(cell.GetOriginalNumber())) continue;
            tempBingoCardNumbersList.push_back(&cell);
        }
        bingoLinkedList.push_back(id);
        _claimedMask |= 1u << id;
    }
    return count;
}

void InGame_BingoCard::OnClick_Bingo() {
    if (!_isActive || Host().GetStatus() != TQ::eInGameStatus::Play) return;
    Host().PlaySound("click");
    CheckBingo();
}

// The ready sign goes off first, since after this call no complete line is left unclaimed. The
// bingo and cover-all totals rise immediately, while the points for the call wait for the end of
// the animation. A call that finds no new line is penalised, even if the card has lines claimed
// earlier.
void InGame_BingoCard::CheckBingo() {
    InGame_BingoCardHost& host = Host();
    TQ_DataManager& data = Data();
    _readyBingoShown = false;
    NotifyChanged();
    const int32_t lines = CheckBingoCount(true);
    if (lines == 0) {
        host.PlayHaptic("WrongBingo");
        host.PlaySound("bingo_fail");
        data.totalPenaltyScore += Game_Constant::SCORE_WRONG_BINGO;
        host.PlayThemeShake();
        host.ShowAddBingoPopup(*this, 0);
        host.AddPlayScore(Game_Constant::SCORE_WRONG_BINGO, 0);
        return;
    }
    data.totalBingoCount += lines;
    // This has to follow the claim above: the card counts as covered when all 13 lines are in
    // bingoLinkedList, and the claim mask keeps a line from entering it twice.
    const bool covered = CheckCoverAll();
    if (covered) {
        data.totalCoverAllCount += 1;
        SetActiveBtnBingo(false);
    }
    AnimateBingoCells(0, lines, covered);
}

// One cell gets its bingo look every 0.1 s. A second call during the animation shares the
// waiting list, so each step reads the list as it is then.
void InGame_BingoCard::AnimateBingoCells(size_t next, int32_t lines, bool covered) {
    // Five queued cells change at 0, 0.1, 0.2, 0.3 and 0.4 s, and the result follows at 0.5 s. If
    // the claimed line has no cell left to change, as with the corners after both diagonals, the
    // list is empty and the result comes at once.
    if (next < tempBingoCardNumbersList.size()) {
        tempBingoCardNumbersList[next]->SetBingo();
        DelayForThisGame(BINGO_CELL_SECONDS,
                         [this, next, lines, covered] { AnimateBingoCells(next + 1, lines, covered); });
        return;
    }
    InGame_BingoCardHost& host = Host();
    host.PlaySound("bingo_success");
    tempBingoCardNumbersList.clear();
    if (covered) {
        // The success sound has just been started for both cases; a cover-all replaces it with its
        // own.
        host.StopSound("bingo_success");
        host.PlaySound("coverall");
        PlayCoverallAni();
        host.OnCoverAll(*this);
        _cardInfo->CheckAllCardCoverAll();
    } else {
        host.ShowAddBingoPopup(*this, lines);
    }
    host.AddPlayScore(TQ_Score::BingoCallPoints(lines, covered), 0);
}

// The free centre has a mark bit but was not marked by the player, so it is taken off: a full card
// has 25 bits and returns 24.
int32_t InGame_BingoCard::GetMarkingCount() const {
    return std::popcount(_markedMask) - 1;
}

void InGame_BingoCard::CheckAllMarked() {
    if (_cardInfo->CheckAllMarkedCardNumber()) Host().SetItemInteractableForAllMarked();
}

// Only marks and reports. Points, the ready sign and the all-marked check are left to the caller,
// unlike in CheckBingoCardNumber.
std::pair<int32_t, int32_t> InGame_BingoCard::CheckGoldenBall(int32_t number) {
    InGame_BingoCardNumber* cell = FindCell(number);
    if (cell == nullptr) return {0, 0};
    cell->SetMarked();
    return {1, cell->IsLuck() ? 1 : 0};
}

// Passes false so that looking for a complete line does not claim it before the player calls
// bingo.
void InGame_BingoCard::CheckReadyBingoButtonImageObj() {
    _readyBingoShown = CheckBingoCount(false) > 0;
    NotifyChanged();
}

void InGame_BingoCard::SetActiveBtnBingo(bool active) {
    _bingoButtonShown = active;
    NotifyChanged();
}

void InGame_BingoCard::PlayCoverallAni() {
    _coverallAniShown = true;
    if (_listener != nullptr) _listener->OnCoverallAni(*this);
    NotifyChanged();
}

void InGame_BingoCard::SetLocalPositionX(float x) {
    _localPositionX = x;
    NotifyChanged();
}

// Reuses the range check of the const overload; the cast is allowed because the card is not const
// in this overload.
InGame_BingoCardNumber& InGame_BingoCard::GetCell(int32_t listIndex) {
    return const_cast<InGame_BingoCardNumber&>(std::as_const(*this).GetCell(listIndex));
}

const InGame_BingoCardNumber& InGame_BingoCard::GetCell(int32_t listIndex) const {
    if (listIndex < 0 || listIndex >= CELL_COUNT)
        throw std::out_of_range("InGame_BingoCard: no cell " + std::to_string(listIndex));
    return _cardNumberList[static_cast<size_t>(listIndex)];
}

// Both coordinates are checked separately because a bad pair can still give a valid list index:
// letter 0 with row 7 would silently return cell 7, which is letter 1, row 2.
InGame_BingoCardNumber& InGame_BingoCard::GetCellAt(int32_t letterIndex, int32_t rowIndex) {
    if (letterIndex < 0 || letterIndex >= ColumnsCount || rowIndex < 0 || rowIndex >= RowsCount)
        throw std::out_of_range("InGame_BingoCard: no cell at [" + std::to_string(letterIndex) + ", " +
                                std::to_string(rowIndex) + "]");
    return GetCell(letterIndex * RowsCount + rowIndex);
}

InGame_BingoCardNumber* InGame_BingoCard::FindCell(int32_t number) {
    return const_cast<InGame_BingoCardNumber*>(std::as_const(*this).FindCell(number));
}

// Looks the number up in the table instead of scanning the 25 cells. The range test comes first
// because the number is used as an array index.
const InGame_BingoCardNumber* InGame_BingoCard::FindCell(int32_t number) const {
    if (number < 0 || number >= Game_Constant::MAX_BINGO_BALL_NUMBER_COUNT) return nullptr;
    const int8_t index = _cellByNumber[static_cast<size_t>(number)];
    return index < 0 ? nullptr : &_cardNumberList[static_cast<size_t>(index)];
}

// Work queued here usually captures the card itself, so two things are checked before it runs. The
// weak pointer fails to lock once the card is destroyed, and the counter differs once Init has run
// again: work queued in game 3 finds 4 and is dropped.
void InGame_BingoCard::DelayForThisGame(float seconds, std::function<void()> work) {
    Host().Delay(seconds, [game = std::weak_ptr<uint64_t>(_game), current = *_game, work = std::move(work)] {
        const std::shared_ptr<uint64_t> alive = game.lock();
        if (alive && *alive == current) work();
    });
}

void InGame_BingoCard::Touch() const {
    // Not a thread service: a change clock, only compared with itself.
    thread_local uint64_t clock = 0;
    _version = ++clock;
}

// The version moves before the listener is told, so a listener that reads Version during the call
// already sees the new value.
void InGame_BingoCard::NotifyChanged() const {
    Touch();
    if (_listener != nullptr) _listener->OnCardChanged(*this);
}
