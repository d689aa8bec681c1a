#pragma once
// The cannon's overlay over the cards: a target marker glides along a path of 10 distinct target
// points (CANNON_TARGET_INDEX stream), one point a second, and the fire button shoots where the
// marker is. The shot hit-tests the game view at the marker: the first "Image_ItemCannonTarget"
// hit (the hit area of a card cell) names the cell.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Node.h"

namespace platform {
class Button;
}
class InGame_Ui;

class InGame_ItemCannonTargetInfo final : public platform::Component {
public:
    static constexpr int32_t PATH_LENGTH = 10;
    static constexpr float GLIDE_TIME = 1.0f;
    static constexpr const char* EFFECT_POOL_NAME = "Effect_CannonFire";

    // Set by the view: at least PATH_LENGTH points, the marker and the fire button.
    std::vector<platform::Node*> targetPoints;
    platform::Button* btnFire = nullptr;
    platform::Node* targetTransform = nullptr;

    // Once per game view: remembers the controller, the points' positions and the cells' hit
    // areas, and hides the overlay.
    void Init(InGame_Ui& inGameUi);
    void SetActive(bool active);
    void OnBtnFire();

    bool IsShown() const;
    const std::vector<int32_t>& GetTargetIndexList() const { return targetIndexList; }
    size_t GetMoveTargetIndex() const { return moveTargetIndex; }
    // The marker's centre in screen pixels.
    platform::Vector2 MarkerScreenPoint() const;
    // The cell (card, list index) whose hit area is first under a screen point, if any.
    std::optional<std::pair<int32_t, int32_t>> HitTest(platform::Vector2 screenPoint) const;
    // The cell the last shot hit, if any.
    const std::optional<std::pair<int32_t, int32_t>>& GetLastShot() const { return _lastShot; }

private:
    void MoveToNext();

    InGame_Ui* _inGameUi = nullptr;
    std::vector<platform::Vector2> targetPosList;
    std::vector<int32_t> targetIndexList;
    size_t moveTargetIndex = 0;
    std::map<const platform::Node*, std::pair<int32_t, int32_t>> _cellOfHitArea;
    std::optional<std::pair<int32_t, int32_t>> _lastShot;
    uint64_t _opening = 0;  // bumped by every opening, so a glide of an earlier one starts nothing
};
