#pragma once
// What a card's view observes. Every state a view draws is also queryable on the cell and the
// card; these calls say when it changed and which animation to play.
class InGame_BingoCard;
class InGame_BingoCardNumber;

class InGame_BingoCardListener {
public:
    virtual ~InGame_BingoCardListener() = default;

    // Number texts, star, background, visibility, press button or luck mark changed.
    virtual void OnCellChanged(const InGame_BingoCardNumber& /*cell*/) {}
    // The cell became visible in the reveal: its appear animation.
    virtual void OnCellShown(const InGame_BingoCardNumber& /*cell*/) {}
    // "Ani_BingoCard_Scale"; on a luck cell also the luck effect and its luck-marked animations.
    virtual void OnCellMarked(const InGame_BingoCardNumber& /*cell*/) {}
    // The bingo look replaced the marked mark: the bingo animation.
    virtual void OnCellBingo(const InGame_BingoCardNumber& /*cell*/) {}
    // A press on an undrawn number: the rotation shake (0.3 s, strength 60, vibrato 40,
    // randomness 26, fading out).
    virtual void OnCellWrongTouch(const InGame_BingoCardNumber& /*cell*/) {}
    // The luck reveal of a luck cell: front effect and luck animation; the back luck mark stays.
    virtual void OnCellLuckReveal(const InGame_BingoCardNumber& /*cell*/) {}

    // Active state, position, ready-bingo indicator, bingo button or cover-all animation changed.
    virtual void OnCardChanged(const InGame_BingoCard& /*card*/) {}
    // The cover-all animation starts.
    virtual void OnCoverallAni(const InGame_BingoCard& /*card*/) {}
};
