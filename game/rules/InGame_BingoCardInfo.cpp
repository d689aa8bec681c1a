/*
 * Treats the cards of a game as one set: it sets them up, asks them questions as a group and adds
 * up their answers. Init stores the host and the data manager that the cards reach through this
 * object, and the other methods mostly loop over the first ActiveCount() cards, a number derived
 * from playCardType. The two number lists are built in one shared buffer, so a caller has to
 * finish with one list before requesting the next.
 */
#include "game/rules/InGame_BingoCardInfo.h"

#include <algorithm>
#include <stdexcept>

#include "game/rules/Game_Constant.h"
#include "game/rules/InGame_BingoCardHost.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"

// Draws the count first, then indices until enough different ones are found. The centre and
// repeats are thrown away, but their draws still advance the stream, so the number of draws
// varies. The count must stay at or below the number of cells other than the centre, or the loop
// would not end.
void InGame_BingoCardInfo::SetLuck(std::vector<int32_t>& luckIndexList) {
    luckIndexList.clear();
    // The upper bound is exclusive, hence the + 1 that lets MAX_LUCK_COUNT itself come up.
    const int32_t count =
        TQ_Util::RandomRange(MIN_LUCK_COUNT, MAX_LUCK_COUNT + 1, Game_Enum::eRandomType::LUCK_COUNT);
    while (static_cast<int32_t>(luckIndexList.size()) < count) {
        const int32_t index =
            TQ_Util::RandomRange(0, Game_Constant::MAX_CARD_NUMBER_COUNT, Game_Enum::eRandomType::LUCK_INDEX);
        if (index == InGame_BingoCard::CENTRE_INDEX) continue;
        if (std::find(luckIndexList.begin(), luckIndexList.end(), index) != luckIndexList.end()) continue;
        luckIndexList.push_back(index);
    }
}

// The host and data pointers are set before the loop because IsActiveCard already reads Data().
// Cards outside the chosen game type are initialised too, as inactive, which also drops their
// delayed work. All cards get the same luck positions.
void InGame_BingoCardInfo::Init(InGame_BingoCardHost& host, const std::vector<int32_t>& luckIndexList) {
    _host = &host;
    _data = &TQ_DataManager::Instance();
    for (int32_t i = 0; i < CARD_COUNT; ++i)
        bingoCards[static_cast<size_t>(i)].Init(*this, IsActiveCard(i), luckIndexList);
}

InGame_BingoCardHost& InGame_BingoCardInfo::Host() const {
    if (_host == nullptr) throw std::logic_error("InGame_BingoCardInfo: the cards were never set up (Init)");
    return *_host;
}

TQ_DataManager& InGame_BingoCardInfo::Data() const {
    if (_data == nullptr) throw std::logic_error("InGame_BingoCardInfo: the cards were never set up (Init)");
    return *_data;
}

// The clamp keeps the loops inside bingoCards whatever value playCardType holds.
int32_t InGame_BingoCardInfo::ActiveCount() const {
    return std::clamp(static_cast<int32_t>(Data().playCardType), 0, CARD_COUNT);
}

bool InGame_BingoCardInfo::IsActiveCard(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(Data().playCardType) && index < CARD_COUNT;
}

void InGame_BingoCardInfo::ShowCardNumbers() {
    for (int32_t i = 0; i < ActiveCount(); ++i) bingoCards[static_cast<size_t>(i)].ShowCardNumbers();
}

void InGame_BingoCardInfo::ShowLuck() {
    for (int32_t i = 0; i < ActiveCount(); ++i) bingoCards[static_cast<size_t>(i)].ShowLuck();
}

// Numbers within the flag array are checked in one step; others, such as the centre's -1, fall
// back to a search of the list. The first occurrence sets the position, so the order stays card by
// card and cell by cell.
void InGame_BingoCardInfo::AppendDistinct(int32_t number) {
    if (number >= 0 && number < static_cast<int32_t>(_seen.size())) {
        if (_seen[static_cast<size_t>(number)]) return;
        _seen[static_cast<size_t>(number)] = true;
    } else if (std::find(_numberList.begin(), _numberList.end(), number) != _numberList.end()) {
        return;
    }
    _numberList.push_back(number);
}

