/*
 * Runs the small endless scene of one background as a chain of steps. Show must come first: it
 * stores the controller whose status and game-time delays the steps rely on, and picks the detail
 * variant. StartLoop then enters the chain for the item's type, and each step starts its tweens
 * and schedules the next one. The chain has no stop call; it ends when a step finds the game over
 * and returns without scheduling. Pauses and distances come from one shared random stream, so the
 * order of the draws decides which value goes where.
 */
#include "game/play/InGame_ThemeItem.h"

#include <cmath>
#include <string>

#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_Util.h"

using eThemeType = Game_Enum::eThemeType;
using TQ::eInGameStatus;

std::string_view InGame_ThemeItem::ToName(eThemeDetailAni ani) {
    switch (ani) {
        case eThemeDetailAni::show_from_left_aladin:
            return "show_from_left_aladin";
        case eThemeDetailAni::hide_to_right_aladin:
            return "hide_to_right_aladin";
        case eThemeDetailAni::show_from_right_aladin:
            return "show_from_right_aladin";
        case eThemeDetailAni::hide_to_left_aladin:
            return "hide_to_left_aladin";
    }
    return "";
}

void InGame_ThemeItem::SetParts(eThemeType type, const Parts& parts) {
    _type = type;
    _parts = parts;
}

float InGame_ThemeItem::GetRandomValueForeAni(float min, float max) {
    // The bounds become whole tenths, rounded so that float error cannot lose a step: 5 and 10
    // give 50 and 100, and a draw of 73 returns 7.3.
    const auto lo = static_cast<int32_t>(std::lround(min * 10.0f));
    const auto hi = static_cast<int32_t>(std::lround(max * 10.0f));
    return static_cast<float>(TQ_Util::RandomRange(lo, hi, Game_Enum::eRandomType::THEME_BG_ANI)) / 10.0f;
}

void InGame_ThemeItem::Show(InGame_Ui& inGameUi, bool shown) {
    _inGameUi = &inGameUi;
    GetNode().SetActive(shown);
    // Hiding returns before the draw, so DrawThemeDetail is called for the item being shown and
    // not for the ones SetTheme hides.
    if (!shown) return;
    SetThemeDetail(inGameUi.Core().DrawThemeDetail());
}

void InGame_ThemeItem::SetThemeDetail(int32_t detail) {
    _detail = detail;
    for (size_t i = 0; i < 3; ++i) {
        const bool on = static_cast<int32_t>(i) == detail;
        if (_parts.themeDetail[i] != nullptr) _parts.themeDetail[i]->SetActive(on);
        // The backs and bushes follow the detail in Wonderland alone; other types leave those
        // nodes as they are. A detail outside 0 to 2 switches every variant off.
        if (_type != eThemeType::Wonderland) continue;
        if (_parts.backs[i] != nullptr) _parts.backs[i]->SetActive(on);
        if (_parts.bushes[i] != nullptr) _parts.bushes[i]->SetActive(on);
    }
}

bool InGame_ThemeItem::IsGameOver() const {
    // No controller counts as over, so a step run before Show stops here instead of using a null
    // pointer.
    if (_inGameUi == nullptr) return true;
    const eInGameStatus s = _inGameUi->GetStatus();
    return s == eInGameStatus::GameOver || s == eInGameStatus::Result;
}

// Stricter than IsGameOver: a crossing starts in Play or Luck and in no other status. A step that
// fails this schedules nothing, so the carpet stays stopped until StartLoop is called again.
bool InGame_ThemeItem::MayStartAladdinTween() const {
    if (_inGameUi == nullptr) return false;
    const eInGameStatus s = _inGameUi->GetStatus();
    return s == eInGameStatus::Play || s == eInGameStatus::Luck;
}

void InGame_ThemeItem::StartLoop() {
    if (_inGameUi == nullptr) return;
    switch (_type) {
        case eThemeType::Aladdin:
            AladdinStep(static_cast<int32_t>(eThemeDetailAni::show_from_left_aladin));
            break;
        case eThemeType::Redhood:
            RedhoodStep();
            break;
        case eThemeType::Wonderland:
            WonderlandStep();
            break;
        default:
            break;
    }
}

// Across from the left, away to the right, back from the right (turned), away to the left; the
// pauses between are drawn each time.
void InGame_ThemeItem::AladdinStep(int32_t ani) {
    if (_parts.aladdinParent == nullptr || _parts.aladdinFigure == nullptr) return;
    if (IsGameOver() || !MayStartAladdinTween()) return;
    const auto kind = static_cast<eThemeDetailAni>(ani);
    const bool turned =
        kind == eThemeDetailAni::show_from_right_aladin || kind == eThemeDetailAni::hide_to_left_aladin;
    const bool showing =
        kind == eThemeDetailAni::show_from_left_aladin || kind == eThemeDetailAni::show_from_right_aladin;
    platform::Node& parent = *_parts.aladdinParent;
    // The figure moves from left to right in the parent's space on every step. The parent's x
    // scale of -1 mirrors that path for the way back, so a local start of -800 appears at +800.
    parent.Transform().localEulerAngles.y = turned ? 180.0f : 0.0f;
    parent.Transform().localScale.x = turned ? -1.0f : 1.0f;
    platform::Node& figure = *_parts.aladdinFigure;
    // Each step sets its own start, -800 when entering and 0 when leaving, so it does not depend
    // on where the last tween ended.
    figure.Transform().anchoredPosition.x = showing ? -ALADDIN_OFFSET_X : 0.0f;
    ++_loopTweens;
    InGame_ViewKit::MoveXTo(figure, showing ? 0.0f : ALADDIN_OFFSET_X, ALADDIN_CROSS_TIME)
        ->SetId(std::string(ToName(kind)))
        ->SetEase(platform::Ease::InOutSine)
        ->OnComplete([this, ani, showing] {
            // The wait begins once the crossing is complete: 5 to under 10 s in view, 3 to under 5
            // s out of view. Step 3 wraps to 0, which begins the round again.
            const float wait = showing ? GetRandomValueForeAni(5, 10) : GetRandomValueForeAni(3, 5);
            const int32_t next = (ani + 1) % 4;
            _inGameUi->DelayGame(wait, [this, next] { AladdinStep(next); });
        });
}

