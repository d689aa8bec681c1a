#pragma once
// Tween shortcuts on nodes and their components, engine style:
//   DOScale(node, {1.2f, 1.2f, 1}, 0.1f)->SetEase(Ease::OutBack);
//   DOFade(canvasGroup, 0, 0.2f)->OnComplete(hide);
// Each returns the Tweener (chain settings on it). Its target is the node's (or the component's)
// lifetime token, so destroying the node ends the tween before it writes again, and DOKill(node)
// or Tween::KillTarget(TweenTargetOf(node)) stops the node's tweens. Values are read when the tween
// starts (after its delay), so a tween made in a builder sees the final layout.
//
// Positions: DOAnchorPos moves RectTransform::anchoredPosition, DOLocalMove the pivot in the
// parent's local space. Rotation is local: nodes turn about z only, relative to their parent.
#include <memory>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/uitween/TweenLifetime.h"

namespace platform {

using TweenerPtr = std::shared_ptr<Tweener>;

// --- transform ---
TweenerPtr DOScale(Node& node, Vector3 endValue, float duration);
TweenerPtr DOScale(Node& node, float endValue, float duration);  // x and y; z stays
TweenerPtr DOScaleX(Node& node, float endValue, float duration);
TweenerPtr DOScaleY(Node& node, float endValue, float duration);
TweenerPtr DOAnchorPos(Node& node, Vector2 endValue, float duration);
TweenerPtr DOAnchorPosX(Node& node, float endValue, float duration);
TweenerPtr DOAnchorPosY(Node& node, float endValue, float duration);
TweenerPtr DOSizeDelta(Node& node, Vector2 endValue, float duration);
TweenerPtr DOLocalMove(Node& node, Vector3 endValue, float duration);
TweenerPtr DORotate(Node& node, Vector3 endEulerAngles, float duration);

// --- punches and shakes (they end exactly where they started) ---
TweenerPtr DOPunchScale(Node& node, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenerPtr DOPunchAnchorPos(Node& node, Vector2 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenerPtr DOPunchRotation(Node& node, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenerPtr DOShakeAnchorPos(Node& node, float duration, Vector2 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenerPtr DOShakeAnchorPos(Node& node, float duration, float strength = 100, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
// Shakes the local position in the x-y plane.
TweenerPtr DOShakePosition(Node& node, float duration, Vector3 strength, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true);
TweenerPtr DOShakePosition(Node& node, float duration, float strength = 1, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true);
TweenerPtr DOShakeRotation(Node& node, float duration, float strength = 90, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true);
TweenerPtr DOShakeScale(Node& node, float duration, float strength = 1, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);

// --- components ---
TweenerPtr DOFade(CanvasGroup& group, float endAlpha, float duration);
// The graphic's own colour alpha (images, raw images, labels).
TweenerPtr DOFade(Graphic& graphic, float endAlpha, float duration);
TweenerPtr DOColor(Graphic& graphic, Color endValue, float duration);
TweenerPtr DOFillAmount(Image& image, float endValue, float duration);

}  // namespace platform
