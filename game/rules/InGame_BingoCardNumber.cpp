/*
 * Holds the state of one card cell and reports its changes outward. A press enters through
 * OnClick_Btn, which either spends a free mark here or hands the cell to the card's number check.
 * The state changers write their fields first and call the card and its listener afterwards, so
 * whoever is called back reads the new state. Init clears the marks and the bingo look for the
 * next game.
 */
#include "game/rules/InGame_BingoCardNumber.h"

#include "game/rules/Game_Enum.h"
#include "game/rules/InGame_BingoCard.h"
#include "game/rules/InGame_BingoCardHost.h"
#include "game/rules/InGame_BingoCardListener.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Score.h"

void InGame_BingoCardNumber::Attach(InGame_BingoCard& card, int32_t listIndex) {
    _card = &card;
    _listIndex = listIndex;
}

// The list index is left alone: it comes from Attach and carries over from game to game.
void InGame_BingoCardNumber::Init(InGame_BingoCard& card, bool isLuck) {
    _card = &card;
    _isLuck = isLuck;
    _number = -1;
    _originalNumber = 0;
    _marked = false;
    _isBingo = false;
    _shownNumber = 0;
    _backgroundLetter = -1;
    _visible = false;
    _starShown = false;
    _plainTextShown = true;
    _markedTextCleared = false;
    _pressEnabled = true;
    _luckRevealed = false;
    NotifyChanged();
}

void InGame_BingoCardNumber::SetNumber(int32_t number) {
    if (number >= 0) {
        // The cell already holds the new number when the card is told, so the old one has to be
        // passed along or it would be lost.
        const int32_t previous = _number;
        _number = number;
        _originalNumber = number + 1;
        _shownNumber = number + 1;
        _starShown = false;
        _backgroundLetter = static_cast<int32_t>(TQ_DataManager::GetBingoLetterFromNumber(number));
        if (_card != nullptr) _card->OnCellNumberSet(*this, previous);
    } else {
        // Zero empties both texts, as both getters need a shown number above 0. The background
        // letter keeps its last value.
        _shownNumber = 0;
        _starShown = true;
    }
    NotifyChanged();
}

void InGame_BingoCardNumber::SetMarked() {
    _marked = true;
    _plainTextShown = false;
    _pressEnabled = false;
    if (_card != nullptr) {
        _card->OnCellMarked(*this);
        if (auto* listener = _card->GetListener()) listener->OnCellMarked(*this);
    }
    NotifyChanged();
}

void InGame_BingoCardNumber::SetBingo() {
    // A cell that is set twice, for example by two lines crossing in it, plays its sound and
    // animation once.
    if (_isBingo) return;
    _isBingo = true;
    _markedTextCleared = true;
    if (_card != nullptr) {
        _card->Host().PlaySound("bingo_ball");
        if (auto* listener = _card->GetListener()) listener->OnCellBingo(*this);
    }
    NotifyChanged();
}

void InGame_BingoCardNumber::PlayWrongTouchAni() {
    if (_card == nullptr) return;
    if (auto* listener = _card->GetListener()) listener->OnCellWrongTouch(*this);
}

void InGame_BingoCardNumber::OnClick_Btn() {
    // A cell of a card out of play has no live view to press.
    if (_card == nullptr || !_card->IsActive()) return;
    if (_marked) return;
    InGame_BingoCardHost& host = _card->Host();
    if (host.IsCannonAiming()) return;
    if (host.GetFreeMarkingCount() > 0) {
        // A free mark needs no drawn number and ignores the controller's state.
        SetNumber(-1);
        SetMarked();
        host.UseFreeMarking();
        const int32_t points = TQ_Score::FreeMarkPoints(_isLuck);
        // A luck cell's points reach the play score in full below; the luck total takes just their
        // surplus part.
        if (_isLuck) _card->Data().AddTotalLuckScore(TQ_Score::LuckSurplus(points));
        host.AddPlayScore(points, 0);
        host.PlaySound(_isLuck ? "luck" : "bingo_ball");
        _card->CheckAllMarked();
        return;
    }
    _card->CheckBingoCardNumber(*this);
}

void InGame_BingoCardNumber::Show() {
    _visible = true;
    if (_card == nullptr) return;
    _card->Host().PlaySound("start_card_open");
    if (auto* listener = _card->GetListener()) listener->OnCellShown(*this);
    NotifyChanged();
}

void InGame_BingoCardNumber::ShowLuck() {
    _luckRevealed = true;
    if (_card == nullptr) return;
    if (auto* listener = _card->GetListener()) listener->OnCellLuckReveal(*this);
    NotifyChanged();
}

std::string InGame_BingoCardNumber::GetNumberText() const {
    return _plainTextShown && _shownNumber > 0 ? std::to_string(_shownNumber) : std::string();
}

std::string InGame_BingoCardNumber::GetMarkedNumberText() const {
    return !_markedTextCleared && _shownNumber > 0 ? std::to_string(_shownNumber) : std::string();
}

std::string InGame_BingoCardNumber::GetBackgroundResource() const {
    // Before any number is set the letter is -1, which names no bingo letter and must not reach
    // the cast.
    if (_backgroundLetter < 0) return {};
    return "Ui/BingoNumbersCard/list_bg_" +
           Game_Enum::ToName(static_cast<Game_Enum::eBingoLetter>(_backgroundLetter));
}

void InGame_BingoCardNumber::NotifyChanged() const {
    if (_card == nullptr) return;
    // The card is touched even when no listener is attached.
    _card->Touch();
    if (auto* listener = _card->GetListener()) listener->OnCellChanged(*this);
}