// Turning, shown flat: the vertical-axis angle with the width following its cosine.
void InGame_ThemeItem::FaceTo(platform::Node& node, float degrees, float delay) {
    // The tween may outlive the node, so it holds a weak reference and does nothing once the node
    // is gone. At 90 degrees the width is 0, and at 180 it is -1, which mirrors the node.
    platform::WeakNode weak = node.shared_from_this();
    ++_loopTweens;
    platform::Tween::To<float>(
        [weak] {
            auto n = weak.lock();
            return n ? n->Transform().localEulerAngles.y : 0.0f;
        },
        [weak](float v) {
            auto n = weak.lock();
            if (!n) return;
            n->Transform().localEulerAngles.y = v;
            n->Transform().localScale.x = std::cos(v * 3.14159265f / 180.0f);
        },
        degrees, TURN_TIME)
        ->SetDelay(delay)
        ->SetTarget(InGame_ViewKit::TokenOf(node));
}

void InGame_ThemeItem::RedhoodStep() {
    if (_parts.redhoodTransform == nullptr || _parts.wolfTransform == nullptr || IsGameOver()) return;
    platform::Node& hood = *_parts.redhoodTransform;
    platform::Node& wolf = *_parts.wolfTransform;
    // The wolf starts 0.1 to 0.9 s after the hood. Both get the same distance and walking time, so
    // the gap between them is kept. Reordering these draws would change the scene for a given
    // seed.
    const float w =
        static_cast<float>(TQ_Util::RandomRange(1, 10, Game_Enum::eRandomType::THEME_BG_ANI)) / 10.0f;
    const float a = GetRandomValueForeAni(10, 30);
    const float u = GetRandomValueForeAni(2, 5);
    FaceTo(hood, 0, 0);
    FaceTo(wolf, 0, w);
    ++_loopTweens;
    InGame_ViewKit::MoveXTo(hood, hood.Transform().anchoredPosition.x + a, u)->SetDelay(TURN_TIME);
    ++_loopTweens;
    InGame_ViewKit::MoveXTo(wolf, wolf.Transform().anchoredPosition.x + a, u)->SetDelay(w + TURN_TIME);
    const float pause = GetRandomValueForeAni(1, 3);
    // Counted from the start of the step, not from the end of the walk. The hood arrives at u +
    // 0.3 s and the pause is at least 1 s, so it stands still before it turns.
    _inGameUi->DelayGame(u + pause, [this] {
        // The status may have changed during the wait, so it is checked again before new tweens
        // start.
        if (IsGameOver()) return;
        FaceTo(*_parts.redhoodTransform, 180, 0);
        FaceTo(*_parts.wolfTransform, 180, 0.1f);
        _inGameUi->DelayGame(GetRandomValueForeAni(1, 3), [this] { RedhoodStep(); });
    });
}

void InGame_ThemeItem::WonderlandStep() {
    if (_parts.aliceTransform == nullptr || IsGameOver()) return;
    platform::Node& alice = *_parts.aliceTransform;
    FaceTo(alice, 0, 0);
    ++_loopTweens;
    InGame_ViewKit::MoveXTo(alice, WONDERLAND_WALK_X, WONDERLAND_WALK_TIME)
        ->SetDelay(TURN_TIME)
        ->SetEase(platform::Ease::Linear);
    // The wait includes the turn: with 2.5 drawn it lasts 12.5 s, the walk ends at 10.3 s, and she
    // stands for 2.2 s. Both ends of the walk are fixed positions, so repeated trips do not drift.
    _inGameUi->DelayGame(WONDERLAND_WALK_TIME + GetRandomValueForeAni(2, 5), [this] { WonderlandBack(); });
}

void InGame_ThemeItem::WonderlandBack() {
    if (IsGameOver()) return;
    // No null check is needed, since WonderlandStep has already made it before scheduling this.
    platform::Node& alice = *_parts.aliceTransform;
    FaceTo(alice, 180, 0);
    ++_loopTweens;
    InGame_ViewKit::MoveXTo(alice, 0, WONDERLAND_WALK_TIME)
        ->SetDelay(TURN_TIME)
        ->SetEase(platform::Ease::Linear);
    _inGameUi->DelayGame(WONDERLAND_WALK_TIME + GetRandomValueForeAni(2, 5), [this] { WonderlandStep(); });
}
