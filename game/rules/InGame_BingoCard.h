#pragma once
// One 5 x 5 card: generation from the seeded streams, marking, line detection and bingo calls.
// Cells are held in list order (list index = letter index x 5 + row index, centre 12).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/rules/Game_Enum.h"
#include "game/rules/InGame_BingoCardNumber.h"

class InGame_BingoCardInfo;
class InGame_BingoCardHost;
class InGame_BingoCardListener;
class TQ_DataManager;

class InGame_BingoCard {
public:
    using eBingoLetter = Game_Enum::eBingoLetter;

    static constexpr int32_t RowsCount = 5;
    static constexpr int32_t ColumnsCount = 5;
    static constexpr int32_t UnmarkedNumber = -1;
    static constexpr int32_t CELL_COUNT = RowsCount * ColumnsCount;
    static constexpr int32_t CENTRE_INDEX = 12;
    static constexpr int32_t LINE_COUNT = 13;
    // Where a two-card game parks the card that is not in view.
    static constexpr float OUT_OF_VIEW_X = 100000.0f;

    // List indices of the cells of line `identifier`, in the order a claim queues them for the
    // bingo animation: columns 0-4, rows 5-9, diagonals 10 and 11, the four corners 12.
    static const std::array<int32_t, 5>& LineCells(int32_t identifier);

    InGame_BingoCard();
    InGame_BingoCard(const InGame_BingoCard&) = delete;
    InGame_BingoCard& operator=(const InGame_BingoCard&) = delete;

    // Set-up for a game: activates (or deactivates and stops), resets every cell with its luck
    // flag, clears the claims and numbers the cells from the CREAT_CARD_NUMBER_FOR_LETTER stream.
    void Init(InGame_BingoCardInfo& cardInfo, bool isActive, const std::vector<int32_t>& luckIndexList);
    void InitBingoNumbersGenerator();
    void SetRandomCardNumber();
    int32_t GenerateUniqueNumberForLetter(int32_t letterIndex);
    bool CanGenerateNumberForLetter(eBingoLetter letter) const;

    // Reveal row by row, 0.05 s apart; the luck reveal on the next frame.
    void ShowCardNumbers();
    void ShowLuck();

    // A normal mark attempt on one of this card's cells.
    void CheckBingoCardNumber(InGame_BingoCardNumber& cell);
    // Complete lines not yet claimed; with isBingoCheck they are claimed and queued.
    int32_t CheckBingoCount(bool isBingoCheck);
    void OnClick_Bingo();
    void CheckBingo();
    bool CheckCoverAll() const { return static_cast<int32_t>(bingoLinkedList.size()) == LINE_COUNT; }
    int32_t GetMarkingCount() const;
    void CheckAllMarked();
    // Marks the first cell holding `number` (again, if marked): (found, luck) as 0/1 each.
    std::pair<int32_t, int32_t> CheckGoldenBall(int32_t number);
    void CheckReadyBingoButtonImageObj();
    void SetActiveBtnBingo(bool active);
    void PlayCoverallAni();

    // Claimed line identifiers in claim order, and the cells waiting for their bingo look.
    std::vector<int32_t> bingoLinkedList;
    std::vector<InGame_BingoCardNumber*> tempBingoCardNumbersList;

    InGame_BingoCardNumber& GetCell(int32_t listIndex);
    const InGame_BingoCardNumber& GetCell(int32_t listIndex) const;
    // The grid position [letter index, row index], the cell at list index letter x 5 + row.
    InGame_BingoCardNumber& GetCellAt(int32_t letterIndex, int32_t rowIndex);
    // The cell holding `number` (0-74), or none.
    InGame_BingoCardNumber* FindCell(int32_t number);
    const InGame_BingoCardNumber* FindCell(int32_t number) const;
    bool IsCellMarked(int32_t listIndex) const { return (_markedMask >> listIndex) & 1u; }
    bool AreAllCellsMarked() const { return _markedMask == ALL_CELLS; }

    bool IsActive() const { return _isActive; }
    float GetLocalPositionX() const { return _localPositionX; }
    void SetLocalPositionX(float x);
    bool IsReadyBingoShown() const { return _readyBingoShown; }
    bool IsBingoButtonShown() const { return _bingoButtonShown; }
    bool IsBingoButtonImageShown() const { return !_readyBingoShown; }
    bool IsCoverallAniShown() const { return _coverallAniShown; }

    void SetListener(InGame_BingoCardListener* listener) { _listener = listener; }
    InGame_BingoCardListener* GetListener() const { return _listener; }
    InGame_BingoCardHost& Host() const;
    TQ_DataManager& Data() const;
    InGame_BingoCardInfo* GetCardInfo() const { return _cardInfo; }
    // Moves with every change the card or one of its cells announces (OnCardChanged,
    // OnCellChanged) to a value no other card on this thread had, so a reader of the cells can
    // tell that none changed without reading them.
    uint64_t Version() const { return _version; }

private:
    friend class InGame_BingoCardNumber;
    static constexpr uint32_t ALL_CELLS = (1u << CELL_COUNT) - 1u;

    void OnCellMarked(const InGame_BingoCardNumber& cell) { _markedMask |= 1u << cell.GetListIndex(); }
    void OnCellNumberSet(const InGame_BingoCardNumber& cell, int32_t previousNumber);
    void ShowRow(int32_t row);
    void AnimateBingoCells(size_t next, int32_t lines, bool covered);
    bool IsWaiting(int32_t originalNumber) const;
    // Work delayed by a card runs only while the card still plays the game it was queued in.
    void DelayForThisGame(float seconds, std::function<void()> work);
    void NotifyChanged() const;
    void Touch() const;

    std::array<InGame_BingoCardNumber, CELL_COUNT> _cardNumberList;
    std::array<std::vector<int32_t>, ColumnsCount> _bingoNumberListsArray;  // B, I, N, G, O pools
    std::array<int8_t, 75> _cellByNumber{};

    InGame_BingoCardInfo* _cardInfo = nullptr;
    InGame_BingoCardListener* _listener = nullptr;
    uint32_t _markedMask = 0;
    uint32_t _claimedMask = 0;
    bool _isActive = false;
    float _localPositionX = 0.0f;
    bool _readyBingoShown = false;
    bool _bingoButtonShown = false;
    bool _coverallAniShown = false;
    std::shared_ptr<uint64_t> _game = std::make_shared<uint64_t>(0);
    mutable uint64_t _version = 0;
};