// The flags and the list must be reset together, or numbers from the last call would be missing. A
// number unmarked on two cards appears once. The returned reference is overwritten by the next
// call of this method or of GetCardNumberListExceptBingoBall.
const std::vector<int32_t>& InGame_BingoCardInfo::GetMarkableNumberList() {
    _numberList.clear();
    _seen.fill(false);
    for (int32_t c = 0; c < ActiveCount(); ++c) {
        const InGame_BingoCard& card = bingoCards[static_cast<size_t>(c)];
        for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT; ++i) {
            const InGame_BingoCardNumber& cell = card.GetCell(i);
            if (!cell.CheckMarked()) AppendDistinct(cell.GetNumber());
        }
    }
    return _numberList;
}

// Goes by the balls generated so far and ignores marks, so a number whose ball has been generated
// is left out even while its cell is still unmarked.
const std::vector<int32_t>& InGame_BingoCardInfo::GetCardNumberListExceptBingoBall() {
    _numberList.clear();
    _seen.fill(false);
    const TQ_DataManager& data = Data();
    for (int32_t c = 0; c < ActiveCount(); ++c) {
        const InGame_BingoCard& card = bingoCards[static_cast<size_t>(c)];
        for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT; ++i) {
            const int32_t number = card.GetCell(i).GetNumber();
            if (!data.CheckGeneratedBingoNumber(number)) AppendDistinct(number);
        }
    }
    return _numberList;
}

bool InGame_BingoCardInfo::CheckExistCardNumber(int32_t number) const {
    for (int32_t c = 0; c < ActiveCount(); ++c)
        if (bingoCards[static_cast<size_t>(c)].FindCell(number) != nullptr) return true;
    return false;
}

// Stops at the first unmarked cell whose number is in the list; an empty list gives false.
bool InGame_BingoCardInfo::CheckRemainGoldenBallNumber(const std::vector<int32_t>& numbers) const {
    for (int32_t c = 0; c < ActiveCount(); ++c) {
        const InGame_BingoCard& card = bingoCards[static_cast<size_t>(c)];
        for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT; ++i) {
            const InGame_BingoCardNumber& cell = card.GetCell(i);
            if (!cell.CheckMarked() &&
                std::find(numbers.begin(), numbers.end(), cell.GetNumber()) != numbers.end())
                return true;
        }
    }
    return false;
}

// With no active card the loop has nothing to refute and the result is true.
bool InGame_BingoCardInfo::CheckAllMarkedCardNumber() const {
    for (int32_t c = 0; c < ActiveCount(); ++c)
        if (!bingoCards[static_cast<size_t>(c)].AreAllCellsMarked()) return false;
    return true;
}

// Every active card is tried, as the same number can be on more than one. If two cards hold it and
// one of those cells is a luck cell, the result is (2, 1).
std::pair<int32_t, int32_t> InGame_BingoCardInfo::CheckGoldenBallCardNumber(int32_t number) {
    std::pair<int32_t, int32_t> sum{0, 0};
    for (int32_t c = 0; c < ActiveCount(); ++c) {
        const auto [found, luck] = bingoCards[static_cast<size_t>(c)].CheckGoldenBall(number);
        sum.first += found;
        sum.second += luck;
    }
    return sum;
}

int32_t InGame_BingoCardInfo::GetAllCardMarkingCount() const {
    int32_t count = 0;
    for (int32_t c = 0; c < ActiveCount(); ++c) count += bingoCards[static_cast<size_t>(c)].GetMarkingCount();
    return count;
}

void InGame_BingoCardInfo::CheckAllCardBingoButtonImageObj() {
    for (int32_t c = 0; c < ActiveCount(); ++c)
        bingoCards[static_cast<size_t>(c)].CheckReadyBingoButtonImageObj();
}

void InGame_BingoCardInfo::SetActiveAllCardBingoButton(bool active) {
    for (int32_t c = 0; c < ActiveCount(); ++c) {
        InGame_BingoCard& card = bingoCards[static_cast<size_t>(c)];
        // A covered card keeps its button hidden for the rest of the game.
        card.SetActiveBtnBingo(active && !card.CheckCoverAll());
    }
}

// CheckBingo raises the cover-all total before its animation leads here. In a two-card game the
// first cover-all gives 1 against 2 and play goes on; the game is cleared when the totals match.
void InGame_BingoCardInfo::CheckAllCardCoverAll() {
    if (Data().totalCoverAllCount == static_cast<int32_t>(Data().playCardType)) Host().SetGameClear();
}
