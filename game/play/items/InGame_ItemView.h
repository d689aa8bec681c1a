#pragma once
// The items' views in the game view, built in code: the gauge and the slots in the view's item
// area, the selection panels above it, the cannon overlay over the cards with its target points
// (the centres of the 25 cells), and the cannon's hit area on every card cell.
#include "game/play/items/InGame_ItemInfo.h"

class InGame_Ui;

class InGame_ItemView {
public:
    static constexpr const char* BAR_NAME = "ItemBar";
    static constexpr const char* CANNON_OVERLAY_NAME = "ItemCannonTargetInfo";

    // Builds into the controller's view; throws when the view has no item area or no cards.
    static InGame_ItemInfo::Parts Build(InGame_Ui& inGameUi);
};
