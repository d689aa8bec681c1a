#pragma once
// The item bar and its panels and popups as the in-game controller plugs them in. The rules of the
// items are the core's (InGame_MatchCore, InGame_Items); a controller presents them: the core tells
// it what happened (InGame_ItemListener) and it turns taps into the core's commands. Until one is
// plugged in, the game runs with InGame_NoItems (no slots, so no gauge and nothing granted).
#include <cstdint>
#include <vector>

#include "game/core/InGame_Items.h"
#include "game/rules/Game_Enum.h"

namespace platform {
class Node;
}  // namespace platform
class InGame_Ui;

// A ball on offer in a selection (golden ball, joker) and the node a finger presses.
struct InGame_OfferedBall {
    int32_t number = -1;
    platform::Node* node = nullptr;
};

class InGame_ItemController : public InGame_ItemListener {
public:
    // At every game set-up: the core's item state is reset with this bar's slots.
    virtual void Init(InGame_Ui& inGameUi) = 0;

    // For drivers: the slot nodes in array order and what each holds (None when empty).
    virtual std::vector<platform::Node*> GetSlotNodes() const { return {}; }
    virtual std::vector<Game_Enum::eItemType> GetSlotTypes() const { return {}; }
    // The same into `out`, for a driver that asks every frame.
    virtual void GetSlotNodesInto(std::vector<platform::Node*>& out) const { out = GetSlotNodes(); }
    virtual void GetSlotTypesInto(std::vector<Game_Enum::eItemType>& out) const { out = GetSlotTypes(); }
    // For drivers: the selection under way, the balls on offer that can still be pressed, the
    // cannon's fire button and its target marker (null when not shown).
    virtual InGame_ItemSelection GetSelection() const { return InGame_ItemSelection::None; }
    virtual std::vector<InGame_OfferedBall> GetOfferedBalls() const { return {}; }
    virtual platform::Node* GetCannonFireButton() const { return nullptr; }
    virtual platform::Node* GetCannonMarker() const { return nullptr; }
};

// The game without items: no slots, so the gauge never fills and nothing is granted.
class InGame_NoItems final : public InGame_ItemController {
public:
    void Init(InGame_Ui& inGameUi) override;
};
