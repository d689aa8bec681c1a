#pragma once
// What a bot can see of a match: the screen as a player sees it, reduced to the facts a player
// reads off it (numbers on the cards, called balls, which buttons show and where). Bots decide
// from this alone and act only by tapping screen points (BotActions), so every tap goes through
// the same input queue and hit test as a finger. The match host's adapter fills it from the views.
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/Game_Enum.h"
#include "game/rules/TQ_eInGameStatus.h"
#include "platform/core/Math.h"

namespace bots {

using platform::Vector2;

// A tappable element as it is on screen now: the centre of its hit area and the area's size, in
// screen pixels (origin bottom-left, y up).
struct Target {
    Vector2 centre;
    Vector2 size;
    // Inline: bots test it on many points.
    bool Contains(Vector2 p, float margin = 0) const {
        return std::fabs(p.x - centre.x) <= size.x / 2 - margin &&
               std::fabs(p.y - centre.y) <= size.y / 2 - margin;
    }
};

struct CellView {
    int32_t number = -1;  // zero-based; -1 on the free centre
    bool marked = false;
    bool luck = false;
    bool inView = false;  // its card is on screen, so it can be tapped (see CellTarget)
};

struct ItemSlotView {
    Game_Enum::eItemType item = Game_Enum::eItemType::None;
    std::optional<Target> target;  // none unless the slot can be tapped
};

// The selection phase of an item in use: what it offers and where to tap.
enum class SelectionKind { None, FreeMarking, GoldenBall, Joker, Cannon };

struct OfferedBall {
    int32_t number = -1;
    Target target;
};

class BotView {
public:
    static constexpr int32_t CELL_COUNT = 25;

    // The buttons by name, for a bot that asks whether one shows before it asks where (placing a
    // button on screen costs more than knowing that it shows).
    enum class Button { TutorialNext, Pause, Resume, Submit, CardSwitch, BingoInView, CannonFire };

    virtual ~BotView() = default;

    virtual long Frame() const = 0;
    // Moves on whenever anything this view shows may have changed, the play time left aside (it
    // runs on every step); 0 when the view cannot tell, so a bot must look every frame.
    virtual uint64_t Version() const { return 0; }
    // Real seconds since the match began (what a player's reactions are measured in).
    virtual double RealTime() const = 0;
    virtual Vector2 ScreenSize() const = 0;

    virtual TQ::eInGameStatus Status() const = 0;
    // The play time left, in seconds, as the match clock on screen counts it down.
    virtual float RemainTime() const = 0;
    virtual bool IsTutorialOpen() const = 0;
    virtual std::optional<Target> TutorialNextButton() const = 0;
    virtual bool IsPauseOpen() const = 0;
    virtual std::optional<Target> PauseButton() const = 0;
    virtual std::optional<Target> ResumeButton() const = 0;
    virtual std::optional<Target> QuitButton() const = 0;
    virtual std::optional<Target> SubmitButton() const = 0;

    // Cards in play (1 or 2) and the one in view.
    virtual int32_t CardCount() const = 0;
    virtual int32_t CardInView() const = 0;
    virtual std::optional<Target> CardSwitchButton() const = 0;
    virtual CellView Cell(int32_t card, int32_t listIndex) const = 0;
    // Where the cell is on screen; none while its card is out of view. Finding a place on screen
    // costs more than reading a cell, so bots ask only for the cells they tap.
    virtual std::optional<Target> CellTarget(int32_t card, int32_t listIndex) const = 0;
    // Lines already claimed on the card (bit i: line identifier i); their cells show the bingo look.
    virtual uint32_t ClaimedLines(int32_t card) const = 0;
    // Bit i: the cell at list index i shows marked (Cell(card, i).marked); a view that keeps the
    // cards may answer without reading every cell.
    virtual uint32_t MarkedCells(int32_t card) const;
    // Bit i: cell i holds a called number and is not marked yet, in view or not; likewise.
    virtual uint32_t CalledUnmarkedCells(int32_t card) const;
    virtual std::optional<Target> BingoButton(int32_t card) const = 0;

    // Every ball called so far, oldest first (the ball row and the board together show them).
    virtual const std::vector<int32_t>& CalledBalls() const = 0;
    virtual bool IsCalled(int32_t number) const = 0;

    // The items in the slots, None for an empty one; valid until the view is read again.
    virtual const std::vector<Game_Enum::eItemType>& ItemSlotItems() const = 0;
    // Where a slot is on screen; none for an empty slot or one that cannot be tapped. Like cells,
    // places cost more than items, so bots ask only for the slot they would tap.
    virtual std::optional<Target> ItemSlotTarget(size_t slot) const = 0;
    // Every slot with its place.
    std::vector<ItemSlotView> ItemSlots() const;
    // The button's target as its own query gives it (BingoInView: the card in view's).
    std::optional<Target> ButtonTarget(Button button) const;
    // Whether ButtonTarget would give one; the same answer, without placing the button.
    virtual bool Shows(Button button) const { return ButtonTarget(button).has_value(); }
    // Whether ItemSlotTarget would give one, likewise.
    virtual bool ShowsItemSlot(size_t slot) const { return ItemSlotTarget(slot).has_value(); }
    virtual SelectionKind Selection() const = 0;
    // Golden ball and joker: the balls on offer that can still be tapped.
    virtual std::vector<OfferedBall> OfferedBalls() const = 0;
    virtual std::optional<Target> CannonFireButton() const = 0;
    // The cannon's target marker, where a shot would land.
    virtual std::optional<Vector2> CannonMarker() const = 0;
    // Where the marker will be after frame `frame` (later than this one) if nothing else changes
    // meanwhile; none when the view cannot tell (then a bot must look on each frame).
    virtual std::optional<Vector2> CannonMarkerAt(long /*frame*/) const { return std::nullopt; }
};

// How a bot acts: taps at screen points and the back key, dispatched on the next frame.
class BotActions {
public:
    virtual ~BotActions() = default;
    // Down on the next frame, up `holdFrames` frames later (0: both on the next frame).
    virtual void Tap(Vector2 point, int holdFrames = 0) = 0;
    virtual void BackKey() = 0;
};

}  // namespace bots
