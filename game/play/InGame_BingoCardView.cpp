/*
 * Stands between one rules card and its widgets. Bind registers the view as the card's listener
 * and wires the buttons; after that the card's callbacks find the cell view by list index and
 * refresh or animate it, while presses go to the controller as card and cell indexes. The card is
 * looked up through the controller each time rather than stored, and OnDestroy ends the
 * registration.
 */
#include "game/play/InGame_BingoCardView.h"

#include "game/play/InGame_BingoCardNumberView.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "platform/ui/Button.h"

void InGame_BingoCardView::Bind(InGame_Ui& inGameUi, int32_t index) {
    _inGameUi = &inGameUi;
    _index = index;
    // The position at bind time becomes the zero point for the card's offsets, so Bind has to run
    // before OnCardChanged first shifts the node.
    _viewPosition = GetNode().Transform().anchoredPosition;
    InGame_BingoCard& card = inGameUi.bingoCardInfo.bingoCards[static_cast<size_t>(index)];
    card.SetListener(this);
    for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT; ++i) {
        InGame_BingoCardNumberView* view = _parts.cells[static_cast<size_t>(i)];
        if (view == nullptr || view->GetParts().button == nullptr) continue;
        // The cell index is captured by value, as the loop variable is gone by the time of a
        // press. Listeners are added, not replaced, so Bind is meant to run once per view.
        view->GetParts().button->onClick.AddListener([this, i] { _inGameUi->PressCell(_index, i); });
    }
    if (_parts.btnBingo != nullptr)
        _parts.btnBingo->onClick.AddListener([this] { _inGameUi->PressBingo(_index); });
}

void InGame_BingoCardView::OnDestroy() {
    // Another view may have registered on the card since, so only this view's own registration is
    // cleared.
    if (InGame_BingoCard* card = GetCard(); card != nullptr && card->GetListener() == this)
        card->SetListener(nullptr);
}

InGame_BingoCard* InGame_BingoCardView::GetCard() const {
    if (_inGameUi == nullptr || _index < 0) return nullptr;
    return &_inGameUi->bingoCardInfo.bingoCards[static_cast<size_t>(_index)];
}

InGame_BingoCardNumberView* InGame_BingoCardView::ViewOf(const InGame_BingoCardNumber& cell) const {
    const int32_t i = cell.GetListIndex();
    // An index outside the card gives null, just as an unset cell slot does, and the callbacks
    // then do nothing.
    if (i < 0 || i >= InGame_BingoCard::CELL_COUNT) return nullptr;
    return _parts.cells[static_cast<size_t>(i)];
}

void InGame_BingoCardView::OnCellChanged(const InGame_BingoCardNumber& cell) {
    if (auto* view = ViewOf(cell)) view->Refresh(cell);
}

void InGame_BingoCardView::OnCellShown(const InGame_BingoCardNumber& cell) {
    if (auto* view = ViewOf(cell)) view->PlayAppear();
}

void InGame_BingoCardView::OnCellMarked(const InGame_BingoCardNumber& cell) {
    if (auto* view = ViewOf(cell)) {
        // Refresh comes first, so the daub already has its number and visibility when PlayMark
        // starts to scale it.
        view->Refresh(cell);
        view->PlayMark(cell.IsLuck());
    }
}

void InGame_BingoCardView::OnCellBingo(const InGame_BingoCardNumber& cell) {
    if (auto* view = ViewOf(cell)) {
        view->Refresh(cell);
        view->PlayBingo();
    }
}

void InGame_BingoCardView::OnCellWrongTouch(const InGame_BingoCardNumber& cell) {
    if (auto* view = ViewOf(cell)) view->PlayWrongTouch();
}

void InGame_BingoCardView::OnCellLuckReveal(const InGame_BingoCardNumber& cell) {
    if (auto* view = ViewOf(cell)) view->PlayLuckReveal();
}

// An inactive card stops after the node is switched off, leaving position and buttons as they
// were. For an active one the offset is added to the bound x: a view bound at 40 with a card
// offset of 720 lands at 760.
void InGame_BingoCardView::OnCardChanged(const InGame_BingoCard& card) {
    platform::Node& node = GetNode();
    if (node.activeSelf() != card.IsActive()) node.SetActive(card.IsActive());
    if (!card.IsActive()) return;
    // The card's local position counts from where the view places a card in view.
    node.Transform().anchoredPosition.x = _viewPosition.x + card.GetLocalPositionX();
    if (_parts.btnBingo != nullptr) _parts.btnBingo->GetNode().SetActive(card.IsBingoButtonShown());
    if (_parts.readyBingo != nullptr) _parts.readyBingo->SetActive(card.IsReadyBingoShown());
    if (_parts.bingoButtonImage != nullptr)
        _parts.bingoButtonImage->SetActive(card.IsBingoButtonImageShown());
    if (_parts.coverallAni != nullptr) _parts.coverallAni->SetActive(card.IsCoverallAniShown());
}

void InGame_BingoCardView::OnCoverallAni(const InGame_BingoCard& /*card*/) {
    if (_parts.coverallAni != nullptr) {
        platform::Node& ani = *_parts.coverallAni;
        ani.SetActive(true);
        ani.Transform().localScale = {0.2f, 0.2f, 1};
        InGame_ViewKit::ScaleTo(ani, {1, 1, 1}, COVERALL_TIME)->SetEase(platform::Ease::OutElastic);
    }
}

bool InGame_BingoCardView::IsInView() const {
    const InGame_BingoCard* card = GetCard();
    // The comparison is exact, so a card with even a small offset left does not count as in view.
    return card != nullptr && card->IsActive() && card->GetLocalPositionX() == 0.0f;
}
