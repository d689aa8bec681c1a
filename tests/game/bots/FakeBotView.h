/*
 * Stands in for a running match in bot tests. A test sets the view's public fields, the code under
 * test reads them back through the BotView interface, and its taps end up in RecordingActions,
 * where the test looks them up by target. Nothing links the two: a tap does not mark a cell, press
 * a button or move time on. State changes only when the test changes it.
 */
#pragma once
// A screen for bots made by hand: two 5 x 5 cards laid out on a grid of 100-pixel cells, buttons
// where a test puts them, and recorded actions.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "game/bots/BotView.h"

namespace bots::test {

// Cells are in list order, column by column, so index 7 is column 1, row 2.
struct FakeCard {
    std::array<CellView, 25> cells;
    uint32_t claimed = 0;
    std::optional<Target> bingoButton;
};

class FakeBotView : public BotView {
public:
    FakeBotView() {
        for (int32_t c = 0; c < 2; ++c)
            for (int32_t i = 0; i < CELL_COUNT; ++i) {
                CellView& cell = cards[static_cast<size_t>(c)].cells[static_cast<size_t>(i)];
                // The centre has no number, so 12 and 37 are on neither card.
                cell.number = i == 12 ? -1 : c * 25 + i;  // card 0 holds 0..24, card 1 holds 25..49
                cell.marked = i == 12;
            }
        // Both cards have the button from the start, complete line or not; a test that wants it
        // gone resets it.
        for (auto& card : cards) card.bingoButton = Target{{540, 200}, {300, 100}};
        LayOut();
    }

    // Cells of the card in view get targets; the other card has none (out of view).
    void LayOut() {
        // Copies inView into the cells. After changing inView a test must call this again, or
        // CellTarget goes on answering for the earlier card.
        for (int32_t c = 0; c < 2; ++c)
            for (int32_t i = 0; i < CELL_COUNT; ++i) {
                CellView& cell = cards[static_cast<size_t>(c)].cells[static_cast<size_t>(i)];
                cell.inView = c == inView;
            }
    }
    std::optional<Target> CellTarget(int32_t card, int32_t i) const override {
        if (!Cell(card, i).inView) return std::nullopt;
        return CellTarget(i);
    }
    static Target CellTarget(int32_t i) {
        // Cell 7 gives x = 300 + 100 = 400 and y = 1400 - 200 = 1200. Targets 90 wide on a pitch
        // of 100 leave gaps of 10, so a point lies in one cell at most. Both cards share these
        // places, which is why only the one in view may answer.
        return {{static_cast<float>(300 + 100 * (i / 5)), static_cast<float>(1400 - 100 * (i % 5))},
                {90, 90}};
    }
    // Calling a number marks nothing, and Mark does not ask whether the number was called, so
    // tests can set up either without the other.
    void Call(int32_t number) { called.push_back(number); }
    void Mark(int32_t card, int32_t cell) {
        cards[static_cast<size_t>(card)].cells[static_cast<size_t>(cell)].marked = true;
    }
    // A reference into the card, for changing a cell in place; Cell returns a copy.
    CellView& CellAt(int32_t card, int32_t cell) {
        return cards[static_cast<size_t>(card)].cells[static_cast<size_t>(cell)];
    }

    long Frame() const override { return frame; }
    // Time follows the frame field at 60 frames a second: frame 90 is 1.5 seconds.
    double RealTime() const override { return static_cast<double>(frame) / 60.0; }
    Vector2 ScreenSize() const override { return {1080, 1920}; }
    TQ::eInGameStatus Status() const override { return status; }
    float RemainTime() const override { return remainTime; }
    bool IsTutorialOpen() const override { return tutorialOpen; }
    std::optional<Target> TutorialNextButton() const override { return tutorialNext; }
    bool IsPauseOpen() const override { return pauseOpen; }
    std::optional<Target> PauseButton() const override { return pauseButton; }
    std::optional<Target> ResumeButton() const override { return resumeButton; }
    std::optional<Target> QuitButton() const override { return quitButton; }
    std::optional<Target> SubmitButton() const override { return submitButton; }
    int32_t CardCount() const override { return cardCount; }
    int32_t CardInView() const override { return inView; }
    std::optional<Target> CardSwitchButton() const override { return switchButton; }
    CellView Cell(int32_t card, int32_t listIndex) const override {
        return cards[static_cast<size_t>(card)].cells[static_cast<size_t>(listIndex)];
    }
    uint32_t ClaimedLines(int32_t card) const override { return cards[static_cast<size_t>(card)].claimed; }
    std::optional<Target> BingoButton(int32_t card) const override {
        return cards[static_cast<size_t>(card)].bingoButton;
    }
    const std::vector<int32_t>& CalledBalls() const override { return called; }
    bool IsCalled(int32_t number) const override {
        return std::find(called.begin(), called.end(), number) != called.end();
    }
    const std::vector<Game_Enum::eItemType>& ItemSlotItems() const override {
        // The interface wants a reference, so the answer is rebuilt in a member on each call. A
        // reference kept from an earlier call shows the new contents.
        items.clear();
        for (const ItemSlotView& slot : slots) items.push_back(slot.item);
        return items;
    }
    std::optional<Target> ItemSlotTarget(size_t slot) const override {
        // A slot past the end has no target, just like a slot whose target is unset.
        return slot < slots.size() ? slots[slot].target : std::nullopt;
    }
    SelectionKind Selection() const override { return selection; }
    std::vector<OfferedBall> OfferedBalls() const override { return offered; }
    std::optional<Target> CannonFireButton() const override { return fireButton; }
    std::optional<Vector2> CannonMarker() const override { return marker; }

    long frame = 0;
    // The defaults describe a match in play with 90 seconds left, one card and no selection, so a
    // test sets only what differs.
    TQ::eInGameStatus status = TQ::eInGameStatus::Play;
    float remainTime = 90;
    bool tutorialOpen = false;
    std::optional<Target> tutorialNext;
    bool pauseOpen = false;
    std::optional<Target> pauseButton = Target{{1000, 1850}, {100, 100}};
    std::optional<Target> resumeButton;
    std::optional<Target> quitButton;
    std::optional<Target> submitButton;
    // Card 1 has its cells and numbers all along but counts as in play only once this is 2.
    int32_t cardCount = 1;
    int32_t inView = 0;
    std::optional<Target> switchButton;
    std::array<FakeCard, 2> cards;
    std::vector<int32_t> called;
    std::vector<ItemSlotView> slots;
    mutable std::vector<Game_Enum::eItemType> items;  // ItemSlotItems' answer, from `slots`
    SelectionKind selection = SelectionKind::None;
    std::vector<OfferedBall> offered;
    std::optional<Target> fireButton;
    std::optional<Vector2> marker;
};

struct RecordedTap {
    Vector2 point;
    int hold;
};

// Keeps taps in order instead of carrying them out. Clear between two steps makes the later checks
// speak of the second step alone.
class RecordingActions : public BotActions {
public:
    void Tap(Vector2 point, int holdFrames = 0) override { taps.push_back({point, holdFrames}); }
    void BackKey() override { ++backKeys; }
    void Clear() {
        taps.clear();
        backKeys = 0;
    }
    // True if at least one tap since the last Clear hit the target, whatever its hold; taps
    // elsewhere do not matter.
    bool Tapped(const Target& target) const {
        return std::any_of(taps.begin(), taps.end(),
                           [&](const RecordedTap& t) { return target.Contains(t.point); });
    }
    std::vector<RecordedTap> taps;
    int backKeys = 0;
};

}  // namespace bots::test
