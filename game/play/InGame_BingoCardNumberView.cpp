/*
 * Draws one cell from its rules object and runs the tweens that go with its changes. Refresh
 * copies the cell's state onto whichever parts are set, while the Play methods start animations on
 * top of that state. The one thing remembered here is _luckBackShown: the luck front effect sets
 * it when its growth ends, and Refresh clears it once the cell no longer shows a luck mark.
 */
#include "game/play/InGame_BingoCardNumberView.h"

#include "game/play/InGame_ViewKit.h"
#include "game/rules/InGame_BingoCardNumber.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace InGame_ViewKit;

void InGame_BingoCardNumberView::Refresh(const InGame_BingoCardNumber& cell) {
    if (_parts.group != nullptr) {
        _parts.group->alpha = cell.IsVisible() ? 1.0f : 0.0f;
        // Raycasts follow visibility, so a cell at alpha 0 does not take touches.
        _parts.group->blocksRaycasts = cell.IsVisible();
    }
    const std::string background = cell.GetBackgroundResource();
    // An empty resource name leaves the previous sprite in place.
    if (_parts.background != nullptr && !background.empty()) _parts.background->sprite = background;
    if (_parts.numberText != nullptr) _parts.numberText->text = cell.GetNumberText();
    if (_parts.markedMark != nullptr) _parts.markedMark->SetActive(cell.IsMarkedMarkShown());
    if (_parts.markedNumberText != nullptr) _parts.markedNumberText->text = cell.GetMarkedNumberText();
    if (_parts.star != nullptr) _parts.star->SetActive(cell.IsStarShown());
    if (_parts.bingoLook != nullptr) _parts.bingoLook->SetActive(cell.IsBingoLookShown());
    if (_parts.button != nullptr) _parts.button->SetInteractable(cell.IsPressEnabled());
    // Cleared before it is applied, so a lost luck mark hides the back mark in this same call.
    // While the mark holds, later refreshes keep it on.
    if (!cell.IsLuck() || !cell.IsLuckMarkShown()) _luckBackShown = false;
    if (_parts.luckBack != nullptr) _parts.luckBack->SetActive(_luckBackShown);
    // A marked cell is left out because PlayMark may be running the front effect on it, and a
    // refresh in the middle would cut that short.
    if (_parts.luckFront != nullptr && !cell.IsLuckMarkShown() && !cell.CheckMarked())
        _parts.luckFront->SetActive(false);
}

void InGame_BingoCardNumberView::PlayAppear() {
    if (_parts.content == nullptr) return;
    _parts.content->Transform().localScale = {0.3f, 0.3f, 1};
    ScaleTo(*_parts.content, {1, 1, 1}, APPEAR_TIME)->SetEase(platform::Ease::OutBack);
}

// "Ani_BingoCard_Scale": the daub lands with a little overshoot.
void InGame_BingoCardNumberView::PlayMark(bool isLuck) {
    if (_parts.markedMark != nullptr) {
        platform::Node& mark = *_parts.markedMark;
        mark.Transform().localScale = {1.4f, 1.4f, 1};
        ScaleTo(mark, {1, 1, 1}, MARK_TIME)->SetEase(platform::Ease::OutBack);
    }
    if (isLuck) PlayLuckFront(false);
}

void InGame_BingoCardNumberView::PlayBingo() {
    if (_parts.bingoLook == nullptr) return;
    platform::Node& look = *_parts.bingoLook;
    look.Transform().localScale = {0.2f, 0.2f, 1};
    ScaleTo(look, {1, 1, 1}, BINGO_TIME)->SetEase(platform::Ease::OutBack);
}

void InGame_BingoCardNumberView::PlayWrongTouch() {
    if (_parts.content == nullptr) return;
    platform::Node& node = *_parts.content;
    // Finishes a tween tied to this node rather than dropping it half done, then levels the angle,
    // so quick repeated wrong touches do not add up to a lasting tilt.
    platform::Tween::CompleteTarget(TokenOf(node));
    node.Transform().localEulerAngles.z = 0;
    ShakeRotation(node, WRONG_TOUCH_TIME, 60, 40, 26, true);
}

void InGame_BingoCardNumberView::PlayLuckReveal() {
    PlayLuckFront(true);
}

// The front effect grows; at the end of that phase the back luck mark shows (and stays), then the
// front effect fades and hides.
void InGame_BingoCardNumberView::PlayLuckFront(bool keepBackOnScale) {
    if (_parts.luckFront == nullptr) return;
    platform::Node& front = *_parts.luckFront;
    // An earlier run must end first, or its completion could hide the front while the new run is
    // still growing.
    KillTweens(front);
    front.SetActive(true);
    front.Transform().localScale = {0.2f, 0.2f, 1};
    auto* group = front.GetComponent<platform::CanvasGroup>();
    if (group != nullptr) group->alpha = 1;
    platform::WeakNode weak = front.shared_from_this();
    ScaleTo(front, {1.3f, 1.3f, 1}, LUCK_SCALE_TIME)->OnComplete([this, weak, group, keepBackOnScale] {
        if (keepBackOnScale) {
            _luckBackShown = true;
            if (_parts.luckBack != nullptr) _parts.luckBack->SetActive(true);
        }
        auto node = weak.lock();
        // The raw group pointer is used only after the weak lock has shown that the node still
        // exists. Without a group there is nothing to fade, so the front hides at once.
        if (!node || group == nullptr) {
            if (node) node->SetActive(false);
            return;
        }
        FadeTo(*group, 0.0f, LUCK_FADE_TIME)->OnComplete([weak] {
            if (auto n = weak.lock()) n->SetActive(false);
        });
    });
}
