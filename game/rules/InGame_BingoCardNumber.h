#pragma once
// One cell of a bingo card: its number, its marks and what its view shows.
#include <cstdint>
#include <string>

class InGame_BingoCard;

class InGame_BingoCardNumber {
public:
    static constexpr int32_t FREE_CENTRE_ORIGINAL_NUMBER = 100;

    InGame_BingoCardNumber() = default;
    InGame_BingoCardNumber(const InGame_BingoCardNumber&) = delete;
    InGame_BingoCardNumber& operator=(const InGame_BingoCardNumber&) = delete;

    // Clears every per-game field: hidden, no number, unmarked, press enabled, no marks shown.
    void Init(InGame_BingoCard& card, bool isLuck);

    // number >= 0: the cell holds it and shows number + 1. number < 0: the texts empty and the
    // star shows; the held numbers stay (the free centre, free marks, cannon hits).
    void SetNumber(int32_t number);
    void SetOriginalNumber(int32_t number) { _originalNumber = number + 1; }

    void SetMarked();
    void SetBingo();
    void PlayWrongTouchAni();
    // The player pressed the cell: free mark, normal mark or nothing.
    void OnClick_Btn();

    // Reveal and luck presentation.
    void Show();
    void ShowLuck();

    bool CheckMarked() const { return _marked; }
    bool CheckBingo() const { return _isBingo; }

    int32_t GetNumber() const { return _number; }
    int32_t GetOriginalNumber() const { return _originalNumber; }
    bool IsLuck() const { return _isLuck; }
    int32_t GetListIndex() const { return _listIndex; }
    InGame_BingoCard* GetCard() const { return _card; }

    // What the view shows.
    bool IsVisible() const { return _visible; }
    bool IsStarShown() const { return _starShown; }
    bool IsMarkedMarkShown() const { return _marked && !_isBingo; }
    bool IsBingoLookShown() const { return _isBingo; }
    bool IsPressEnabled() const { return _pressEnabled; }
    // The luck reveal has run on this cell; its view shows the back luck mark from the end of the
    // reveal's scale phase for the rest of the game.
    bool IsLuckMarkShown() const { return _luckRevealed; }
    std::string GetNumberText() const;        // the plain text, hidden once marked
    std::string GetMarkedNumberText() const;  // the text on the marked mark, cleared by the bingo look
    // "Ui/BingoNumbersCard/list_bg_" and the letter of the last number set; empty before any.
    std::string GetBackgroundResource() const;

private:
    friend class InGame_BingoCard;
    void Attach(InGame_BingoCard& card, int32_t listIndex);
    void NotifyChanged() const;

    InGame_BingoCard* _card = nullptr;
    int32_t _listIndex = 0;
    int32_t _number = -1;
    int32_t _originalNumber = 0;
    bool _marked = false;
    bool _isBingo = false;
    bool _isLuck = false;

    int32_t _shownNumber = 0;  // 0: both texts empty
    int32_t _backgroundLetter = -1;
    bool _visible = false;
    bool _starShown = false;
    bool _plainTextShown = true;
    bool _markedTextCleared = false;
    bool _pressEnabled = true;
    bool _luckRevealed = false;
};
