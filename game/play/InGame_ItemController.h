#pragma once
// What the in-game controller, the cards and the ball feed ask of the item gauge and its
// power-ups. The item controller of the game implements it; until it is plugged in, the game runs
// with InGame_NoItems (no gauge, nothing granted).
#include <cstdint>
#include <vector>

#include "game/rules/Game_Enum.h"

namespace platform {
class Node;
class Sha256;
}  // namespace platform
class InGame_Ui;

// The selection phase of an item in use, as a player sees it.
enum class InGame_ItemSelection { None, FreeMarking, GoldenBall, Joker, Cannon };

// A ball on offer in a selection (golden ball, joker) and the node a finger presses.
struct InGame_OfferedBall {
    int32_t number = -1;
    platform::Node* node = nullptr;
};

class InGame_ItemController {
public:
    virtual ~InGame_ItemController() = default;

    // At every game set-up: gauge empty, slots empty, every item state cleared.
    virtual void Init(InGame_Ui& inGameUi) = 0;
    // One fixed simulation step (gauge pouring, selection timers).
    virtual void FixedStep(float /*deltaTime*/) {}

    // A selection phase is in progress: play, the ball feed and the pause button stand still.
    virtual bool IsItemUsing() const = 0;
    // Gauge points earned by a correct mark.
    virtual void AddItemGauge(int32_t addValue) = 0;

    virtual int32_t GetFreeMarkingCount() const = 0;
    virtual bool IsCannonAiming() const = 0;
    // Spends one free mark or, if none is left, one cannon shot.
    virtual void CheckUsingItem() = 0;

    virtual bool IsWindUsing() const = 0;
    virtual int32_t GetWindUsingCount() const = 0;
    virtual void SetWindUsingCount(int32_t count) = 0;
    virtual void CloseItemWind() = 0;

    // Every cell of the cards in play is marked: held items are made non-interactable.
    virtual void SetItemInteractableForAllMarked() = 0;

    // For drivers: the slot nodes in array order and what each holds (None when empty).
    virtual std::vector<platform::Node*> GetSlotNodes() const { return {}; }
    virtual std::vector<Game_Enum::eItemType> GetSlotTypes() const { return {}; }
    // For drivers: the selection under way, the balls on offer that can still be pressed, the
    // cannon's fire button and its target marker (null when not shown).
    virtual InGame_ItemSelection GetSelection() const { return InGame_ItemSelection::None; }
    virtual std::vector<InGame_OfferedBall> GetOfferedBalls() const { return {}; }
    virtual platform::Node* GetCannonFireButton() const { return nullptr; }
    virtual platform::Node* GetCannonMarker() const { return nullptr; }
    // Feeds what the items hold of the match (gauge, slots, counts, selection timers) into the
    // match's state digest, in a fixed order; nothing when there are no items.
    virtual void PutState(platform::Sha256& /*sha*/) const {}
};

// The game without items: no gauge, no grants, nothing in use.
class InGame_NoItems final : public InGame_ItemController {
public:
    void Init(InGame_Ui&) override { _windCount = 0; }
    bool IsItemUsing() const override { return false; }
    void AddItemGauge(int32_t) override {}
    int32_t GetFreeMarkingCount() const override { return 0; }
    bool IsCannonAiming() const override { return false; }
    void CheckUsingItem() override {}
    bool IsWindUsing() const override { return false; }
    int32_t GetWindUsingCount() const override { return _windCount; }
    void SetWindUsingCount(int32_t count) override { _windCount = count; }
    void CloseItemWind() override { _windCount = 0; }
    void SetItemInteractableForAllMarked() override {}

private:
    int32_t _windCount = 0;
};
