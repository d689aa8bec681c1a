/*
 * Runs the cannon's aiming marker and its shot. Init copies the target positions and maps each hit
 * area to its card and cell; SetActive(true) then takes the path from the core and MoveToNext
 * glides the marker along it in an endless loop. OnBtnFire looks up the cell under the marker at
 * that moment, plays the explosion and reports the shot to the core.
 */
#include "game/play/items/InGame_ItemCannonTargetInfo.h"

#include <algorithm>
#include <stdexcept>

#include "game/play/InGame_BingoCardNumberView.h"
#include "game/play/InGame_BingoCardView.h"
#include "game/play/InGame_Pool.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/play/items/Effect_CannonFire.h"
#include "game/rules/Game_Constant.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

void InGame_ItemCannonTargetInfo::Init(InGame_Ui& inGameUi) {
    _inGameUi = &inGameUi;
    if (static_cast<int32_t>(targetPoints.size()) < PATH_LENGTH)
        throw std::logic_error("InGame_ItemCannonTargetInfo: the view gives fewer than 10 target points");
    targetPosList.clear();
    // Positions are copied once, so moving a target point later has no effect until Init runs
    // again.
    for (platform::Node* point : targetPoints) targetPosList.push_back(point->Transform().anchoredPosition);
    // The node's address is the key, so cells rebuilt after Init need a new Init; null cards and
    // cells are skipped but keep their place in the numbering.
    _cellOfHitArea.clear();
    const auto& views = inGameUi.GetParts().cardViews;
    for (size_t c = 0; c < views.size(); ++c) {
        if (views[c] == nullptr) continue;
        const auto& cells = views[c]->GetParts().cells;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == nullptr) continue;
            const platform::Node* area =
                cells[i]->GetNode().FindChild(Game_Constant::ITEM_CANNON_TARGET_OBJECT_NAME);
            if (area != nullptr) _cellOfHitArea[area] = {static_cast<int32_t>(c), static_cast<int32_t>(i)};
        }
    }
    SetActive(false);
}

bool InGame_ItemCannonTargetInfo::IsShown() const {
    return GetNode().activeSelf();
}

void InGame_ItemCannonTargetInfo::SetActive(bool active) {
    // Counts every show and hide, which lets a glide callback from an earlier opening recognise
    // that it is out of date.
    ++_opening;
    if (targetTransform != nullptr) InGame_ViewKit::KillTweens(*targetTransform);
    GetNode().SetActive(active);
    if (!active) return;
    // The path is the core's (drawn when the cannon was used).
    targetIndexList = _inGameUi->Core().Items().cannonPath;
    moveTargetIndex = 0;
    // With no path the panel stays open and the marker rests where it was; this also keeps
    // MoveToNext from taking a remainder by zero.
    if (targetIndexList.empty()) return;
    if (targetTransform != nullptr)
        targetTransform->Transform().anchoredPosition =
            targetPosList[static_cast<size_t>(targetIndexList.front())];
    // The marker already stands on entry 0, so the first glide heads for entry 1.
    moveTargetIndex = 1;
    MoveToNext();
}

void InGame_ItemCannonTargetInfo::MoveToNext() {
    if (targetTransform == nullptr || !IsShown()) return;
    // The counter only grows and the remainder wraps it: on a path of 10, step 10 leads back to
    // entry 0. Each entry must be a valid index into targetPosList, as it is not checked here.
    const int32_t index = targetIndexList[moveTargetIndex % targetIndexList.size()];
    ++moveTargetIndex;
    const uint64_t opening = _opening;
    std::weak_ptr<platform::Component> weak = weak_from_this();
    InGame_ViewKit::MoveTo(*targetTransform, targetPosList[static_cast<size_t>(index)], GLIDE_TIME)
        ->SetEase(platform::Ease::Linear)
        ->OnComplete([this, weak, opening] {
            // Continues only if the component still exists and the panel has not been closed or
            // reopened since; otherwise two chains could drive one marker.
            if (auto alive = weak.lock(); alive && opening == _opening) MoveToNext();
        });
}

platform::Vector2 InGame_ItemCannonTargetInfo::MarkerScreenPoint() const {
    if (targetTransform == nullptr) return {};
    const auto corners = targetTransform->Transform().GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the marker's centre.
    return (corners[0] + corners[2]) * 0.5f;
}

std::optional<std::pair<int32_t, int32_t>> InGame_ItemCannonTargetInfo::HitTest(
    platform::Vector2 screenPoint) const {
    const platform::EventSystem* events = platform::EventSystem::current();
    if (events == nullptr) return std::nullopt;
    for (const platform::RaycastResult& hit : events->RaycastAll(screenPoint)) {
        // Anything lying over the cells, such as the marker itself, is passed over by name. The
        // first hit area found settles the answer, even when it belongs to no known cell.
        if (hit.node == nullptr || hit.node->Name() != Game_Constant::ITEM_CANNON_TARGET_OBJECT_NAME)
            continue;
        auto found = _cellOfHitArea.find(hit.node.get());
        if (found != _cellOfHitArea.end()) return found->second;
        return std::nullopt;
    }
    return std::nullopt;
}

void InGame_ItemCannonTargetInfo::OnBtnFire() {
    if (_inGameUi == nullptr || !IsShown()) return;
    if (!_inGameUi->Core().IsCannonAiming()) return;
    // The cell is fixed before the effect is spawned, so the explosion cannot influence the hit
    // test.
    const auto cell = HitTest(MarkerScreenPoint());
    if (InGame_Pool* pool = _inGameUi->GetPool(); pool != nullptr && targetTransform != nullptr) {
        if (platform::NodePtr node = pool->Spawn(EFFECT_POOL_NAME, GetNode())) {
            node->Transform().localScale = {1, 1, 1};
            // An anchoredPosition is relative to its anchors, so the marker's anchors are copied
            // along with it to make the explosion land in the same spot.
            node->Transform().anchorMin = targetTransform->Transform().anchorMin;
            node->Transform().anchorMax = targetTransform->Transform().anchorMax;
            node->Transform().anchoredPosition = targetTransform->Transform().anchoredPosition;
            if (auto* effect = node->GetComponent<Effect_CannonFire>()) effect->Play(*pool);
        }
    }
    _lastShot = cell;
    // A shot that finds no cell is still fired, with an empty value, and the core decides what
    // follows.
    _inGameUi->Core().FireCannon(cell);
}
