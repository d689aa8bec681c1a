/*
 * Animates a view in and out by running a fade on its canvas group and one motion on its rectangle
 * side by side. ShowAsync and HideAsync wait for both, then raise their event; the token they are
 * given goes to both tweens. Without a canvas group nothing is animated, but the event still
 * comes, one frame later.
 */
#include "vorbel.navigation.runtime/ViewControllerEffector.h"

#include <vector>

#include "platform/core/Awaitables.h"

namespace VorbelGames::Navigation {

using platform::Task;

void ViewControllerEffector::Awake() {
    _rectTransform = &Transform();
    if (!canvasGroup) canvasGroup = GetComponent<platform::CanvasGroup>();
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    // This is the home position of LocalMoveFrom, read once: the node has to be in place before
    // the component is added, as later moves are not seen.
    _startLocalPosition = {_rectTransform->anchoredPosition.x, _rectTransform->anchoredPosition.y, 0};
}

void ViewControllerEffector::ForceShow() {
    if (canvasGroup) canvasGroup->alpha = 1;
}

void ViewControllerEffector::ForceHide() {
    if (canvasGroup) canvasGroup->alpha = 0;
}

Task<void> ViewControllerEffector::ShowAsync(platform::CancellationToken token) {
    auto keep = GetNodePtr();
    if (!canvasGroup) {
        co_await platform::NextFrame(token);
        Showed.Invoke();
        co_return;
    }
    std::vector<Task<void>> tasks;
    if (isEnableFade) {
        canvasGroup->alpha = 0;
        // Earlier fades are paused before the new one starts, so that two do not drive the same
        // alpha.
        NavigationTweens::PauseFades(*canvasGroup);
        tasks.push_back(NavigationTweens::Fade(*canvasGroup, 1, duration, token));
    } else {
        canvasGroup->alpha = 1;
    }
    tasks.push_back(MotionAsync(true, token));
    co_await platform::WhenAll(std::move(tasks));
    // Input is taken only now, after fade and motion have both ended.
    canvasGroup->blocksRaycasts = raycastTarget;
    Showed.Invoke();
}

Task<void> ViewControllerEffector::HideAsync(platform::CancellationToken token) {
    auto keep = GetNodePtr();
    if (!canvasGroup) {
        co_await platform::NextFrame(token);
        Hid.Invoke();
        co_return;
    }
    canvasGroup->blocksRaycasts = false;
    std::vector<Task<void>> tasks;
    if (isEnableFade) {
        NavigationTweens::PauseFades(*canvasGroup);
        tasks.push_back(NavigationTweens::Fade(*canvasGroup, 0, duration, token));
    }
    tasks.push_back(MotionAsync(false, token));
    co_await platform::WhenAll(std::move(tasks));
    // Without a fade the view stays visible through its motion and vanishes at the end.
    if (!isEnableFade) canvasGroup->alpha = 0;
    Hid.Invoke();
}

Task<void> ViewControllerEffector::MotionAsync(bool show, platform::CancellationToken token) {
    platform::Node& node = GetNode();
    switch (style) {
        case Style::None:
            break;
        case Style::Pop:
            _rectTransform->localScale = {1, 1, 1};
            co_await NavigationTweens::PunchScale(node, {popScale, popScale, 1}, duration, 1, 1, show, token);
            break;
        case Style::Roll:
            _rectTransform->localScale = show ? platform::Vector3{1, 0.3f, 1} : platform::Vector3{1, 1, 1};
            co_await NavigationTweens::ScaleY(node, show ? 1.0f : 0.3f, duration, token);
            break;
        // localMoveValue is a position, not an offset from home. With home (10, 20) and a value of
        // (500, 0), a show jumps to (500, 0) and slides to (10, 20); a hide runs the other way.
        case Style::LocalMoveFrom: {
            const platform::Vector2 away{localMoveValue.x, localMoveValue.y};
            const platform::Vector2 home = _startLocalPosition.xy();
            _rectTransform->anchoredPosition = show ? away : home;
            co_await NavigationTweens::MoveAnchored(node, show ? home : away, duration, ease, token);
            break;
        }
    }
}

}  // namespace VorbelGames::Navigation
